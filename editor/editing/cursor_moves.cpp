/*
 * Moves the cursor of the current file, ed.cur(), within its text lines, which lie strictly
 * between the boundary records f.first and f.end. Column moves go through cursor_to_column.
 * line_up and line_down move one row, scroll the window by one row at its edges, and end the
 * command with at_top_or_bottom at the first or last text line. Page, file and paragraph jumps set
 * window_top or show a line on a fixed row, then redraw the whole window. register_cursor_commands
 * wraps each move in in_text, so it runs only while the cursor is on a text row.
 */
#include "editor/editing/cursor_moves.h"

#include <algorithm>

#include "editor/screen/screen.h"
#include "editor/state/abort.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

constexpr int page_lines = 20;          // PgUp and PgDn move the window by this much
constexpr int paragraph_row = 16;       // Ctrl Up and Ctrl Down show their line here
constexpr int last_line_page_row = 20;  // Ctrl PgDn puts the last text line here
constexpr std::uint8_t blank = ' ';

// f.first and f.end are boundary records, so the text lines run from f.first + 1 to f.end - 1.
RecordIndex first_text_line(const FileState& f) {
    return f.first + 1;
}
RecordIndex last_text_line(const FileState& f) {
    return f.end - 1;
}

ConstRecordView cursor_line(const Editor& ed) {
    return ed.lines[ed.cur().cursor_record()];
}

// A special line counts as having no text, so the column and paragraph moves treat it like an
// empty line.
int text_length_of(ConstRecordView r) {
    return r.is_special() ? 0 : r.text_length();
}

// Unlike text_length_of, this is false for special lines, so the paragraph scans stop at them
// instead of skipping them.
bool empty_text_line(ConstRecordView r) {
    return !r.is_special() && r.text_length() == 0;
}

// The window moved by more than a row: it is drawn again at once.
void moved_window(Editor& ed) {
    redraw_window(ed);
}

// At the left margin the cursor goes to the right margin and then up one line; on the first text
// line, line_up ends the command.
void cursor_left(Editor& ed) {
    const TextColumn column = ed.cur().text_column();
    if (column > ed.margins.left) {
        cursor_to_column(ed, column - 1);
        return;
    }
    cursor_to_column(ed, ed.margins.right);
    line_up(ed);
}

// Left of the right margin it steps one column. Past it, it goes to the left margin of the next
// line. At the margin it steps past only if last_cursor_column allows; otherwise it beeps and ends
// the command with a message chosen by whether this is the last text line.
void cursor_right(Editor& ed) {
    const FileState& f = ed.cur();
    const TextColumn column = f.text_column();
    const TextColumn right = ed.margins.right;
    if (column < right) {
        cursor_to_column(ed, column + 1);
    } else if (column > right) {
        cursor_to_column(ed, ed.margins.left);
        line_down(ed);
    } else if (last_cursor_column(ed) > right) {
        cursor_past_right_margin(ed);
    } else {
        ed.sys.console.beep();
        abort_to_loop(f.cursor_record() >= last_text_line(f) ? at_top_or_bottom
                                                             : line_already_full);
    }
}

void line_end(Editor& ed) {
    // This is the column just after the text, clamped to the margins. With margins 5 to 65, text
    // of length 30 gives 31, length 80 gives 65, and an empty line gives 5.
    const TextColumn after_text{text_length_of(cursor_line(ed)) + 1};
    cursor_to_column(ed, std::clamp(after_text, ed.margins.left, ed.margins.right));
}

void word_left(Editor& ed) {
    const ConstRecordView r = cursor_line(ed);
    const TextColumn left = ed.margins.left;
    // The start is never further right than just after the text. For "ab cd" with the left margin
    // at 1, the cursor at 4 steps to 3, skips the blank to 2, then backs to 1. The cursor at 5
    // steps to 4 and stops there, since column 3 is blank.
    TextColumn c = std::min(ed.cur().text_column(), TextColumn{text_length_of(r) + 1});
    auto blank_at = [&](TextColumn at) { return r.at(at) == blank; };
    --c;
    while (c > left && blank_at(c))
        --c;
    while (c > left && !blank_at(c - 1))
        --c;
    cursor_to_column(ed, std::max(c, left));
}

