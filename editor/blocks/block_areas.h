#pragma once
// Copy and move of marked blocks (B) as rectangles of characters: overlaid on the text at
// the cursor, or inserted there with the text to the right shifting over; and the close-up
// of a rectangle that Alt D and the inserting move make.
#include <cstdint>
#include <string_view>
#include <vector>

#include "editor/blocks/block_rect.h"

namespace kalmir {

struct Editor;

inline constexpr std::string_view special_line_in_block =
    "Source or Target contains part of Special Line.";
inline constexpr std::string_view line_too_full_for_insertion =
    "At least one line is too full for insertion.";
inline constexpr std::string_view source_of_copy_altered = "Source of copy has been altered.";
inline constexpr std::string_view block_markers_lost =
    "Block positioning caused loss of print marker(s).";

enum class BlockForm : bool { insert, overlay };

// Alt C / Alt M (insert), Ctrl C / Ctrl M (overlay) of the marked rectangle of the current
// file, its upper left corner going to the cursor. A block with one corner set counts as
// complete (one character).
void copy_block_area(Editor& ed, BlockForm form, bool move);

// The characters of a rectangle row by row as taken from its lines, with the printer markers
// inside its columns (at their columns in the source lines).
struct BlockRow {
    std::vector<std::uint8_t> chars;
    std::vector<PrinterMarker> markers;
};
struct BlockImage {
    TextColumn left;  // the column the rows were taken from
    std::vector<BlockRow> rows;
};
BlockImage take_block_image(const Editor& ed, const BlockRect& rect);
// Writes the image over the text with its upper left corner at (line, column): the lines'
// markers in those columns go, the image's come in. False when markers did not fit.
bool overlay_block_image(Editor& ed, const BlockImage& image, RecordIndex line, TextColumn column);

// In every ordinary line of the rectangle the text right of it moves left over it, blanks
// fill the end of the line, markers inside it go and markers right of it move left. True
// when every line of the rectangle is then empty.
bool close_up_rectangle(Editor& ed, const BlockRect& rect);

}  // namespace kalmir
