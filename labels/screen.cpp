/*
 * Turns row-and-column drawing into calls on the shared display. Text is clipped at the left and
 * top, wrapped past column 79 and dropped below row 24; areas, centred text and boxes are built
 * from put_text or passed straight to the display. Whether the console reports a colour adapter is
 * read once, at construction, and picks the cursor's scan lines.
 */
#include "labels/screen.h"

#include <algorithm>

namespace marquet {

Screen::Screen(platform::Console& console, OutputMode mode, Palette palette)
    : console_(console),
      display_(console, mode),
      palette_(palette),
      colour_(console.colour_adapter()) {}

void Screen::put_text(std::string_view text, int row, int col, Attr attr) {
    if (row < 0) return;
    if (col < 0) {
        // A negative column drops that many leading characters: "HELLO" at column -3 draws "LO" at
        // column 0.
        text.remove_prefix(std::min(text.size(), static_cast<std::size_t>(-col)));
        col = 0;
    }
    // row by row, the text going on in the next row past the last column
    while (!text.empty() && row <= bottom_row) {
        if (col > right_col) {
            // A start past the right edge moves down whole rows: column 85 becomes column 5 of the
            // next row.
            row += col / (right_col + 1);
            col %= right_col + 1;
            continue;
        }
        // Only what fits in the row is drawn: 10 characters at column 75 put 5 here, and the rest
        // goes on at column 0 of the next row.
        const auto n = std::min(text.size(), static_cast<std::size_t>(right_col + 1 - col));
        display_.put_text(row, col, text.substr(0, n), attr);
        text.remove_prefix(n);
        ++row;
        col = 0;
    }
}

void Screen::put_centred(std::string_view text, int row, Attr attr) {
    int col = (80 - static_cast<int>(text.size())) / 2;
    put_text(text, row, std::max(col, 0), attr);
}

void Screen::clear_area(int top, int left, int bottom, int right, Attr attr) {
    display_.clear_area(top, left, bottom, right, attr);
}

void Screen::set_cursor(int row, int col) {
    // Negative values count as 0, and columns past 79 carry into rows: column 165 adds 2 rows and
    // leaves column 5. The row is then held at the bottom row.
    row = std::max(row, 0) + std::max(col, 0) / 80;
    col = std::max(col, 0) % 80;
    row = std::min(row, bottom_row);
    display_.move_cursor(row, col);
}

void Screen::set_cursor_shape(int start, int end) {
    display_.set_cursor_shape({static_cast<std::uint8_t>(start), static_cast<std::uint8_t>(end)});
}

void Screen::normal_cursor() {
    // With a colour adapter, the lower scan-line numbers 6–7 are used; otherwise 12–13.
    // insert_cursor uses the same split.
    if (colour_)
        set_cursor_shape(6, 7);
    else
        set_cursor_shape(12, 13);
}

void Screen::insert_cursor() {
    if (colour_)
        set_cursor_shape(3, 7);
    else
        set_cursor_shape(6, 13);
}

void Screen::show_screen_text(ScreenTable table, Attr attr) {
    for (const auto& entry : table)
        put_text(entry.text, entry.row, entry.col, styled(attr, entry.style));
}

void Screen::draw_box(int top, int left, int bottom, int right, std::string_view eight, Attr attr) {
    // Nothing is drawn unless there are 8 box characters and the bottom and right lie past the top
    // and left.
    if (eight.size() < 8 || bottom <= top || right <= left) return;
    auto one = [&](std::size_t i) { return eight.substr(i, 1); };
    // The edge lines fill the right - left - 1 columns between the corners, using the top and
    // bottom characters from the header's order.
    std::string top_line(static_cast<std::size_t>(right - left - 1), eight[1]);
    std::string bottom_line(static_cast<std::size_t>(right - left - 1), eight[5]);
    put_text(one(0), top, left, attr);
    put_text(top_line, top, left + 1, attr);
    put_text(one(2), top, right, attr);
    for (int r = top + 1; r < bottom; ++r) {
        // The sides use index 7 for the left side and 3 for the right. The corners follow the
        // top-left, top-right, bottom-right, bottom-left order of the box strings.
        put_text(one(7), r, left, attr);
        put_text(one(3), r, right, attr);
    }
    put_text(one(6), bottom, left, attr);
    put_text(bottom_line, bottom, left + 1, attr);
    put_text(one(4), bottom, right, attr);
}

}  // namespace marquet
