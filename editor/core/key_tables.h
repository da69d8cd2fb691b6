#pragma once
// The key tables of the edit loop as data: each key names the command it runs. The edit
// loop looks a key up in the first table, then in the second, then (for keys the editor
// makes, 0xFFxx) in the special table; whatever is left is typed.
#include <cstdint>
#include <span>
#include <string_view>

#include "editor/core/commands.h"

namespace kalmir {

struct KeyBinding {
    KeyCode key;
    std::string_view command;
};

struct SpecialBinding {
    std::uint8_t code;  // low byte of the editor-made key 0xFF00 + code
    std::string_view command;
};

std::span<const KeyBinding> first_key_table();   // 16 keys
std::span<const KeyBinding> second_key_table();  // 77 keys
std::span<const SpecialBinding> special_key_table();

// Keys of the second table that still work in TAB mode.
bool honoured_in_tab_mode(KeyCode key);

// Fills the three key maps of the table from the data above; each key runs its command by
// name when it comes, so commands registered later are found.
void bind_key_tables(CommandTable& table);

// The editor's command table: the key tables bound, and the commands of the keyboard,
// menus, help screens and macros registered. Other subsystems add theirs by name.
CommandTable editor_command_table();

}  // namespace kalmir
