// The file-name panel and the save commands built on it.
#include "editor/files/save_panel.h"

#include "editor/files/loader.h"
#include "editor/files/save_dialog.h"
#include "editor/files/several_files.h"
#include "editor/keys/field_editor.h"
#include "editor/keys/questions.h"
#include "editor/screen/screen.h"
#include "editor/screen/screen_output.h"
#include "editor/state/abort.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

constexpr int name_field_width = 60;
constexpr int report_first_row = 16;

void check_before_panel(Editor& ed, SaveMode mode) {
    if (mode != SaveMode::marked_area) return;
    const FileState& f = ed.cur();
    // These are the same checks save_current_file makes, done here so that a missing or outside
    // mark ends the command through abort_to_loop before the screen is cleared.
    if (!ed.mark.active()) abort_to_loop(block_not_defined);
    if (ed.mark.start.record <= f.first || ed.mark.end.record >= f.end)
        abort_to_loop(blocked_outside_file);
}

void show_report(Editor& ed, const SaveResult& result) {
    clear_screen(ed, ed.screen.text_attr);
    // One report line per row, going down from row 16.
    int row = report_first_row;
    for (const std::string& line : save_report(ed, result))
        put_text(ed, row++, 0, line, ed.screen.text_attr);
}

// After a save that goes on editing: one key, then the whole screen again.
void wait_then_redraw(Editor& ed) {
    wait_after_message(ed, press_a_letter_key);
    show_function_key_line(ed);
    redraw_screen(ed);
    cursor_from_insert_toggle(ed);
}

}  // namespace

void leave_file_for_good(Editor& ed) {
    // The key wait comes only when another file remains to be shown.
    if (ed.files.files.size() > 1) wait_after_message(ed, press_a_letter_key);
    remove_current_file(ed);  // the last file ends the session
    show_function_key_line(ed);
    cursor_from_insert_toggle(ed);
    show_message(
        ed, files_active_message(ed.files.current + 1, static_cast<int>(ed.files.files.size())));
}

void show_file_name_screen(Editor& ed) {
    const std::uint8_t a = ed.screen.text_attr;
    clear_screen(ed, a);
    put_text(ed, screen_row::ruler, 0, "\xD3", a);
    put_chars(ed, screen_row::ruler, 1, 0xC4, window_columns, a);
    put_text(ed, screen_row::ruler, 79, "\xBD", a);
    std::string shown = ed.cur().origin == FileOrigin::no_name
                            ? std::string()
                            : ed.cur().name.substr(0, name_field_width);
    // Cut or padded to exactly 60 columns, so the whole field area is overwritten.
    shown.resize(name_field_width, ' ');
    put_text(ed, screen_row::command, 1, shown, ed.screen.field_attr);
}

bool save_with_panel(Editor& ed, SaveMode mode, SentenceEndTest sentence_test) {
    check_before_panel(ed, mode);
    // Only a whole-file save of a partial file asks; a marked-area save never does.
    if (mode != SaveMode::marked_area && ed.cur().partial &&
        !ask_yes_no(ed, partial_file_question)) {
        show_function_key_line(ed);
        return false;
    }
    show_file_name_screen(ed);
    // a file started without a name offers an empty field, not "New File"
    std::string name = ed.cur().origin == FileOrigin::no_name ? std::string() : ed.cur().name;
    std::string_view message = save_panel_prompt;
    std::string failure;
    MessageLineSaveDialog dialog(ed);
    for (;;) {
        // Each pass shows the prompt or the last refusal, then edits the name again and keeps what
        // was typed.
        show_message(ed, message);
        FieldLayout field;
        field.row = screen_row::command;
        field.col = 1;
        field.width = name_field_width;
        const FieldOutcome out = edit_field(ed, field, name);
        if (out.result == FieldResult::escape) {
            show_function_key_line(ed);
            redraw_screen(ed);
            cursor_from_insert_toggle(ed);
            return false;
        }
        // An empty name is refused with the access-denied text before any check of the name runs.
        if (name.empty()) {
            message = dos_error_message(platform::DosError::access_denied);
            continue;
        }
        const SaveResult r = save_current_file(ed, mode, name, dialog, sentence_test);
        if (!r.ok()) {
            // Copied into a string that outlives the loop pass, because message is a string_view
            // and r ends with this pass.
            failure = r.message;
            message = failure;
            continue;
        }
        // The report replaces the panel; the caller then removes the file or goes back to editing.
        show_report(ed, r);
        return true;
    }
}

void save_and_remove(Editor& ed, SentenceEndTest sentence_test) {
    if (!save_with_panel(ed, SaveMode::save_and_remove, sentence_test)) return;
    leave_file_for_good(ed);
}

void save_and_edit(Editor& ed, SaveMode mode, SentenceEndTest sentence_test) {
    if (!save_with_panel(ed, mode, sentence_test)) return;
    wait_then_redraw(ed);
}

}  // namespace kalmir
