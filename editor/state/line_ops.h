#pragma once
// The line operations every editing command builds on: inserting a line below a record and
// deleting a line, with the marked area, the later files and the whoops ring kept in step.
#include "editor/text/record_index.h"

namespace kalmir {

struct Editor;

// Inserts a blank line after `below` in the current file (room is claimed first; a full
// LineArea aborts the command with the text unchanged). Returns the new record.
RecordIndex insert_line_below(Editor& ed, RecordIndex below);
// Deletes the line at `at` of the current file, keeping a copy in the whoops ring. The only
// line of a file is blanked instead, so every file keeps Start, one line and End.
void delete_line(Editor& ed, RecordIndex at);

}  // namespace kalmir
