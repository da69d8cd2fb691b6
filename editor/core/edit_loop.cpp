#include "editor/core/edit_loop.h"

#include <exception>
#include <new>
#include <string>

#include "editor/editing/typing.h"
#include "editor/files/emergency_save.h"
#include "editor/keys/help_screens.h"
#include "editor/keys/key_tables.h"
#include "editor/keys/keyboard.h"
#include "editor/keys/keyboard_hook.h"
#include "editor/print/print_commands.h"
#include "editor/screen/screen.h"
#include "editor/state/abort.h"
#include "editor/state/editor.h"
#include "platform/end_request.h"

namespace kalmir {
namespace {

// Runs the command a key table binds to the key; false when the table does not hold it.
bool run_binding(Editor& ed, const CommandTable& commands, std::span<const KeyBinding> table,
                 KeyCode key) {
    const std::string_view name = find_binding(table, key);
    if (name.empty()) return false;
    commands.run(ed, name);
    return true;
}

void type_or_refuse(Editor& ed, std::uint8_t c) {
    if (is_reserved_character(c)) {
        show_message(ed, character_not_permitted);
        return;
    }
    type_character(ed, c);
}

// Hangup and terminate are answered by the edit loop while it runs.
struct EndRequestsTaken {
    EndRequestsTaken() { platform::take_end_requests(true); }
    // While the session ends without the user, later requests are noted too, until the
    // program has ended itself.
    ~EndRequestsTaken() {
        if (std::uncaught_exceptions() == 0) platform::take_end_requests(false);
    }
    EndRequestsTaken(const EndRequestsTaken&) = delete;
    EndRequestsTaken& operator=(const EndRequestsTaken&) = delete;
};

void run_edit_loop(Editor& ed, const CommandTable& commands);

// A command the system ran out of memory in ends as a failed command does: the line store
// and the records change only once their memory is there, so the text is as it was.
void report_out_of_memory(Editor& ed) {
    ed.screen.full_redraw = true;
    report_abort(ed, AbortToLoop{std::string(not_enough_memory_remaining), true});
}

}  // namespace

void dispatch_key(Editor& ed, const CommandTable& commands, KeyCode key) {
    auto& kb = ed.keyboard;
    if (key == no_op_key) return;
    // Another cursor line than at the last key: its first change is kept in the whoops ring.
    if (!ed.files.empty()) ed.whoops.note_cursor_line(ed.cur().cursor_record());
    if (kb.swallow_blank) {
        kb.swallow_blank = false;
        if (!is_special_key(key) && platform::char_of(key) == ' ') return;
    }
    if (kb.merge_printing) run_hook(ed, &Hooks::check_merge_print_key);
    if (ed.screen.banner_showing && key != key::esc) dismiss_startup_banner(ed);
    // Ctrl Y reaches the loop only when there is no Y macro to play; it does nothing more.
    if (key == key::ctrl_y) return;
    // Enter during literal entry of a macro only ends the literal entry.
    if (kb.literal_entry && key == key::enter) {
        end_literal_entry(ed);
        return;
    }
    // Ctrl G is taken before the tables (so TAB mode does not hold it back).
    if (key == key::ctrl_g) {
        run_binding(ed, commands, second_key_table(), key);
        return;
    }
    if (run_binding(ed, commands, first_key_table(), key)) return;
    if (!find_binding(second_key_table(), key).empty()) {
        if (kb.tab_mode && !honoured_in_tab_mode(key)) return;
        run_binding(ed, commands, second_key_table(), key);
        return;
    }
    if (is_special_key(key)) {
        run_binding(ed, commands, special_key_table(), key);
        return;
    }
    const std::uint8_t c = platform::char_of(key);
    if (c == 0) return;
    // Keys typed on the keyboard give characters outside 32..127 only with the Alt-number-pad
    // switch on; a replace types its replacement whole.
    const bool replacing = kb.macro_state == macro_state::replay_z;
    if (!ed.toggles.alt_numpad && !replacing && (c < 0x20 || c > 0x7F)) return;
    type_or_refuse(ed, c);
}

void edit_loop(Editor& ed, const CommandTable& commands) {
    ed.commands = &commands;
    if (ed.files.empty()) return;
    EndRequestsTaken taking;
    try {
        run_edit_loop(ed, commands);
    } catch (const platform::SessionEnding& ending) {
        // Nobody is there to ask: the changed files go to new files beside them. The
        // terminal was given back when the request came (or is gone); the screen is left
        // as it is, so that the program keeps noting hangups and terminates until it ends.
        std::string report = emergency_report(save_changed_files(ed.lines, ed.files, ed.sys.files));
        ed.files.files.clear();
        throw platform::SessionEnding(
            report.empty() ? "KALMIR: " + std::string(ending.what()) + "\n" : report);
    }
}

namespace {

// The file read so far as the current file, for as long as the drawing takes.
class DrawnFile {
  public:
    DrawnFile(Editor& ed, const FileState& so_far) : ed_(ed), current_(ed.files.current) {
        ed.files.files.push_back(so_far);
        ed.files.current = static_cast<int>(ed.files.files.size()) - 1;
    }
    ~DrawnFile() {
        ed_.files.files.pop_back();
        ed_.files.current = current_;
    }
    DrawnFile(const DrawnFile&) = delete;
    DrawnFile& operator=(const DrawnFile&) = delete;

  private:
    Editor& ed_;
    int current_;
};

}  // namespace

void show_first_screen(Editor& ed, const FileState& so_far) {
    DrawnFile drawn(ed, so_far);
    open_edit_screen(ed);
    update_screen(ed);
}

namespace {

void run_edit_loop(Editor& ed, const CommandTable& commands) {
    ed.cur().modified = false;
    build_help_index();
    open_edit_screen(ed);
    try {
        if (ed.options.help) run_hook(ed, &Hooks::help_file_browser);
        if (!ed.toggles.cursor_on_text) dispatch_key(ed, commands, key::esc);
    } catch (const AbortToLoop& abort) {
        report_abort(ed, abort);
    } catch (const std::bad_alloc&) {
        report_out_of_memory(ed);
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
        } catch (const std::bad_alloc&) {
            report_out_of_memory(ed);
        } catch (const EndEditLoop&) {
            break;
        }
    }
    finish_background_print(ed);
    close_edit_screen(ed);
}

}  // namespace

}  // namespace kalmir
