#pragma once
// The junction rules of line drawing, one cell at a time. A line drawn across or up to an
// existing line of the other direction gets the junction character that joins the two
// (single or double strokes each); erasing a line leaves the strokes of the other direction.
#include <cstdint>

namespace kalmir {

enum class Stroke { horizontal, vertical };
enum class LinePlace { first, between, last };  // place of a cell along the drawn line

// What a cell holding `existing` becomes when a line of `drawn` characters passes it.
std::uint8_t joined_character(Stroke direction, std::uint8_t drawn, std::uint8_t existing,
                              LinePlace place);

// What a cell holding `existing` becomes when the line through it is erased.
std::uint8_t erased_character(Stroke direction, std::uint8_t existing);

}  // namespace kalmir
