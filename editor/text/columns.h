#pragma once
// Text columns and screen columns, kept apart as types so that one can never be taken for
// the other. A TextColumn counts the columns of a line's text from 1 (column c is the c-th
// character of the LineRecord's text field); a ScreenColumn counts the columns of the
// 80-column screen from 0 (the left border is column 0, the text window shows columns
// 1..78). They meet in one place, the text window: screen column c shows text column
// hscroll + c, where hscroll is the number of text columns scrolled off to the left.
#include <compare>
#include <cstddef>

namespace kalmir {

template <class Tag>
struct Column {
    int value = 0;

    constexpr Column() = default;
    constexpr explicit Column(int v) : value(v) {}

    constexpr auto operator<=>(const Column&) const = default;
    constexpr Column& operator++() {
        ++value;
        return *this;
    }
    constexpr Column& operator--() {
        --value;
        return *this;
    }
    constexpr Column& operator+=(int n) {
        value += n;
        return *this;
    }
    constexpr Column& operator-=(int n) {
        value -= n;
        return *this;
    }
    friend constexpr Column operator+(Column c, int n) { return c += n; }
    friend constexpr Column operator-(Column c, int n) { return c -= n; }
    // Columns from b to a.
    friend constexpr int operator-(Column a, Column b) { return a.value - b.value; }
};

using TextColumn = Column<struct TextColumnTag>;
using ScreenColumn = Column<struct ScreenColumnTag>;

// A text column as the index of an array kept per column (the column must be positive).
constexpr std::size_t column_index(TextColumn c) {
    return static_cast<std::size_t>(c.value);
}

// The text column a screen column of the text window shows.
constexpr TextColumn text_column_at(ScreenColumn c, int hscroll) {
    return TextColumn{c.value + hscroll};
}
// The screen column of the text window that shows a text column.
constexpr ScreenColumn screen_column_of(TextColumn c, int hscroll) {
    return ScreenColumn{c.value - hscroll};
}

}  // namespace kalmir
