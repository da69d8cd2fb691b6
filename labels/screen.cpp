#include "labels/screen.h"

#include <algorithm>

#include "platform/ansi_output.h"

namespace marquet {
namespace {

constexpr int screen_cells = (bottom_row + 1) * (right_col + 1);

}  // namespace

Screen::Screen(platform::Console& console, OutputMode mode, Palette palette)
    : console_(console), mode_(mode), palette_(palette), colour_(console.colour_adapter()) {}

void Screen::put_text(std::string_view text, int row, int col, Attr attr) {
    if (row < 0) return;
    if (col < 0) {
        text.remove_prefix(std::min(text.size(), static_cast<std::size_t>(-col)));
        col = 0;
    }
    int pos = row * (right_col + 1) + col;
    if (text.empty()) return;
    if (pos + static_cast<int>(text.size()) > screen_cells) {
        if (pos >= screen_cells) return;
        text = text.substr(0, static_cast<std::size_t>(screen_cells - pos));
    }
    if (mode_ == OutputMode::ansi) {
        put_ansi(text, pos, attr);
        return;
    }
    auto& cells = console_.screen();
    for (char c : text) {
        cells.put(pos / 80, pos % 80, static_cast<std::uint8_t>(c), attr);
        ++pos;
    }
    if (mode_ == OutputMode::bios) {
        // The BIOS writes each character at the cursor, which it leaves on the last one.
        cells.cursor_row = (pos - 1) / 80;
        cells.cursor_col = (pos - 1) % 80;
    }
}

void Screen::put_ansi(std::string_view text, int pos, Attr attr) {
    std::string out;
    out.reserve(text.size() * 9 + 16);
    for (char c : text) {
        // ANSI.SYS scrolls the screen after a character in the bottom-right corner.
        if (pos == screen_cells - 1) break;
        out += platform::ansi_cursor_sequence(pos / 80, pos % 80);
        select_ansi_colour(out, attr);
        out += static_cast<char>(platform::ansi_safe_char(static_cast<std::uint8_t>(c)));
        ++pos;
    }
    console_.write_stdout(out);
}

void Screen::select_ansi_colour(std::string& out, Attr attr) {
    if (attr == last_ansi_attr_) return;
    out += platform::ansi_attribute_sequence(attr);
    last_ansi_attr_ = attr;
}

void Screen::put_centred(std::string_view text, int row, Attr attr) {
    int col = (80 - static_cast<int>(text.size())) / 2;
    put_text(text, row, std::max(col, 0), attr);
}

void Screen::clear_area(int top, int left, int bottom, int right, Attr attr) {
    top = std::max(top, 0);
    left = std::max(left, 0);
    bottom = std::min(bottom, bottom_row);
    right = std::min(right, right_col);
    if (bottom < top || right < left) return;
    if (mode_ == OutputMode::ansi) {
        clear_ansi(top, left, bottom, right, attr);
        return;
    }
    for (int r = top; r <= bottom; ++r)
        console_.screen().fill(r, left, right - left + 1, ' ', attr);
}

// The whole screen with "erase display", rows that reach the right edge with "erase line"
// (so the bottom-right corner is never written), other rectangles with spaces.
void Screen::clear_ansi(int top, int left, int bottom, int right, Attr attr) {
    std::string out;
    select_ansi_colour(out, attr);
    if (top == 0 && left == 0 && bottom == bottom_row && right == right_col) {
        out += platform::ansi_clear_screen;
        console_.write_stdout(out);
        return;
    }
    if (right == right_col) {
        for (int r = top; r <= bottom; ++r) {
            out += platform::ansi_cursor_sequence(r, left);
            out += platform::ansi_erase_line;
        }
        console_.write_stdout(out);
        return;
    }
    console_.write_stdout(out);
    std::string spaces(static_cast<std::size_t>(right - left + 1), ' ');
    for (int r = top; r <= bottom; ++r)
        put_ansi(spaces, r * 80 + left, attr);
}

void Screen::set_cursor(int row, int col) {
    row = std::max(row, 0) + std::max(col, 0) / 80;
    col = std::max(col, 0) % 80;
    row = std::min(row, bottom_row);
    if (mode_ == OutputMode::ansi) {
        console_.write_stdout(platform::ansi_cursor_sequence(row, col));
        return;
    }
    console_.screen().cursor_row = row;
    console_.screen().cursor_col = col;
}

void Screen::set_cursor_shape(int start, int end) {
    if (mode_ == OutputMode::ansi) return;
    console_.screen().cursor_shape = {static_cast<std::uint8_t>(start),
                                      static_cast<std::uint8_t>(end)};
}

void Screen::normal_cursor() {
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
    if (eight.size() < 8 || bottom <= top || right <= left) return;
    auto one = [&](std::size_t i) { return eight.substr(i, 1); };
    std::string top_line(static_cast<std::size_t>(right - left - 1), eight[1]);
    std::string bottom_line(static_cast<std::size_t>(right - left - 1), eight[5]);
    put_text(one(0), top, left, attr);
    put_text(top_line, top, left + 1, attr);
    put_text(one(2), top, right, attr);
    for (int r = top + 1; r < bottom; ++r) {
        put_text(one(7), r, left, attr);
        put_text(one(3), r, right, attr);
    }
    put_text(one(6), bottom, left, attr);
    put_text(bottom_line, bottom, left + 1, attr);
    put_text(one(4), bottom, right, attr);
}

}  // namespace marquet