void word_right(Editor& ed) {
    const ConstRecordView r = cursor_line(ed);
    const TextColumn end_of_text{text_length_of(r)};
    TextColumn c = ed.cur().text_column();
    // Skips the rest of the current word, then the blanks after it. For "ab cd" from column 1, it
    // stops at 4.
    while (c <= end_of_text && r.at(c) != blank)
        ++c;
    while (c <= end_of_text && r.at(c) == blank)
        ++c;
    if (c > end_of_text) return;  // no word further right on this line
    cursor_to_column(ed, std::min(c, ed.margins.right));
}

// Used for the window's top and bottom rows; the cursor also goes to the left margin.
void window_row(Editor& ed, int row) {
    ed.cur().cursor_row = row;
    cursor_to_column(ed, ed.margins.left);
}

void page_up(Editor& ed) {
    FileState& f = ed.cur();
    // Within 20 records of the first record the window goes to the file's top. For example,
    // window_top - first = 15 gives first; otherwise the window moves back 20.
    f.window_top = f.window_top - f.first < page_lines ? f.first : f.window_top - page_lines;
    moved_window(ed);
}

void page_down(Editor& ed) {
    FileState& f = ed.cur();
    // It moves a full page only while more than 40 records remain from the window top. Otherwise
    // it puts End 20 records below the window top.
    if (f.end - f.window_top > 2 * page_lines)
        f.window_top += page_lines;
    else  // End on the last row (the file's top when it is shorter than the window)
        f.window_top = f.end - f.first < page_lines ? f.first : f.end - page_lines;
    moved_window(ed);
}

void file_top(Editor& ed) {
    // The first text line goes on row 2, the window's first text row.
    ed.cur().show_line_on_row(first_text_line(ed.cur()), 2);
    cursor_to_column(ed, ed.margins.left);
    moved_window(ed);
}

void file_bottom(Editor& ed) {
    ed.cur().show_line_on_row(last_text_line(ed.cur()), last_line_page_row);
    cursor_to_column(ed, ed.margins.left);
    moved_window(ed);
}

// The lines of the paragraph around `line`: the ordinary non-empty lines next to it. An
// empty or special line stands alone.
RecordIndex paragraph_first(const Editor& ed, RecordIndex line) {
    const FileState& f = ed.cur();
    if (text_length_of(ed.lines[line]) == 0) return line;
    // The scan never takes f.first itself, since the boundary record is not part of a paragraph.
    while (line - 1 > f.first && text_length_of(ed.lines[line - 1]) > 0)
        --line;
    return line;
}
RecordIndex paragraph_last(const Editor& ed, RecordIndex line) {
    const FileState& f = ed.cur();
    if (text_length_of(ed.lines[line]) == 0) return line;
    // The scan never takes f.end, for the same reason.
    while (line + 1 < f.end && text_length_of(ed.lines[line + 1]) > 0)
        ++line;
    return line;
}

void show_paragraph_line(Editor& ed, RecordIndex line) {
    ed.cur().show_line_on_row(line, paragraph_row);
    cursor_to_column(ed, ed.margins.left);
    moved_window(ed);
}

// Ctrl Up: back over the empty lines above the cursor's paragraph, to the first line of the
// paragraph found there (at the top, the first text line).
void paragraph_up(Editor& ed) {
    const FileState& f = ed.cur();
    // It starts on the line just above the cursor's paragraph. Only ordinary empty lines are
    // skipped, so a special line stops the scan, and paragraph_first then returns it unchanged.
    RecordIndex line = paragraph_first(ed, f.cursor_record()) - 1;
    while (line > f.first && empty_text_line(ed.lines[line]))
        --line;
    // Reaching f.first means no paragraph lies above, so the cursor goes to the first text line.
    show_paragraph_line(ed, line > f.first ? paragraph_first(ed, line) : first_text_line(f));
}

// Ctrl Down: past the cursor's paragraph and the empty lines after it, to the next line
// with text (or the line before End).
void paragraph_down(Editor& ed) {
    const FileState& f = ed.cur();
    RecordIndex line = paragraph_last(ed, f.cursor_record()) + 1;
    while (line < f.end && empty_text_line(ed.lines[line]))
        ++line;
    // When only empty lines follow, line reaches f.end; the min keeps it on the last text line.
    show_paragraph_line(ed, std::min(line, last_text_line(f)));
}

