#include "platform/frame_renderer.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/cp437.h"

namespace platform {
namespace {

// The colours of the PC's colour adapter.
constexpr std::array<std::uint32_t, 16> cga_rgb = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// The adapter numbers blue 1 and red 4; ANSI numbers red 1 and blue 4.
constexpr std::array<int, 8> ansi_of_cga = {0, 4, 2, 6, 1, 5, 3, 7};

void append_number(std::string& out, int n) {
    char buf[12];
    int len = std::snprintf(buf, sizeof buf, "%d", n);
    out.append(buf, static_cast<std::size_t>(len));
}

void append_rgb(std::string& out, std::uint32_t rgb) {
    append_number(out, static_cast<int>(rgb >> 16));
    out += ';';
    append_number(out, static_cast<int>(rgb >> 8 & 0xFF));
    out += ';';
    append_number(out, static_cast<int>(rgb & 0xFF));
}

// Glyphs that some terminals draw two cells wide (emoji presentation); after one of them
// the next cell is addressed explicitly so that a wide glyph cannot shift the row.
bool may_be_wide(char32_t ch) {
    return ch >= 0x2600 && ch <= 0x27BF;
}

bool blank_row(const CellScreen& screen, int row) {
    const Cell& first = screen.at(row, 0);
    for (int c = 0; c < screen_cols; ++c) {
        const Cell& cell = screen.at(row, c);
        if ((cell.ch != ' ' && cell.ch != 0 && cell.ch != 0xFF) ||
            (cell.attr & 0x70) != (first.attr & 0x70)) {
            return false;
        }
    }
    return true;
}

}  // namespace

int row_to_drop(const CellScreen& screen) {
    const int bottom = screen_rows - 1;
    if (screen.cursor_row != bottom && blank_row(screen, bottom)) return bottom;
    if (screen.cursor_row != 0 && blank_row(screen, 0)) return 0;
    return screen.cursor_row == 0 ? bottom : 0;
}

std::string FrameRenderer::attribute_sequence(std::uint8_t attr) const {
    int fg = attr & 0x0F;
    int bg = attr >> 4 & 0x07;
    bool blink = attr & 0x80;
    if (blink && options_.blink_as_bright_background) {
        bg |= 0x08;
        blink = false;
    }
    std::string out = "\x1b[0";
    if (options_.truecolor) {
        out += ";38;2;";
        append_rgb(out, cga_rgb[static_cast<std::size_t>(fg)]);
        out += ";48;2;";
        append_rgb(out, cga_rgb[static_cast<std::size_t>(bg)]);
    } else {
        out += ';';
        append_number(out, (fg & 8 ? 90 : 30) + ansi_of_cga[static_cast<std::size_t>(fg & 7)]);
        out += ';';
        append_number(out, (bg & 8 ? 100 : 40) + ansi_of_cga[static_cast<std::size_t>(bg & 7)]);
    }
    if (blink) out += ";5";
    out += 'm';
    return out;
}

int FrameRenderer::cursor_style(const CursorShape& shape) {
    // Scan lines 0..7 on a colour adapter, 0..13 on a monochrome one.
    int cell = shape.end > 7 ? 14 : 8;
    int start = shape.start & 0x1F;
    int height = shape.end - start + 1;
    // From the top and not to the bottom: the literal-entry cursor (0..4 on colour, 0..6
    // on monochrome, where 0..6 is also too short to be taken for a colour block).
    if (start <= 1 && shape.end < (cell == 14 ? 12 : 7)) return 5;
    if (height * 3 >= cell || height <= 0) return 1;  // a tall cursor: insert
    return 3;                                         // the usual underline
}

void FrameRenderer::move_to(int row, int col, std::string& out) {
    if (row == row_ && col == col_) return;
    out += "\x1b[";
    append_number(out, row + 1);
    out += ';';
    append_number(out, col + 1);
    out += 'H';
    row_ = row;
    col_ = col;
}

void FrameRenderer::render(const CellScreen& screen, int dropped_row, std::string& out) {
    const std::size_t start_size = out.size();
    bool full = !valid_ || dropped_row != shown_dropped_row_;
    if (full) {
        // Hidden cursor, no autowrap, a clean screen in the terminal's own colours.
        out += "\x1b[?25l\x1b[0m\x1b[2J";
        cursor_visible_ = false;
        attr_ = -1;
        row_ = col_ = -1;
    }
    bool hid_cursor = full;
    for (int r = 0; r < screen_rows; ++r) {
        if (r == dropped_row) continue;
        int term_row = dropped_row >= 0 && r > dropped_row ? r - 1 : r;
        for (int c = 0; c < screen_cols; ++c) {
            const Cell& cell = screen.at(r, c);
            if (!full && cell == shown_.at(r, c)) continue;
            if (!hid_cursor && cursor_visible_) {
                out += "\x1b[?25l";  // no cursor flying over the screen while it changes
                cursor_visible_ = false;
            }
            hid_cursor = true;
            move_to(term_row, c, out);
            if (cell.attr != attr_) {
                out += attribute_sequence(cell.attr);
                attr_ = cell.attr;
            }
            char32_t glyph = cp437_to_unicode(cell.ch);
            append_utf8(out, glyph);
            // Without autowrap the cursor stays in the last column.
            col_ = may_be_wide(glyph) ? -1 : std::min(c + 1, screen_cols - 1);
            if (c + 1 == screen_cols) col_ = -1;
        }
    }
    shown_ = screen;
    shown_dropped_row_ = dropped_row;
    valid_ = true;

    bool in_view = screen.cursor_row != dropped_row && screen.cursor_row >= 0 &&
                   screen.cursor_row < screen_rows && screen.cursor_col >= 0 &&
                   screen.cursor_col < screen_cols;
    bool visible = in_view && !screen.cursor_shape.hidden();
    int cursor_term_row = dropped_row >= 0 && screen.cursor_row > dropped_row
                              ? screen.cursor_row - 1
                              : screen.cursor_row;
    if (visible) {
        int style = cursor_style(screen.cursor_shape);
        if (style != cursor_style_ && options_.cursor_shapes) {
            out += "\x1b[";
            append_number(out, style);
            out += " q";
            cursor_style_ = style;
        }
        bool moved = cursor_term_row != cursor_row_ || screen.cursor_col != cursor_col_;
        if (moved || out.size() != start_size) move_to(cursor_term_row, screen.cursor_col, out);
        cursor_row_ = cursor_term_row;
        cursor_col_ = screen.cursor_col;
        if (!cursor_visible_) out += "\x1b[?25h";
    } else if (cursor_visible_) {
        out += "\x1b[?25l";
    }
    cursor_visible_ = visible;
}

void FrameRenderer::too_small_message(int cols, int rows, std::string& out) {
    out += "\x1b[?25l\x1b[0m\x1b[2J\x1b[1;1H";
    std::string text =
        "This program needs a window of at least 80 columns and 24 rows; this one has ";
    text += std::to_string(cols) + " x " + std::to_string(rows) +
            ". Please make the window larger to go on.";
    // Wrapped by hand: autowrap is off.
    int row = 1;
    std::size_t width = cols > 0 ? static_cast<std::size_t>(cols) : 80;
    for (std::size_t i = 0; i < text.size() && row <= std::max(rows, 1); i += width, ++row) {
        out += "\x1b[" + std::to_string(row) + ";1H";
        out += text.substr(i, width);
    }
}

}  // namespace platform
