#include "editor/blocks/line_junctions.h"

#include <array>
#include <string>
#include <string_view>

#include "editor/blocks/pc_chars.h"

namespace kalmir {
namespace {

enum class Style { none, single, dual };

struct DirectionTables {
    std::string drawn_single, drawn_double;        // characters that draw this direction
    std::string existing_single, existing_double;  // perpendicular lines they can join
    // [drawn double][existing double]: first, between, last
    std::array<std::array<std::string, 2>, 2> junctions;
};

struct JunctionTables {
    DirectionTables horizontal, vertical;
    std::string erasable;  // the junction characters, in erase-table order
};

const JunctionTables& tables() {
    static const JunctionTables t = [] {
        JunctionTables j;
        j.horizontal = {
            pc_chars("─┬╥┴╨┼╫"),
            pc_chars("═╤╦╧╩╪╬"),
            pc_chars("│├╞┤╡"),
            pc_chars("║╟╠╢╣"),
            {{{{pc_chars("├┼┤"), pc_chars("╟╫╢")}}, {{pc_chars("╞╪╡"), pc_chars("╠╬╣")}}}}};
        j.vertical = {
            pc_chars("│├╞┤╡┼╪"),
            pc_chars("║╟╠╢╣╫╬"),
            pc_chars("─┬╥┴╨"),
            pc_chars("═╤╦╧╩"),
            {{{{pc_chars("┬┼┴"), pc_chars("╤╪╧")}}, {{pc_chars("╥╫╨"), pc_chars("╦╬╩")}}}}};
        j.erasable = pc_chars("├┼┤┬┴╞╪╡╤╧╟╫╢╥╨╠╬╣╦╩");
        return j;
    }();
    return t;
}

Style style_in(std::uint8_t c, const std::string& single, const std::string& dual) {
    const char ch = static_cast<char>(c);
    if (single.find(ch) != std::string::npos) return Style::single;
    if (dual.find(ch) != std::string::npos) return Style::dual;
    return Style::none;
}

}  // namespace

std::uint8_t joined_character(Stroke direction, std::uint8_t drawn, std::uint8_t existing,
                              LinePlace place) {
    const DirectionTables& t =
        direction == Stroke::horizontal ? tables().horizontal : tables().vertical;
    const Style d = style_in(drawn, t.drawn_single, t.drawn_double);
    const Style e = style_in(existing, t.existing_single, t.existing_double);
    if (d == Style::none || e == Style::none) return drawn;
    const std::string& forms = t.junctions[d == Style::dual][e == Style::dual];
    return static_cast<std::uint8_t>(forms[static_cast<std::size_t>(place)]);
}

std::uint8_t erased_character(Stroke direction, std::uint8_t existing) {
    const std::string& erasable = tables().erasable;
    const auto i = erasable.find(static_cast<char>(existing));
    if (i == std::string::npos) return ' ';
    // Erasing a horizontal line leaves the vertical strokes (single for the first ten
    // junctions, double for the rest); erasing a vertical one the horizontal strokes,
    // alternating single and double in groups of five.
    if (direction == Stroke::horizontal) return pc_char(i < 10 ? "│" : "║");
    return pc_char((i / 5) % 2 == 0 ? "─" : "═");
}

}  // namespace kalmir
