/*
 * Builds the byte text of a menu box and runs the menu. menu_box_text lays out rows that are each
 * exactly menu_width bytes: frame, centred title, separator, one row per entry, separator, note
 * and frame. run_menu draws that text, reads keys through read_key, so recorded or replayed macros
 * can drive it, and finds the matching entry. It then either replaces itself with a submenu or
 * runs one command; either way, one action closes the menu.
 */
#include "editor/keys/menus.h"

#include <algorithm>

#include "editor/keys/key_tables.h"
#include "editor/keys/keyboard.h"
#include "editor/screen/screen.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

constexpr std::string_view closing_note = "Esc to exit menu";

// Each row is exactly menu_width bytes: one left byte, menu_width - 2 inner bytes (the text cut
// short or padded with fill), and one right byte.
void put_row(std::vector<std::uint8_t>& out, std::string_view inner, std::uint8_t left,
             std::uint8_t right, std::uint8_t fill = ' ') {
    out.push_back(left);
    constexpr std::size_t inside = menu_width - 2;
    for (std::size_t i = 0; i < inside; ++i)
        out.push_back(i < inner.size() ? static_cast<std::uint8_t>(inner[i]) : fill);
    out.push_back(right);
}

// With a menu_width of 30, "Esc to exit menu" (16 characters) gets (28 - 16) / 2 = 6 leading
// spaces. Text longer than the inside gets no padding and put_row cuts it short.
void put_centred(std::vector<std::uint8_t>& out, std::string_view text) {
    int pad = std::max(0, (menu_width - 2 - static_cast<int>(text.size())) / 2);
    std::string inner(static_cast<std::size_t>(pad), ' ');
    inner += text;
    put_row(out, inner, 0xBA, 0xBA);
}

}  // namespace

std::vector<std::uint8_t> menu_box_text(const MenuDef& menu) {
    std::vector<std::uint8_t> out;
    put_row(out, "", 0xC9, 0xBB, 0xCD);
    put_centred(out, menu.title);
    put_row(out, "", 0xC7, 0xB6, 0xC4);
    for (const auto& e : menu.entries)
        put_row(out, e.label, 0xBA, 0xBA);
    put_row(out, "", 0xC7, 0xB6, 0xC4);
    put_centred(out, closing_note);
    put_row(out, "", 0xC8, 0xBC, 0xCD);
    return out;
}

// Entries are tried in order and the first match wins. A row matches by its command's key (not for
// submenu rows) or, for any non-special key, by the scan code of its function key.
const MenuEntry* find_menu_entry(const MenuDef& menu, platform::KeyCode key) {
    for (const auto& e : menu.entries) {
        if (!e.submenu && key_of_command(e.command) == key) return &e;
        if (!is_special_key(key) && platform::scan_of(key) == platform::scan_of(e.fkey)) return &e;
    }
    return nullptr;
}

// Walks submenus depth-first, so their command names appear in place of the row that opens them.
void collect_command_names(const MenuDef& menu, std::vector<std::string_view>& names) {
    for (const auto& e : menu.entries) {
        if (e.submenu)
            collect_command_names(*e.submenu, names);
        else
            names.push_back(e.command);
    }
}

void run_menu(Editor& ed, const MenuDef& menu) {
    auto text = menu_box_text(menu);
    draw_box_text(ed, menu_origin(ed, menu_width), menu_width, menu_height(menu), text,
                  ed.screen.menu_attr);
    present_screen(ed);
    for (;;) {
        // Uses read_key rather than wait_key, so a macro that is being recorded or replayed can
        // choose menu entries.
        platform::KeyCode key = read_key(ed);
        if (key == key::esc) {
            redraw_window(ed);
            return;
        }
        const MenuEntry* e = find_menu_entry(menu, key);
        if (!e) continue;
        if (e->submenu) {
            if (e->remove_box) redraw_window(ed);
            // A submenu takes over completely. Esc there goes back to the editor, not to this
            // menu.
            run_menu(ed, *e->submenu);
            return;
        }
        // A command not built yet says so with the box removed.
        const bool built = ed.commands && ed.commands->built(e->command);
        // The box is also removed when the command is not built, so the message that run_command
        // gives for it appears over the window.
        if (e->remove_box || !built) redraw_window(ed);
        run_command(ed, e->command);
        return;
    }
}

void open_blocking_menu(Editor& ed) {
    run_menu(ed, blocking_functions_menu());
}

void open_miscellaneous_menu(Editor& ed) {
    // The miscellaneous menu is refused as a whole while a header or footer is being edited. The
    // blocking menu has no such check.
    if (ed.keyboard.editing_header_footer) {
        show_message(ed, header_footer_refusal);
        return;
    }
    run_menu(ed, miscellaneous_options_menu());
}

}  // namespace kalmir
