#pragma once
// The small drawings of labels that illustrate the sheet format questions.
#include "labels/label_setup.h"
#include "labels/screen.h"

namespace marquet {

void draw_across_picture(Screen& s);
void draw_down_picture(Screen& s);
void draw_pitch_lines_picture(Screen& s);
void draw_pitch_cols_picture(Screen& s);
void draw_width_picture(Screen& s);

// One label, a screen row per line and its width drawn to a fixed scale, with its line
// numbers at the left; the usable-area questions draw their lines into it.
struct UsablePicture {
    int pitch_lines = 6;
    int width = 10;
    static constexpr int top = 1;      // row of the top border
    static constexpr int left = 3;     // column of the left border
    static constexpr int inside = 12;  // columns inside the border

    int row_of(int label_row) const { return top + 1 + label_row; }
    int col_of(int label_col) const;
};

void draw_usable_picture(Screen& s, const UsablePicture& picture);
void mark_usable_row(Screen& s, const UsablePicture& picture, int label_row);
void mark_usable_col(Screen& s, const UsablePicture& picture, int label_col);

// One label to full size for the outside text: its printed rows, the usable area shaded
// and the outside rows showing their text.
struct OutsidePicture {
    int rows = 5;  // printed rows of a label (pitch lines - 1)
    int width = 10;
    static constexpr int top = 1;

    int left() const { return (80 - (width + 2)) / 2; }
    int row_of(int label_row) const { return top + 1 + label_row; }
};

void draw_outside_picture(Screen& s, const OutsidePicture& picture, const LabelSetup& setup);

}  // namespace marquet
