#pragma once
// Printer-code markers in a line's slots: each (column, code) asks the printer to switch an
// attribute on or off just before the character at that column. Placing, finding and
// removing them, how they follow characters that are typed or deleted, and the message that
// names the markers at a column.
#include <string>
#include <string_view>
#include <vector>

#include "editor/text/line_record.h"

namespace kalmir {

struct Editor;

inline constexpr int marker_codes = 12;

// After a character was inserted at `column` (direction +1): every marker at or right of it
// moves one column right, but never past the right margin. After the character at `column`
// was deleted (direction -1): every marker right of it moves one column left; markers at
// `column` stay, now before the character that moved in.
void shift_markers(RecordView line, TextColumn column, int direction, TextColumn right_margin);

// The markers of a line in slot order (none on a special line, whose slots hold other data).
std::vector<PrinterMarker> markers_of(ConstRecordView line);
// The markers at a column, in slot order.
std::vector<PrinterMarker> markers_at(ConstRecordView line, TextColumn column);
// Puts a marker after every marker at or left of its column (later slots move up). False
// when the line's slots are full.
bool place_marker(RecordView line, PrinterMarker marker);
// Removes the marker in the highest slot of those at a column. False when there is none.
bool remove_marker_at(RecordView line, TextColumn column);
// Keeps only the markers left of a column (the upper half of a split line).
void keep_markers_left_of(RecordView line, TextColumn column);
// Empties the marker slots of an ordinary line.
void remove_all_markers(RecordView line);

// The descriptions of the markers at a column joined with " / ", the one placed last first,
// cut to 77 characters; empty when there are none.
std::string marker_descriptions(const Editor& ed, ConstRecordView line, TextColumn column);
// Shows them on the message line (nothing when there are none).
void show_markers_at_cursor(Editor& ed);

}  // namespace kalmir
