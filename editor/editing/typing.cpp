#include "editor/editing/typing.h"

#include <algorithm>

#include "editor/editing/cursor_moves.h"
#include "editor/format/editor_format_host.h"
#include "editor/format/printer_markers.h"
#include "editor/format/word_wrap.h"
#include "editor/screen/screen.h"
#include "editor/state/abort.h"
#include "editor/state/editor.h"
#include "editor/state/line_ops.h"

namespace kalmir {
namespace {

constexpr std::uint8_t hard_space_char = 0x16;
constexpr std::uint8_t soft_period_char = 0xFA;
constexpr std::uint8_t blank = ' ';

// A line is full for inserting when anything but blanks stands from the right margin to
// the end of the text field.
bool line_full(ConstRecordView r, TextColumn right) {
    for (TextColumn c = right; c <= r.geometry().last_column(); ++c)
        if (r.at(c) != blank) return true;
    return false;
}

[[noreturn]] void refuse_full_line(Editor& ed) {
    ed.sys.console.beep();
    abort_to_loop(line_already_full);
}

// Where a typed character goes after word wrap had its say.
enum class TypingPlace : std::uint8_t {
    cursor,   // at the cursor (which the wrap may have moved)
    dropped,  // a blank typed past the right margin opened a new line and is dropped
};

// The cursor to `line` (the cursor line or one below it) at `column`; the window is drawn
// again from the cursor's old row, scrolled when the line lies below its last row.
void follow_wrap(Editor& ed, RecordIndex line, TextColumn column) {
    FileState& f = ed.cur();
    const int from_row = f.cursor_row;
    f.cursor_row += static_cast<int>(line - f.cursor_record());
    if (f.cursor_row > screen_row::last_text) {
        f.window_top += f.cursor_row - screen_row::last_text;
        f.cursor_row = screen_row::last_text;
        redraw_window(ed);
    } else {
        redraw_window(ed, from_row);
    }
    cursor_to_column(ed, column);
}

// The column the wrap sees the cursor in. With R on the last column of the text field there
// is no column past R: a character typed on R leaves the cursor there, past the margin, and
// the next one wraps as if the cursor stood one column further right (rather than writing
// over R, or going in before the character typed last).
TextColumn wrap_column(const Editor& ed) {
    const FileState& f = ed.cur();
    const TextColumn column = f.text_column();
    const bool past_field_end = column == ed.margins.right && column == ed.geometry.last_column() &&
                                f.past_right_line == f.cursor_record();
    return past_field_end ? column + 1 : column;
}

// The one wrap entry point of typing, run before every character typed while word wrap is
// on: a character that finds no room before the right margin moves the last word (or
// words) to the line below first, or opens a new line for itself.
TypingPlace wrap_before_typing(Editor& ed, std::uint8_t c) {
    const FileState& f = ed.cur();
    const WrapRequest request{
        .line = f.cursor_record(),
        .column = wrap_column(ed),
        .typed = c,
        .mode = ed.toggles.insert ? TypingMode::insert : TypingMode::overtype,
        .indent_as_line = ed.toggles.enter_mode == EnterMode::add_at_indent,
    };
    EditorFormatHost host(ed);
    const WrapOutcome out = wrap_for_typing(ed.lines, request, ed.margins, host, &ed.mark);
    if (out.status == WrapStatus::line_full) refuse_full_line(ed);
    if (out.status == WrapStatus::not_needed) return TypingPlace::cursor;
    ed.cur().modified = true;
    follow_wrap(ed, out.line, out.column);
    if (out.markers_lost) {
        ed.sys.console.beep();
        show_message(ed, wrap_lost_markers);
    }
    if (out.status == WrapStatus::line_opened && c == blank) return TypingPlace::dropped;
    return TypingPlace::cursor;
}

void insert_at(RecordView r, TextColumn column, std::uint8_t c, TextColumn right) {
    for (TextColumn i = r.geometry().last_column(); i > column; --i)
        r.at(i) = r.at(i - 1);
    r.at(column) = c;
    shift_markers(r, column, 1, right);
}

}  // namespace

void type_character(Editor& ed, std::uint8_t c) {
    if (!cursor_in_text(ed)) return;
    FileState& f = ed.cur();
    editable_line(ed, f.cursor_record());
    if (f.text_column() > ed.geometry.last_column()) return;
    save_line(ed, f.cursor_record());
    if (ed.toggles.word_wrap && wrap_before_typing(ed, c) == TypingPlace::dropped) {
        ed.keyboard.swallow_blank = true;
        return;
    }
    const RecordView r = ed.lines[f.cursor_record()];
    const TextColumn column = f.text_column();
    const TextColumn right = ed.margins.right;
    if (ed.toggles.insert && column <= right) {
        if (line_full(r, right)) refuse_full_line(ed);
        insert_at(r, column, c, right);
    } else {
        r.at(column) = c;
    }
    recompute_text_length(r);
    f.modified = true;
    draw_row(ed, f.cursor_row);
    if (column + 1 > right)
        cursor_past_right_margin(ed);
    else
        cursor_to_column(ed, column + 1);
}

void register_typing_commands(CommandTable& table) {
    table.add("type_hard_space", [](Editor& ed) { type_character(ed, hard_space_char); });
    table.add("type_soft_period", [](Editor& ed) { type_character(ed, soft_period_char); });
}

}  // namespace kalmir
