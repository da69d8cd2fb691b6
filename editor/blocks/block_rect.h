#pragma once
// The rectangle of lines and columns that the block commands (sort, align, add numbers, the
// line drawings and the fill) work on: the first line, the number of lines, the leftmost text
// column and the width, as the marking check for a rectangle hands it back. A marked line
// area (P) is the rectangle of its lines at the full width of the text.
//
// This is the only header of the block algorithms that reaches into the text buffer; the rest
// include it.
#include <algorithm>
#include <cstddef>

#include "editor/text/line_area.h"

namespace kalmir {

// The block commands count columns as plain numbers inside; these are the one place where
// a text column (editor/text/columns.h) turns into such a number and back.
constexpr int column_number(TextColumn c) {
    return c.value;
}
constexpr TextColumn text_column(int n) {
    return TextColumn{n};
}
// The character at column number `column` of a line.
template <class Byte>
Byte& char_at(BasicRecordView<Byte> line, int column) {
    return line.at(text_column(column));
}

struct BlockRect {
    RecordIndex first;      // first line of the rectangle
    std::size_t lines = 0;  // number of lines
    TextColumn left = text_column(1);
    int width = 0;  // number of columns

    RecordIndex last() const { return first + static_cast<std::ptrdiff_t>(lines) - 1; }
    TextColumn right() const { return text_column(column_number(left) + width - 1); }
    RecordIndex line(std::size_t i) const { return first + static_cast<std::ptrdiff_t>(i); }

    // The rectangle of whole lines from `first` on.
    static BlockRect whole_lines(RecordIndex first, std::size_t lines, const Geometry& g) {
        return {first, lines, text_column(1), g.text_capacity};
    }
};

// The columns of the rectangle that exist in a record of this geometry (a rectangle reaching
// past the text is cut at its end).
struct ColumnRange {
    int from = 1;
    int to = 0;  // empty when to < from
    bool empty() const { return to < from; }
    int size() const { return empty() ? 0 : to - from + 1; }
};
inline ColumnRange columns_of(const BlockRect& r, const Geometry& g) {
    return {std::max(column_number(r.left), 1),
            std::min(column_number(r.right()), g.text_capacity)};
}

}  // namespace kalmir
