#pragma once
// Copy, move and delete of line areas (P) and strings (S), whole lines at a time: the copy
// goes below the cursor line or, with the cursor line split first, at the cursor; the parts
// of a string's first and last lines outside it are blanked in the copy.
#include <string_view>

namespace kalmir {

struct Editor;

inline constexpr std::string_view improper_target = "Improper TARGET location";

// Alt C / Alt M (at_cursor false), Ctrl C / Ctrl M (true) on the marked P or S area of the
// current file.
void copy_line_area(Editor& ed, bool at_cursor, bool move);
// Alt D on any marked area of the current file: its first ten lines kept in the whoops
// ring, then lines removed, a string blanked, or a rectangle closed up; nothing is marked
// afterwards.
void delete_marked_area(Editor& ed);

}  // namespace kalmir
