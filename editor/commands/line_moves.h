#pragma once
// Where the cursor and the text window go after a find, a go-to-line ("nn") and a move by
// lines ("+nn", "-nn"): pure arithmetic on the file's extent in the LineArea. The window
// is placed so that the line stands on a chosen row of the 21-row window, but it never
// starts above the Start line and never reaches below the End line.
#include <cstdint>
#include <optional>

#include "editor/commands/find_request.h"

namespace kalmir {

struct WindowPlacement {
    RecordIndex cursor;      // the cursor's line
    RecordIndex window_top;  // the record on the first text row
    int cursor_row = 1;      // 1..21
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// The row a found line is shown on, and the row of a go-to-line or a move.
inline constexpr int found_line_row = 21;
inline constexpr int moved_line_row = 10;

// The window with `line` on `row` (1..21), within the limits.
WindowPlacement place_line(FileExtent file, RecordIndex line, int row);

// Line n of the file (1 the first line after the Start line) on row 10. Line 0 is the
// Start line: the window shows the file from its Start line and the cursor stands on the
// first line, since the cursor never rests on the Start line; the End line likewise gives
// the last line. A line beyond the End line gives nothing ("File is smaller than GOTO
// line requested.").
std::optional<WindowPlacement> go_to_line(FileExtent file, std::uint32_t line);

// `lines` lines toward the end (positive) or the top (negative) from the cursor's line,
// stopping at the last line before the End line or the first after the Start line; the
// line on row 10.
WindowPlacement move_by_lines(FileExtent file, RecordIndex cursor, std::int64_t lines);

// A find from `from` (search_start of the cursor, or ReplaceRun::search_from): the cursor on
// the first character of the match, its line on row 21; nothing when there is no match
// ("String not found").
struct FoundPlacement {
    WindowPlacement window;
    TextCol column{1};
    friend bool operator==(const FoundPlacement&, const FoundPlacement&) = default;
};
std::optional<FoundPlacement> find_and_place(const LineArea& area, FileExtent file,
                                             const FindRequest& request, TextPosition from);

}  // namespace kalmir
