/*
 * Holds the two character charts, the rule that turns a chart code into a fill character, and the
 * routine that puts one character into a line. The line chart is built on the first call and
 * handed out as a byte span; the all-codes chart maps row and column by arithmetic. put_character
 * checks the line and column first. In insert mode it then shifts the text and the printer markers
 * right. It always writes the character and recomputes the text length.
 */
#include "editor/blocks/fill_character.h"

#include <algorithm>
#include <string>

#include "editor/blocks/pc_chars.h"

namespace kalmir {

std::span<const std::uint8_t> line_chart_characters() {
    // Built once, on the first call; the returned span points into this static string.
    static const std::string chart = pc_chars(
        "│║─═"
        "├╞╟╠┤╡╢╣┬╥╤╦┴╨╧╩"
        "┼╪╫╬"
        "┌╒╓╔┘╛╜╝└╘╙╚┐╕╖╗"
        "█▄▀▌▐:|.+-_=");
    return {reinterpret_cast<const std::uint8_t*>(chart.data()), chart.size()};
}

std::uint8_t character_chart_code(int row, int column) {
    // Row 2, column 5 gives 2 * 32 + 5 = 69.
    return static_cast<std::uint8_t>(row * character_chart_columns + column);
}

namespace {
bool shown_blank(std::uint8_t code) {
    return code == '\t' || code == '\n' || code == '\f' || code == '\r' || code == 0x1A;
}
}  // namespace

std::uint8_t character_chart_shown(std::uint8_t code) {
    return shown_blank(code) ? ' ' : code;
}

std::uint8_t fill_character_from_chart(std::uint8_t code) {
    // The chart shows 0xFF as itself, but F10 on it still gives a blank fill.
    return shown_blank(code) || code == 0xFF ? ' ' : code;
}

PutResult put_character(RecordView line, TextColumn column, std::uint8_t c, PutMode mode,
                        TextColumn right_margin) {
    if (line.is_special()) return PutResult::special_line;
    const int cap = line.geometry().text_capacity;
    const int col = column_number(column);
    // A margin of 0 acts as 1, and one beyond the capacity acts as the capacity.
    const int margin = std::clamp(column_number(right_margin), 1, cap);
    if (col < 1 || col > cap) return PutResult::done;
    if (mode == PutMode::insert && col <= margin) {
        for (int k = margin; k <= cap; ++k)
            if (char_at(line, k) != ' ') return PutResult::line_full;
        // Shifts from the end backwards, so each cell is read before it is overwritten; the check
        // above has made sure the dropped last cell was blank.
        for (int k = cap; k > col; --k)
            char_at(line, k) = char_at(line, k - 1);
        for (int s = 0; s < line.marker_count(); ++s) {
            PrinterMarker m = line.marker(s);
            if (m.column >= col) {
                // Inserting at column 5 with margin 10: a marker at 7 moves to 8, and one at 10
                // stays at 10.
                m.column = static_cast<std::uint8_t>(std::min(m.column + 1, margin));
                line.set_marker(s, m);
            }
        }
    }
    char_at(line, col) = c;
    recompute_text_length(line);
    return PutResult::done;
}

}  // namespace kalmir
