#pragma once
// The line operations every editing command builds on: inserting a line below a record,
// deleting a line, and keeping a line in the whoops ring before it changes, with the marked
// area, the later files and the whoops ring kept in step.
#include "editor/text/line_record.h"
#include "editor/text/record_index.h"

namespace kalmir {

struct Editor;

// Inserts a blank line after `below` in the current file (room is claimed first; a full
// LineArea aborts the command with the text unchanged). Returns the new record.
RecordIndex insert_line_below(Editor& ed, RecordIndex below);
// Deletes the line at `at` of the current file, keeping a copy in the whoops ring. The only
// line of a file is blanked instead, so every file keeps Start, one line and End.
void delete_line(Editor& ed, RecordIndex at);
// The single-line save before a line's first change: a non-empty ordinary line is copied
// into the whoops ring, once while the cursor stays on it.
void save_line(Editor& ed, RecordIndex line);
// The area save before a command changes or removes lines: the first ten of `count` lines
// from `first`, whatever they hold, go into the whoops ring in their order.
void save_area_lines(Editor& ed, RecordIndex first, std::size_t count);
// The line for a change of its text: a special line ends the command with its refusal.
RecordView editable_line(Editor& ed, RecordIndex line);

}  // namespace kalmir
