#pragma once
// Copy and move of marked blocks (B) as rectangles of characters: overlaid on the text at
// the cursor, or inserted there with the text to the right shifting over; and the close-up
// of a rectangle that Alt D and the inserting move make.
#include <string_view>

#include "editor/blocks/block_rect.h"

namespace kalmir {

struct Editor;

inline constexpr std::string_view special_line_in_block =
    "Source or Target contains part of Special Line.";
inline constexpr std::string_view line_too_full_for_insertion =
    "At least one line is too full for insertion.";
inline constexpr std::string_view source_of_copy_altered = "Source of copy has been altered.";
inline constexpr std::string_view print_markers_lost =
    "Block positioning caused loss of print marker(s).";

enum class BlockForm : bool { insert, overlay };

// Alt C / Alt M (insert), Ctrl C / Ctrl M (overlay) of the marked rectangle of the current
// file, its upper left corner going to the cursor. A block with one corner set counts as
// complete (one character).
void copy_block_area(Editor& ed, BlockForm form, bool move);

// In every ordinary line of the rectangle the text right of it moves left over it, blanks
// fill the end of the line, markers inside it go and markers right of it move left. True
// when every line of the rectangle is then empty.
bool close_up_rectangle(Editor& ed, const BlockRect& rect);

}  // namespace kalmir
