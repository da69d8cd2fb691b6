/*
 * Every whole-line insertion or removal passes through file_grew, which moves the current file's
 * end, shifts the files after it by the same count and marks the file modified, so lines are added
 * and removed only in the current file. Room is counted in paragraphs, record_paragraphs for each
 * line. split_line_at and cursor_to build on these to leave the text and the cursor consistent
 * after an area edit.
 */
#include "editor/blocks/area_edits.h"

#include <algorithm>

#include "editor/format/printer_markers.h"
#include "editor/screen/screen.h"
#include "editor/state/abort.h"
#include "editor/state/editor.h"
#include "editor/state/line_ops.h"

namespace kalmir {

void ensure_room_for_lines(Editor& ed, std::size_t count) {
    if (count == 0) return;
    ensure_room(ed, count * static_cast<std::size_t>(ed.geometry.record_paragraphs()));
}

namespace {

void file_grew(Editor& ed, std::ptrdiff_t delta) {
    FileState& f = ed.cur();
    f.end += delta;
    ed.files.shift_after(ed.files.current, delta);
    f.modified = true;
}

}  // namespace

void insert_lines(Editor& ed, RecordIndex at, std::span<const std::uint8_t> records) {
    ed.lines.insert_records(at, records);
    // The span must hold whole records, since its size divided by record_size is taken as the line
    // count.
    file_grew(ed, static_cast<std::ptrdiff_t>(records.size() /
                                              static_cast<std::size_t>(ed.geometry.record_size)));
}

void insert_blank_lines(Editor& ed, RecordIndex at, std::size_t count) {
    if (count == 0) return;
    ed.lines.insert_blank(at, count);
    file_grew(ed, static_cast<std::ptrdiff_t>(count));
}

void remove_lines(Editor& ed, RecordIndex at, std::size_t count, RecordIndex& tracked) {
    if (count == 0) return;
    const auto n = static_cast<std::ptrdiff_t>(count);
    ed.lines.erase(at, count);
    file_grew(ed, -n);
    // Example: removing 3 lines at 10 moves a tracked 15 to 12, moves a removed 11 to 10, and
    // leaves 8 alone.
    if (tracked >= at + n)
        tracked -= n;
    else if (tracked >= at)
        tracked = at;
    FileState& f = ed.cur();
    if (f.record_count() < 3) {  // every file keeps Start, one line and End
        ed.lines.insert_blank(f.first + 1);
        file_grew(ed, 1);
    }
    // The clamp keeps it on a text line; for instance, when the removed lines were the last ones,
    // `at` is now End and the line above it is taken.
    tracked = std::clamp(tracked, f.first + 1, f.end - 1);
}

void split_line_at(Editor& ed, RecordIndex line, TextColumn column) {
    // The line is made editable, room is claimed and then the line is saved, so a refusal leaves
    // the text unchanged; the lower line starts as a copy of the whole record and each half then
    // drops the other's columns.
    editable_line(ed, line);
    ensure_room_for_lines(ed, 1);
    save_line(ed, line);
    const RecordIndex below = insert_line_below(ed, line);
    const RecordView upper = ed.lines[line];
    const RecordView lower = ed.lines[below];
    std::copy(upper.bytes().begin(), upper.bytes().end(), lower.bytes().begin());
    erase_columns(lower, TextColumn{1}, column - 1);
    erase_columns(upper, column, ed.geometry.last_column());
    keep_markers_left_of(upper, column);
}

void cursor_to(Editor& ed, RecordIndex line, TextColumn column) {
    FileState& f = ed.cur();
    line = std::clamp(line, f.first + 1, f.end - 1);
    // a window reaching past End shows the file's last screen
    if (f.end - f.window_top < text_rows)
        f.window_top = f.end - f.first < text_rows ? f.first : f.end - (text_rows - 1);
    f.window_top = std::max(f.window_top, f.first);
    f.go_to_line(line, text_rows / 2);
    f.set_text_column(column);
}

}  // namespace kalmir
