/*
 * Draws the diagrams shown beside the sheet format questions: label boxes and captioned arrows
 * made from fixed character codes, at fixed screen positions. The usable-area picture fits a
 * label's width into a box of fixed inside width. Its row_of and col_of map label rows and columns
 * to screen cells, which the marking functions use to draw chosen rows and columns over the
 * picture. The outside picture shows a label at full width, shades the usable area and fills the
 * other rows from the setup's outside text.
 */
#include "labels/sheet_pictures.h"

#include <algorithm>
#include <string>

namespace marquet {
namespace {

constexpr char arrow_left = '\x11';
constexpr char arrow_right = '\x10';
constexpr char arrow_up = '\x1E';
constexpr char arrow_down = '\x1F';
constexpr char line_across = '\xC4';
constexpr char line_down = '\xB3';
constexpr char mark_across = '\xCD';
constexpr char mark_down = '\xBA';
constexpr char shade = '\xB0';

void label_box(Screen& s, int top, int left, int bottom, int right) {
    s.draw_box(top, left, bottom, right, single_box, s.normal());
}

// An arrow from column `from` to column `to` on a row, with a caption in its middle.
void arrow_across(Screen& s, int row, int from, int to, std::string_view caption) {
    // The line covers both end columns: from 14 to 65 gives 52 cells. Arrowheads replace both ends
    // and the caption is centred, so " labels across " (15 characters) starts at cell (52-15)/2 =
    // 18, screen column 32.
    std::string line(static_cast<std::size_t>(to - from + 1), line_across);
    line.front() = arrow_left;
    line.back() = arrow_right;
    auto at = (line.size() - std::min(line.size(), caption.size())) / 2;
    line.replace(at, std::min(caption.size(), line.size() - 2), caption.substr(0, line.size() - 2));
    s.put_text(line, row, from, s.intense());
}

// Arrowheads go on rows `from` and `to`, with line pieces on the rows between; when `to` is
// `from`+1 there is no piece between.
void arrow_down_column(Screen& s, int col, int from, int to) {
    s.put_text(std::string(1, arrow_up), from, col, s.intense());
    for (int r = from + 1; r < to; ++r)
        s.put_text(std::string(1, line_down), r, col, s.intense());
    s.put_text(std::string(1, arrow_down), to, col, s.intense());
}

}  // namespace

void draw_across_picture(Screen& s) {
    // Three boxes, each 16 columns wide and 18 columns apart, with the arrow spanning all of them
    // below.
    for (int i = 0; i < 3; ++i)
        label_box(s, 5, 14 + i * 18, 10, 29 + i * 18);
    arrow_across(s, 12, 14, 65, " labels across ");
}

void draw_down_picture(Screen& s) {
    for (int i = 0; i < 4; ++i)
        label_box(s, 3 + i * 4, 10, 5 + i * 4, 26);
    arrow_down_column(s, 30, 3, 17);
    s.put_text("labels", 9, 32, s.intense());
    s.put_text("down", 10, 32, s.intense());
}

void draw_pitch_lines_picture(Screen& s) {
    label_box(s, 4, 10, 9, 30);
    label_box(s, 11, 10, 16, 30);
    arrow_down_column(s, 6, 4, 11);
    s.put_text("lines", 7, 0, s.intense());
}

void draw_pitch_cols_picture(Screen& s) {
    label_box(s, 3, 4, 8, 22);
    label_box(s, 3, 26, 8, 44);
    arrow_across(s, 10, 4, 26, " chars ");
}

void draw_width_picture(Screen& s) {
    label_box(s, 3, 20, 8, 52);
    arrow_across(s, 10, 20, 52, " characters across ");
}

int UsablePicture::col_of(int label_col) const {
    // The width is kept at least 1 so the division cannot be by zero.
    int w = std::max(width, 1);
    // Columns 0 to width map onto the inside columns 4 to 15; e.g. width 10 gives column 0 to 4,
    // column 5 to 4 + 5*11/10 = 9, and column 10 to 15; out-of-range columns are clamped to the
    // ends.
    return left + 1 + std::clamp(label_col, 0, w) * (inside - 1) / w;
}

void draw_usable_picture(Screen& s, const UsablePicture& p) {
    // The bottom border sits one row below the last label line, and the right border one column
    // past the inside.
    int bottom = p.row_of(p.pitch_lines);
    label_box(s, p.top, p.left, bottom, p.left + p.inside + 1);
    for (int r = 0; r < p.pitch_lines; ++r) {
        std::string number = std::to_string(r + 1);
        // Line numbers end just left of the border at column 3, so "12" fills columns 1 and 2.
        s.put_text(number, p.row_of(r), p.left - static_cast<int>(number.size()), s.normal());
    }
}

void mark_usable_row(Screen& s, const UsablePicture& p, int label_row) {
    // A row mark covers every inside column of that label line.
    s.put_text(std::string(static_cast<std::size_t>(p.inside), mark_across), p.row_of(label_row),
               p.left + 1, s.intense());
}

void mark_usable_col(Screen& s, const UsablePicture& p, int label_col) {
    // A column mark runs down every line of the label at the mapped screen column.
    for (int r = 0; r < p.pitch_lines; ++r) {
        s.put_text(std::string(1, mark_down), p.row_of(r), p.col_of(label_col), s.intense());
    }
}

void draw_outside_picture(Screen& s, const OutsidePicture& p, const LabelSetup& setup) {
    int left = p.left();
    // The box is centred on an 80-column screen: a width of 40 puts the left border at (80-42)/2 =
    // 19.
    label_box(s, p.top, left, p.row_of(p.rows), left + p.width + 1);
    for (int r = 0; r < p.rows; ++r) {
        std::string line;
        // Rows from first_row to last_row are blank except the shade from first_col to last_col;
        // both columns are clamped into the label width.
        if (r >= setup.first_row && r <= setup.last_row) {
            line.assign(static_cast<std::size_t>(p.width), ' ');
            int from = std::clamp<int>(setup.first_col, 0, p.width - 1);
            int to = std::clamp<int>(setup.last_col, 0, p.width - 1);
            std::fill(line.begin() + from, line.begin() + to + 1, shade);
        } else {
            // Each row outside the usable area is read from outside_text by its row index, then
            // cut or padded with blanks to the label width.
            line = setup.outside_text[static_cast<std::size_t>(r)];
            line.resize(static_cast<std::size_t>(p.width), ' ');
        }
        s.put_text(line, p.row_of(r), left + 1, s.normal());
    }
}

}  // namespace marquet
