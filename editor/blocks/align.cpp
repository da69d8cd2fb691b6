/*
 * parse_align_entry turns the entry text into a character and a column. align_block works out the
 * block's column range from the area's geometry and hands each ordinary line to align_line.
 * align_line slides the whole range left or right by the distance to the aim, but never by more
 * than the blanks at the far end of the range, so no non-blank character leaves it.
 */
#include "editor/blocks/align.h"

#include <algorithm>

namespace kalmir {

// Example: the entry "  =" with origin at column 10 gives '=' at column 12 (10 + 2).
std::optional<AlignTarget> parse_align_entry(std::string_view entry, TextColumn origin) {
    const auto first = entry.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    return AlignTarget{static_cast<std::uint8_t>(entry[first]),
                       text_column(column_number(origin) + static_cast<int>(first))};
}

namespace {

void align_line(RecordView line, ColumnRange cols, AlignTarget target) {
    int found = 0;
    // Columns count from 1, so 0 means not found; the loop stops at the first match.
    for (int c = cols.from; c <= cols.to && !found; ++c)
        if (char_at(line, c) == target.character) found = c;
    if (!found) return;
    const int aim = column_number(target.column);
    int blanks_left = 0;
    while (cols.from + blanks_left <= cols.to && char_at(line, cols.from + blanks_left) == ' ')
        ++blanks_left;
    int blanks_right = 0;
    while (cols.to - blanks_right >= cols.from && char_at(line, cols.to - blanks_right) == ' ')
        ++blanks_right;
    // Example: range 5 to 20, character at 12, aim 8, two leading blanks: the shift is min(4, 2) =
    // 2, columns 19 and 20 become blank, and the character ends at 10, short of the aim.
    if (found > aim) {
        const int shift = std::min(found - aim, blanks_left);
        for (int c = cols.from; c <= cols.to - shift; ++c)
            char_at(line, c) = char_at(line, c + shift);
        for (int c = cols.to - shift + 1; c <= cols.to; ++c)
            char_at(line, c) = ' ';
    } else if (found < aim) {
        const int shift = std::min(aim - found, blanks_right);
        // The copy runs from the right end down, so no column is read after it has been
        // overwritten.
        for (int c = cols.to; c >= cols.from + shift; --c)
            char_at(line, c) = char_at(line, c - shift);
        for (int c = cols.from; c < cols.from + shift; ++c)
            char_at(line, c) = ' ';
    }
    recompute_text_length(line);
}

}  // namespace

void align_block(LineArea& lines, const BlockRect& rect, AlignTarget target) {
    const ColumnRange cols = columns_of(rect, lines.geometry());
    if (cols.empty() || target.character == ' ') return;
    for (std::size_t i = 0; i < rect.lines; ++i) {
        RecordView line = lines[rect.line(i)];
        if (!line.is_special()) align_line(line, cols, target);
    }
}

}  // namespace kalmir
