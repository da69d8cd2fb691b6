/*
 * Flips the insert and word-wrap toggles, cycles the Enter mode, and sets and returns to the
 * single book marker held in the Editor; each toggle redraws its indicator after the change. The
 * marker saves the window top and the cursor's record and column, but returning uses only the
 * record and column, showing the line on row 10.
 */
#include "editor/editing/editing_toggles.h"

#include "editor/editing/cursor_moves.h"
#include "editor/screen/screen.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

constexpr int book_marker_row = 10;  // Ctrl Q shows the marked line here

void insert_toggle(Editor& ed) {
    ed.toggles.insert = !ed.toggles.insert;
    // Called after the flip, so it sees the new insert setting.
    cursor_from_insert_toggle(ed);
    show_indicator(ed, Indicator::insert);
}

void word_wrap_toggle(Editor& ed) {
    ed.toggles.word_wrap = !ed.toggles.word_wrap;
    show_indicator(ed, Indicator::word_wrap);
}

void enter_mode_switch(Editor& ed) {
    // The modes cycle to_margin, add_at_margin, add_at_indent, and back to to_margin.
    switch (ed.toggles.enter_mode) {
        case EnterMode::to_margin:
            ed.toggles.enter_mode = EnterMode::add_at_margin;
            break;
        case EnterMode::add_at_margin:
            ed.toggles.enter_mode = EnterMode::add_at_indent;
            break;
        case EnterMode::add_at_indent:
            ed.toggles.enter_mode = EnterMode::to_margin;
            break;
    }
    show_indicator(ed, Indicator::enter_mode);
}

void set_book_marker(Editor& ed) {
    const FileState& f = ed.cur();
    // The marker is stored by record index, so it refers to that index in whichever file is
    // current on return.
    ed.book_marker = {true, f.window_top, {f.cursor_record(), f.text_column()}};
    show_message(ed, book_marker_set);
}

// Back to the marked place when it lies inside the current file; otherwise nothing.
void return_to_book_marker(Editor& ed) {
    const BookMarker& marker = ed.book_marker;
    FileState& f = ed.cur();
    const RecordIndex line = marker.position.record;
    // An unset marker, or a record outside this file's text lines, leaves the cursor where it is.
    if (!marker.set || line <= f.first || line >= f.end) return;
    f.show_line_on_row(line, book_marker_row);
    cursor_to_column(ed, marker.position.column);
    redraw_window(ed);
}

}  // namespace

void register_toggle_commands(CommandTable& table) {
    table.add("insert_toggle", insert_toggle);
    table.add("word_wrap_toggle", word_wrap_toggle);
    table.add("enter_mode_switch", enter_mode_switch);
    // Only the marker commands need the cursor in the text; the toggles work from the command line
    // too.
    table.add("set_book_marker", in_text(set_book_marker));
    table.add("return_to_book_marker", in_text(return_to_book_marker));
}

}  // namespace kalmir
