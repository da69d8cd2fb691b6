#include "editor/editing/typing.h"

#include <algorithm>

#include "editor/editing/cursor_moves.h"
#include "editor/format/printer_markers.h"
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

// The one wrap entry point of typing, run before every character typed while word wrap is
// on: a character that would go past the right margin moves the last word to the next line
// first. Until word wrap is built in, such a character is refused as with word wrap off.
TypingPlace wrap_before_typing(Editor& ed, std::uint8_t c) {
    (void)c;
    const FileState& f = ed.cur();
    const TextColumn column = f.text_column();
    const TextColumn right = ed.margins.right;
    const bool needed = ed.toggles.insert && column <= right
                            ? line_full(ed.lines[f.cursor_record()], right)
                            : column > right;
    if (needed) refuse_full_line(ed);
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
    cursor_to_column(ed, std::min(column + 1, last_cursor_column(ed)));
}

void register_typing_commands(CommandTable& table) {
    table.add("type_hard_space", [](Editor& ed) { type_character(ed, hard_space_char); });
    table.add("type_soft_period", [](Editor& ed) { type_character(ed, soft_period_char); });
}

}  // namespace kalmir
