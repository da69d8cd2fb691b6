/*
 * Keeps the 80 x 25 cell array. Every write goes through put or on_screen, so positions off the
 * screen are dropped, not wrapped. scroll cuts its rectangle to the screen before it copies rows.
 * row_text and text read the cells back as UTF-8 through code page 437.
 */
#include "platform/cell_screen.h"

#include <algorithm>

#include "platform/cp437.h"

namespace platform {
namespace {

bool on_screen(int row, int col) {
    return row >= 0 && row < screen_rows && col >= 0 && col < screen_cols;
}

}  // namespace

void CellScreen::put(int row, int col, std::uint8_t ch, std::uint8_t attr) {
    if (on_screen(row, col)) at(row, col) = Cell{ch, attr};
}

void CellScreen::fill(int row, int col, int count, std::uint8_t ch, std::uint8_t attr) {
    for (int i = 0; i < count; ++i)
        put(row, col + i, ch, attr);
}

// Characters past column 79 are dropped, not carried onto the next row.
void CellScreen::put_text(int row, int col, std::string_view text, std::uint8_t attr) {
    for (char c : text)
        put(row, col++, static_cast<std::uint8_t>(c), attr);
}

void CellScreen::set_attr(int row, int col, std::uint8_t attr) {
    if (on_screen(row, col)) at(row, col).attr = attr;
}

void CellScreen::fill_rect(int top, int left, int bottom, int right, std::uint8_t attr) {
    // A rectangle with right < left gives fill a count of 0 or less, which writes nothing.
    for (int r = top; r <= bottom; ++r)
        fill(r, left, right - left + 1, ' ', attr);
}

// Moves the rectangle's rows by `lines` (up when positive), blank rows entering in attr;
// 0 lines, or more than the rectangle's height, blanks the whole rectangle.
void CellScreen::scroll(int top, int left, int bottom, int right, int lines, std::uint8_t attr) {
    top = std::max(top, 0);
    left = std::max(left, 0);
    bottom = std::min(bottom, screen_rows - 1);
    right = std::min(right, screen_cols - 1);
    int height = bottom - top + 1;
    int n = lines < 0 ? -lines : lines;
    if (height <= 0 || right < left) return;
    if (n == 0 || n >= height) {
        fill_rect(top, left, bottom, right, attr);
        return;
    }
    if (lines > 0) {
        for (int r = top; r + n <= bottom; ++r) {
            for (int c = left; c <= right; ++c)
                at(r, c) = at(r + n, c);
        }
        fill_rect(bottom - n + 1, left, bottom, right, attr);
    } else {
        // When moving down the copy runs bottom-up, for the same reason.
        for (int r = bottom; r - n >= top; --r) {
            for (int c = left; c <= right; ++c)
                at(r, c) = at(r - n, c);
        }
        fill_rect(top, left, top + n - 1, right, attr);
    }
}

// at() is unchecked, so row must lie in 0..24.
std::string CellScreen::row_text(int row) const {
    std::string out;
    for (int c = 0; c < screen_cols; ++c)
        append_utf8(out, cp437_to_unicode(at(row, c).ch));
    return out;
}

std::string CellScreen::text() const {
    std::string out;
    for (int r = 0; r < screen_rows; ++r) {
        out += row_text(r);
        out += '\n';
    }
    return out;
}

}  // namespace platform
