#pragma once
// The line edits the copy, move and delete of marked areas are built from: whole lines
// inserted into or removed from the current file (its end and the later files kept in
// step), a line split at a column, and the cursor kept on its line afterwards. The marked
// area is the caller's to adjust.
#include <cstdint>
#include <span>

#include "editor/text/line_record.h"
#include "editor/text/record_index.h"

namespace kalmir {

struct Editor;

// Room for `count` more lines, or the command ends with the text unchanged.
void ensure_room_for_lines(Editor& ed, std::size_t count);
// Inserts whole records (their bytes) before `at` in the current file.
void insert_lines(Editor& ed, RecordIndex at, std::span<const std::uint8_t> records);
// Inserts `count` blank lines before `at` in the current file.
void insert_blank_lines(Editor& ed, RecordIndex at, std::size_t count);
// Removes `count` lines from `at` of the current file; `tracked` (a line of the file) is
// moved to where its line is afterwards, or to the line that took its place. A file left
// without a line gets one blank line.
void remove_lines(Editor& ed, RecordIndex at, std::size_t count, RecordIndex& tracked);
// The line is split at the column: it keeps the text left of the column, a new line below
// receives the rest at the same columns with the printer markers from the column on. The
// line is kept in the whoops ring first; room is claimed before anything moves.
void split_line_at(Editor& ed, RecordIndex line, TextColumn column);
// The cursor on a line of the current file at a column: the window stays where it can, and
// never shows rows past the End line when the file is longer than the window.
void cursor_to(Editor& ed, RecordIndex line, TextColumn column);

}  // namespace kalmir
