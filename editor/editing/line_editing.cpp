#include "editor/editing/line_editing.h"

#include <algorithm>
#include <optional>

#include "editor/blocks/area_edits.h"
#include "editor/editing/cursor_moves.h"
#include "editor/format/printer_markers.h"
#include "editor/screen/screen.h"
#include "editor/state/abort.h"
#include "editor/state/editor.h"
#include "editor/state/line_ops.h"

namespace kalmir {
namespace {

constexpr std::uint8_t blank = ' ';

RecordIndex cursor_record(const Editor& ed) {
    return ed.cur().cursor_record();
}

void changed_cursor_line(Editor& ed) {
    ed.cur().modified = true;
    draw_row(ed, ed.cur().cursor_row);
}

// A string mark that ends on the line right of a deleted column ends one column earlier;
// one left empty goes.
void mark_after_delete(Editor& ed, RecordIndex line, TextColumn column) {
    MarkedArea& mark = ed.mark;
    if (mark.type != MarkType::string || mark.end.record != line || mark.end.column <= column ||
        mark.end.column == end_of_line_column)
        return;
    --mark.end.column;
    if (mark.start.record == mark.end.record && mark.end.column < mark.start.column) {
        mark.clear();
        show_indicator(ed, Indicator::mark);
    }
}

// Del: the rest of the line moves one column left over the character under the cursor.
void delete_character(Editor& ed) {
    const RecordIndex line = cursor_record(ed);
    const RecordView r = editable_line(ed, line);
    const TextColumn column = ed.cur().text_column();
    const TextColumn last = ed.geometry.last_column();
    if (column > last) return;
    const auto markers = markers_of(r);
    const bool markers_follow = std::any_of(markers.begin(), markers.end(),
                                            [&](auto m) { return m.text_column() > column; });
    if (column.value > r.text_length() && !markers_follow) return;  // nothing to close up
    save_line(ed, line);
    for (TextColumn c = column; c < last; ++c)
        r.at(c) = r.at(c + 1);
    r.at(last) = blank;
    shift_markers(r, column, -1, ed.margins.right);
    recompute_text_length(r);
    mark_after_delete(ed, line, column);
    changed_cursor_line(ed);
}

void backspace(Editor& ed) {
    const TextColumn column = ed.cur().text_column();
    if (column <= ed.margins.left) return;
    editable_line(ed, cursor_record(ed));
    cursor_to_column(ed, column - 1);
    delete_character(ed);
}

void erase_to_end_of_line(Editor& ed) {
    const RecordIndex line = cursor_record(ed);
    const RecordView r = editable_line(ed, line);
    save_line(ed, line);
    erase_columns(r, ed.cur().text_column(), ed.geometry.last_column());
    changed_cursor_line(ed);
}

// F5: the cursor line goes; the cursor stays on the line that takes its place, and a window
// that would now reach past End shows the file's last screen.
void delete_cursor_line(Editor& ed) {
    FileState& f = ed.cur();
    RecordIndex line = cursor_record(ed);
    const bool only_line = f.record_count() <= 3;
    delete_line(ed, line);
    if (only_line) {
        f.window_top = f.first;
        f.cursor_row = 2;
    } else {
        line = std::min(line, f.end - 1);
        if (f.end - f.window_top < text_rows)
            f.window_top = f.end - f.first < text_rows ? f.first : f.end - (text_rows - 1);
        f.cursor_row = static_cast<int>(line - f.window_top) + 1;
    }
    redraw_window(ed);
}

// A line opened below the cursor line; the cursor goes down to it (the window scrolls when
// the cursor was on the last row).
void open_line_below(Editor& ed) {
    FileState& f = ed.cur();
    insert_line_below(ed, cursor_record(ed));
    if (f.cursor_row < screen_row::last_text) {
        ++f.cursor_row;
        redraw_window(ed, f.cursor_row);
    } else {
        f.window_top += 1;
        scroll_window(ed, 1);
    }
}

// The column where the text of the cursor line begins (none on an empty or special line).
std::optional<TextColumn> first_character(ConstRecordView r) {
    if (r.is_special()) return std::nullopt;
    for (TextColumn c{1}; c.value <= r.text_length(); ++c)
        if (r.at(c) != blank) return c;
    return std::nullopt;
}

// F2, and Enter when it adds a line: the new line's cursor at the left margin, or in Enter
// mode "x" under the first character of the line above.
void insert_line_below_cursor(Editor& ed) {
    ensure_room(ed, static_cast<std::size_t>(ed.geometry.record_paragraphs()));
    FileState& f = ed.cur();
    TextColumn column = ed.margins.left;
    if (ed.toggles.enter_mode == EnterMode::add_at_indent)
        column = first_character(ed.lines[cursor_record(ed)]).value_or(column);
    // back to the first columns, or in steps of whole windows to the text's beginning
    const int scroll = (column.value - 1) / window_columns * window_columns;
    if (scroll != f.hscroll) {
        f.hscroll = scroll;
        ed.screen.full_redraw = true;
    }
    open_line_below(ed);
    cursor_to_column(ed, column);
}

void insert_line_below_same_column(Editor& ed) {
    const TextColumn column = ed.cur().text_column();
    open_line_below(ed);
    cursor_to_column(ed, column);
}

// Ctrl I: a line opened between the cursor line and the one above; the cursor goes to it.
void insert_line_above(Editor& ed) {
    ensure_room(ed, static_cast<std::size_t>(ed.geometry.record_paragraphs()));
    FileState& f = ed.cur();
    const bool window_moves = f.cursor_row == screen_row::first_text;
    if (window_moves) {
        f.window_top -= 1;
        f.cursor_row += 1;
    }
    insert_line_below(ed, cursor_record(ed) - 1);
    redraw_window(ed, window_moves ? screen_row::first_text : f.cursor_row);
}

// Ctrl ~: the text from the cursor on goes to a new line below, keeping its columns and its
// printer markers (a marker at the cursor column precedes the character there and goes
// with it). At column 1 the whole line moves down instead.
void split_line(Editor& ed) {
    const TextColumn column = ed.cur().text_column();
    if (column == TextColumn{1}) {
        insert_line_above(ed);
        return;
    }
    split_line_at(ed, cursor_record(ed), column);
    redraw_window(ed, ed.cur().cursor_row);
}

void enter_key(Editor& ed) {
    if (ed.toggles.enter_mode != EnterMode::to_margin) {
        insert_line_below_cursor(ed);
        return;
    }
    cursor_to_left_margin(ed);
    line_down(ed);
}

// Ctrl W: the line saved last comes back below the cursor line.
void whoops(Editor& ed) {
    if (ed.whoops.empty()) abort_to_loop(undo_buffer_empty);
    const RecordIndex below = insert_line_below(ed, cursor_record(ed));
    const std::vector<std::uint8_t> saved = ed.whoops.take_last();
    const auto target = ed.lines[below].bytes();
    std::copy_n(saved.begin(), std::min(saved.size(), target.size()), target.begin());
    redraw_window(ed, ed.cur().cursor_row);
}

}  // namespace

void register_line_editing_commands(CommandTable& table) {
    table.add("delete_character", in_text(delete_character));
    table.add("backspace", in_text(backspace));
    table.add("erase_to_end_of_line", in_text(erase_to_end_of_line));
    table.add("delete_line", in_text(delete_cursor_line));
    table.add("insert_line_below", in_text(insert_line_below_cursor));
    table.add("insert_line_below_same_column", in_text(insert_line_below_same_column));
    table.add("insert_line_above", in_text(insert_line_above));
    table.add("split_line", in_text(split_line));
    table.add("enter_key", in_text(enter_key));
    table.add("whoops", in_text(whoops));
}

}  // namespace kalmir
