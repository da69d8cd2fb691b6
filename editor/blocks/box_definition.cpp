#include "editor/blocks/box_definition.h"

#include <string>

#include "editor/blocks/pc_chars.h"

namespace kalmir {
namespace {

// Place of each number-pad digit in the record's order.
constexpr std::array<std::size_t, 10> slot_of_digit = {0, 6, 7, 8, 3, 4, 5, 0, 1, 2};

// The line corners of each corner place, indexed by strokes: single horizontal with single
// vertical, double with single, single with double, double with double.
const std::string& corner_set(int digit) {
    static const std::string top_left = pc_chars("┌╒╓╔"), top_right = pc_chars("┐╕╖╗"),
                             bottom_left = pc_chars("└╘╙╚"), bottom_right = pc_chars("┘╛╜╝");
    switch (digit) {
        case 7:
            return top_left;
        case 9:
            return top_right;
        case 1:
            return bottom_left;
        default:
            return bottom_right;
    }
}
std::uint8_t corner(int digit, bool double_horizontal, bool double_vertical) {
    const std::size_t i = (double_horizontal ? 1u : 0u) + (double_vertical ? 2u : 0u);
    return static_cast<std::uint8_t>(corner_set(digit)[i]);
}

// The edges meeting at a corner, and the corners across them.
int horizontal_edge(int corner_digit) {
    return corner_digit >= 7 ? 8 : 2;
}
int vertical_edge(int corner_digit) {
    return corner_digit % 3 == 1 ? 4 : 6;
}
int across_horizontal(int corner_digit) {
    return corner_digit % 3 == 1 ? corner_digit + 2 : corner_digit - 2;
}
int across_vertical(int corner_digit) {
    return corner_digit >= 7 ? corner_digit - 6 : corner_digit + 6;
}

enum class Plain { none, single, dual };
Plain plain_stroke(std::uint8_t c, bool horizontal) {
    if (c == pc_char(horizontal ? "─" : "│")) return Plain::single;
    if (c == pc_char(horizontal ? "═" : "║")) return Plain::dual;
    return Plain::none;
}

}  // namespace

BoxDefinition BoxDefinition::shipped() {
    BoxDefinition box;
    const std::string bytes = pc_chars("┌─┐│ │└─┘");
    for (std::size_t i = 0; i < box.chars.size(); ++i)
        box.chars[i] = static_cast<std::uint8_t>(bytes[i]);
    return box;
}

BoxDefinition BoxDefinition::from_record(std::span<const std::uint8_t, 9> bytes) {
    BoxDefinition box;
    std::copy(bytes.begin(), bytes.end(), box.chars.begin());
    return box;
}

std::uint8_t BoxDefinition::at(int digit) const {
    return chars[slot_of_digit[static_cast<std::size_t>(digit)]];
}

void BoxDefinition::set(int digit, std::uint8_t c) {
    chars[slot_of_digit[static_cast<std::size_t>(digit)]] = c;
}

void choose_box_character(BoxDefinition& box, int digit, std::uint8_t c) {
    if (digit < 1 || digit > 9 || digit == 5) return;
    box.set(digit, c);
    if (digit % 2 == 0) return;  // an edge
    const auto at = corner_set(digit).find(static_cast<char>(c));
    if (at == std::string::npos) return;
    const bool double_h = (at & 1u) != 0;
    const bool double_v = (at & 2u) != 0;
    box.set(horizontal_edge(digit), pc_char(double_h ? "═" : "─"));
    box.set(vertical_edge(digit), pc_char(double_v ? "║" : "│"));

    // The corner at the other end of the horizontal edge keeps its own vertical stroke.
    const int h_other = across_horizontal(digit);
    const Plain its_vertical = plain_stroke(box.at(vertical_edge(h_other)), false);
    if (its_vertical != Plain::none)
        box.set(h_other, corner(h_other, double_h, its_vertical == Plain::dual));
    // The corner at the other end of the vertical edge keeps its own horizontal stroke.
    const int v_other = across_vertical(digit);
    const Plain its_horizontal = plain_stroke(box.at(horizontal_edge(v_other)), true);
    if (its_horizontal != Plain::none)
        box.set(v_other, corner(v_other, its_horizontal == Plain::dual, double_v));
}

}  // namespace kalmir