void tab_right(Editor& ed) {
    const TextColumn column = ed.cur().text_column();
    const auto& stops = ed.tab_stops;
    // upper_bound needs tab_stops sorted in ascending order. It finds the first stop strictly
    // right of the cursor, and with none the cursor stays.
    const auto next = std::upper_bound(stops.begin(), stops.end(), column);
    if (next != stops.end()) cursor_to_column(ed, *next);
}

void tab_left(Editor& ed) {
    const TextColumn column = ed.cur().text_column();
    const auto& stops = ed.tab_stops;
    // The stop just before lower_bound is the nearest stop strictly left of the cursor. With stops
    // 5, 10 and 15 at column 10, it gives 5; at or left of the first stop the cursor stays.
    const auto next = std::lower_bound(stops.begin(), stops.end(), column);
    if (next != stops.begin()) cursor_to_column(ed, *std::prev(next));
}

}  // namespace

// A plain function is wrapped in a Command that checks cursor_in_text on each call, not once at
// registration.
Command in_text(void (*command)(Editor&)) {
    return [command](Editor& ed) {
        if (cursor_in_text(ed)) command(ed);
    };
}

bool cursor_in_text(const Editor& ed) {
    // With no file open there is no ed.cur() to ask, so nothing counts as in the text.
    if (ed.files.empty()) return false;
    const int row = ed.cur().cursor_row;
    return row >= screen_row::first_text && row <= screen_row::last_text;
}

void cursor_to_column(Editor& ed, TextColumn column) {
    ed.cur().set_text_column(column);
}

void cursor_past_right_margin(Editor& ed) {
    FileState& f = ed.cur();
    f.set_text_column(last_cursor_column(ed));
    // past_right_line records which record holds the cursor past the right margin.
    f.past_right_line = f.cursor_record();
}

void cursor_to_left_margin(Editor& ed) {
    FileState& f = ed.cur();
    // A full redraw is requested only when the window was actually scrolled sideways.
    if (f.hscroll != 0) {
        f.hscroll = 0;
        ed.screen.full_redraw = true;
    }
    cursor_to_column(ed, ed.margins.left);
}

void line_down(Editor& ed) {
    FileState& f = ed.cur();
    // The bound is checked before anything moves, so at the last text line neither the row nor the
    // window changes.
    if (f.cursor_record() >= last_text_line(f)) abort_to_loop(at_top_or_bottom);
    if (f.cursor_row < screen_row::last_text) {
        ++f.cursor_row;
        return;
    }
    // On the last row the record under the cursor changes by moving window_top; cursor_row stays,
    // and the window scrolls one row.
    f.window_top += 1;
    scroll_window(ed, 1);
}

void line_up(Editor& ed) {
    FileState& f = ed.cur();
    if (f.cursor_record() <= first_text_line(f)) abort_to_loop(at_top_or_bottom);
    if (f.cursor_row > screen_row::first_text) {
        --f.cursor_row;
        return;
    }
    f.window_top -= 1;
    scroll_window(ed, -1);
}

void register_cursor_commands(CommandTable& table) {
    // register_fill_typing_commands later looks up the four arrow commands and re-adds them with
    // the drag trail, so they must be registered here first.
    table.add("cursor_up", in_text(line_up));
    table.add("cursor_down", in_text(line_down));
    table.add("cursor_left", in_text(cursor_left));
    table.add("cursor_right", in_text(cursor_right));
    table.add("window_top_row",
              in_text([](Editor& ed) { window_row(ed, screen_row::first_text); }));
    table.add("window_bottom_row",
              in_text([](Editor& ed) { window_row(ed, screen_row::last_text); }));
    table.add("line_start", in_text(cursor_to_left_margin));
    table.add("line_end", in_text(line_end));
    table.add("word_left", in_text(word_left));
    table.add("word_right", in_text(word_right));
    table.add("page_up", in_text(page_up));
    table.add("page_down", in_text(page_down));
    table.add("file_top", in_text(file_top));
    table.add("file_bottom", in_text(file_bottom));
    table.add("paragraph_up", in_text(paragraph_up));
    table.add("paragraph_down", in_text(paragraph_down));
    table.add("tab_right", in_text(tab_right));
    table.add("tab_left", in_text(tab_left));
}

}  // namespace kalmir
