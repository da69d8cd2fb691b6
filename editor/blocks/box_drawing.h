#pragma once
// Drawing, erasing and filling on a marked rectangle. A rectangle at least two columns wide
// and two lines high is a box, drawn with the box definition; anything thinner is a line,
// drawn with a character chosen from the line chart, along the row when it is wider than one
// column and down the column otherwise. Where a drawn line meets an existing one the junction
// character joins them. Special lines keep their pictures; text lengths are kept right.
#include <cstdint>

#include "editor/blocks/block_rect.h"
#include "editor/blocks/box_definition.h"

namespace kalmir {

// A box, or a line (which needs a character from the line chart before it is drawn).
bool is_box(const BlockRect& rect);

void draw_box(LineArea& lines, const BlockRect& rect, const BoxDefinition& box);
void draw_line(LineArea& lines, const BlockRect& rect, std::uint8_t line_char);
// Erases the box or the line of the rectangle (the box definition is not needed).
void erase_drawing(LineArea& lines, const BlockRect& rect);
// Every cell of the rectangle gets the fill character.
void fill_block(LineArea& lines, const BlockRect& rect, std::uint8_t fill);

}  // namespace kalmir
