#include "editor/core/edit_loop.h"

#include "editor/core/abort.h"
#include "editor/core/editor.h"
#include "editor/core/help_screens.h"
#include "editor/core/key_tables.h"
#include "editor/core/keyboard.h"
#include "editor/core/keyboard_hook.h"
#include "editor/core/screen.h"
#include "editor/core/typing.h"

namespace kalmir {
namespace {

constexpr KeyCode esc = 0x011B;
constexpr KeyCode enter = 0x1C0D;
constexpr KeyCode ctrl_g = 0x2207;
constexpr KeyCode ctrl_y = 0x1519;
constexpr std::uint8_t hard_space_char = 0x16;
constexpr std::uint8_t soft_period_char = 0xFA;

bool run_from(const std::unordered_map<KeyCode, Command>& table, Editor& ed, KeyCode key) {
    auto it = table.find(key);
    if (it == table.end()) return false;
    if (it->second) it->second(ed);
    return true;
}

void type_or_refuse(Editor& ed, std::uint8_t c) {
    if (is_reserved_character(c)) {
        show_message(ed, character_not_permitted);
        return;
    }
    type_character(ed, c);
}

}  // namespace

void dispatch_key(Editor& ed, const CommandTable& commands, KeyCode key) {
    auto& kb = ed.keyboard;
    // Ctrl Y reaches the loop only when there is no Y macro to play.
    if (key == no_op_key || key == ctrl_y) return;
    if (kb.swallow_blank) {
        kb.swallow_blank = false;
        if (!is_special_key(key) && (key & 0xFF) == ' ') return;
    }
    if (kb.merge_printing) run_command(ed, "check_merge_print_key");
    if (ed.screen.banner_showing && key != esc) dismiss_startup_banner(ed);
    // Enter during literal entry of a macro only ends the literal entry.
    if (kb.literal_entry && key == enter) {
        end_literal_entry(ed);
        return;
    }
    if (key == ctrl_g) {
        run_command(ed, "put_fill_character");
        return;
    }
    if (run_from(commands.first, ed, key)) return;
    if (auto it = commands.second.find(key); it != commands.second.end()) {
        if (kb.tab_mode && !honoured_in_tab_mode(key)) return;
        if (it->second) it->second(ed);
        return;
    }
    if (is_special_key(key)) {
        auto code = static_cast<std::uint8_t>(key & 0xFF);
        if (code == special::soft_period) {
            type_character(ed, soft_period_char);
        } else if (code == special::hard_space) {
            type_character(ed, hard_space_char);
        } else if (auto it = commands.special.find(code);
                   it != commands.special.end() && it->second) {
            it->second(ed);
        }
        return;
    }
    auto c = static_cast<std::uint8_t>(key & 0xFF);
    if (c == 0) return;
    if (!ed.toggles.alt_numpad && (c < 0x20 || c > 0x7F)) return;
    type_or_refuse(ed, c);
}

void edit_loop(Editor& ed, const CommandTable& commands) {
    ed.commands = &commands;
    if (ed.files.empty()) return;
    ed.cur().modified = false;
    build_help_index();
    open_edit_screen(ed);
    try {
        if (ed.options.help) run_command(ed, "help_file_browser");
        if (!ed.toggles.cursor_on_text) dispatch_key(ed, commands, esc);
    } catch (const AbortToLoop& abort) {
        report_abort(ed, abort);
    } catch (const EndEditLoop&) {
        ed.files.files.clear();
    }
    while (!ed.files.empty()) {
        try {
            refresh_screen(ed);
            KeyCode key = read_key(ed);
            dispatch_key(ed, commands, key);
        } catch (const AbortToLoop& abort) {
            report_abort(ed, abort);
        } catch (const EndEditLoop&) {
            break;
        }
    }
    close_edit_screen(ed);
}

}  // namespace kalmir
