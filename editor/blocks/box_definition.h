#pragma once
// The box definition: nine characters in a 3 x 3 arrangement, each named by the number-pad
// digit at its place (7 top-left corner, 8 top edge, 9 top-right corner, 4 left edge, 5 the
// unused centre, 6 right edge, 1 bottom-left, 2 bottom edge, 3 bottom-right). The bytes are
// kept in the order of the defaults record: 7 8 9 4 5 6 1 2 3.
#include <array>
#include <cstdint>
#include <span>

namespace kalmir {

struct BoxDefinition {
    std::array<std::uint8_t, 9> chars{};  // in the record's order

    static BoxDefinition shipped();  // ┌ ─ ┐ │ (blank) │ └ ─ ┘
    static BoxDefinition from_record(std::span<const std::uint8_t, 9> bytes);

    std::uint8_t at(int digit) const;  // digit 1..9
    void set(int digit, std::uint8_t c);
    friend bool operator==(const BoxDefinition&, const BoxDefinition&) = default;
};

// Alt with number-pad digit `digit` pressed over character `c` of the box panel's chart.
// Edges (8 2 4 6) take the character. A corner (7 9 1 3) takes it too, and when it is one of
// that corner's line corners, the two edges meeting there become its strokes and the corner
// at the other end of each of those edges is made to join them (where that corner's own
// other edge is a plain stroke). So a top-left and a bottom-right corner define a whole box.
void choose_box_character(BoxDefinition& box, int digit, std::uint8_t c);

}  // namespace kalmir
