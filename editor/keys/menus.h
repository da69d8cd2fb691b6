#pragma once
// Pop-up menus as data: a title and a list of entries, each chosen by its function key (by
// scan code) or by its direct key (the key that runs the same command outside the menu, as
// the key tables bind it). An entry runs a command by name or opens a submenu; its flag says
// whether the box is removed (the text window redrawn) before the action runs.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/key_event.h"

namespace kalmir {

struct Editor;
struct MenuDef;

struct MenuEntry {
    platform::KeyCode fkey = 0;  // chosen by this key's scan code
    std::string_view label;      // its row of the box: key name, direct key, description
    std::string_view command;    // the command run (when there is no submenu)
    bool remove_box = true;
    const MenuDef* submenu = nullptr;
};

struct MenuDef {
    std::string_view title;
    std::span<const MenuEntry> entries;
};

inline constexpr int menu_width = 28;

// The box of a menu: width 28, a framed title, one row per entry, a closing note; as rows of
// width characters one after another.
std::vector<std::uint8_t> menu_box_text(const MenuDef& menu);
inline int menu_height(const MenuDef& menu) {
    return static_cast<int>(menu.entries.size()) + 6;
}

// The entry a key chooses, or nullptr.
const MenuEntry* find_menu_entry(const MenuDef& menu, platform::KeyCode key);

// Draws the menu where the cursor leaves room, waits for a key that chooses an entry (Esc
// leaves the menu; other keys are ignored) and runs it.
void run_menu(Editor& ed, const MenuDef& menu);

// The names of the commands a menu and its submenus run.
void collect_command_names(const MenuDef& menu, std::vector<std::string_view>& names);

// The menus of F7 and F8 and their submenus.
const MenuDef& blocking_functions_menu();
const MenuDef& marking_areas_menu();
const MenuDef& move_copy_format_menu();
const MenuDef& block_graph_functions_menu();
const MenuDef& miscellaneous_options_menu();
const MenuDef& special_lines_menu();

inline constexpr std::string_view header_footer_refusal =
    "Request not permitted when editing Header or Footer.";

// F7 and F8 (F8 is refused while a header or footer definition is edited).
void open_blocking_menu(Editor& ed);
void open_miscellaneous_menu(Editor& ed);

}  // namespace kalmir
