#pragma once
// Upper and lower case for a marked area, through the 48 case pairs of the PC character set:
// a-z with A-Z, six accented letters that have a capital, fifteen that have none (they become
// the plain capital when upper-cased and are never made from it) and é with É. The pairs are
// searched in order and the first match decides, so É lower-cases to é while é upper-cases
// to E.
#include <array>
#include <cstdint>
#include <span>

#include "editor/blocks/block_rect.h"

namespace kalmir {

enum class CaseChange { upper, lower };

struct CasePair {
    std::uint8_t small;
    std::uint8_t capital;
};

// The 48 pairs, in the order they are searched.
std::span<const CasePair> case_pairs();

// The character c becomes in the given case (itself when it has no partner there).
std::uint8_t changed_case(std::uint8_t c, CaseChange change);

// The shape of a marked area as far as the case commands care.
enum class AreaShape {
    lines,   // P: whole lines from start's line to end's line
    string,  // S: the running text from start to end, across line ends
    block,   // B (and the drawing areas): the columns start..end of each line
};

struct CaseArea {
    AreaShape shape = AreaShape::lines;
    TextPosition start;  // first line and column
    TextPosition end;    // last line and column (a column past the text means its end)
};

// Changes the case of the area's characters in its ordinary lines.
void change_case(LineArea& lines, const CaseArea& area, CaseChange change);

}  // namespace kalmir
