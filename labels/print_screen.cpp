// Drawing the print screen: the label picture and the question row.
#include "labels/print_screen.h"

#include <algorithm>

#include "labels/questions.h"

namespace marquet {
namespace {

// The picture starts at screen row 2, below the title on row 0.
constexpr int picture_top = 2;
// The character drawn at both sides of each picture row.
constexpr char side_bar = '\xB3';

// Rows of the label shown: every printed row, and the last line of the pitch when the
// usable area reaches it.
int shown_rows(const LabelSetup& s) {
    // Example: a pitch of 12 lines and last_row 8 give max(11, 9) = 11 rows. The cap of 22 keeps
    // the picture above the question row.
    return std::min<int>(std::max<int>(s.label_pitch_lines - 1, s.last_row + 1),
                         print_question_row - picture_top);
}

int picture_left(const LabelSetup& s) {
    // Centres the label on an 80-column screen: a width of 75 gives 2, so the left bar is at
    // column 1.
    return (80 - s.label_width) / 2;
}

}  // namespace

bool sheet_format_defined(const LabelSetup& s) {
    // 99 is accepted for labels down alongside 1-25, and send_row treats it as a sheet with no
    // end. With more than one label across, the pitch must be at least the label width so labels
    // do not overlap.
    bool down_ok = (s.labels_down >= 1 && s.labels_down <= 25) || s.labels_down == 99;
    return s.labels_across >= 1 && s.labels_across <= 9 && down_ok && s.label_pitch_lines >= 6 &&
           s.label_pitch_lines <= 22 && s.label_width >= 10 && s.label_width <= 75 &&
           (s.labels_across == 1 || s.label_pitch_cols >= s.label_width) && s.first_row >= 0 &&
           s.last_row >= s.first_row && s.last_row < s.label_pitch_lines && s.first_col >= 0 &&
           s.last_col >= s.first_col && s.first_col < s.label_width && s.left_offset >= 0 &&
           s.left_offset <= 80;
}

void say_sheet_format_missing(Ui& ui) {
    Screen& s = ui.screen;
    s.hide_cursor();
    s.clear_screen(s.normal());
    show_centred_and_wait(ui,
                          "Define the labels sheet format first (F8).  Press a key to continue.",
                          12, s.intense(), true);
}

void draw_print_screen(Ui& ui, const LabelSetup& setup) {
    Screen& s = ui.screen;
    s.hide_cursor();
    s.clear_screen(s.normal());
    s.put_text("MARQUETO - PRINT LABELS", 0, 28, s.intense());
    const int left = picture_left(setup);
    const int width = setup.label_width;
    for (int r = 0; r < shown_rows(setup); ++r) {
        const int row = picture_top + r;
        s.put_text(std::string(1, side_bar), row, left - 1, s.normal());
        s.put_text(std::string(1, side_bar), row, left + width, s.normal());
        std::string line(static_cast<std::size_t>(width), ' ');
        // Rows outside first_row..last_row show the setup's outside text when its flag is 'Y', cut
        // to the label width; all other rows start blank.
        bool usable = r >= setup.first_row && r <= setup.last_row;
        if (!usable && setup.outside_text_flag == 'Y') {
            const std::string& text = setup.outside_text[static_cast<std::size_t>(r)];
            line.replace(0, std::min(text.size(), line.size()), text.substr(0, line.size()));
        }
        s.put_text(line, row, left, s.reverse());
    }
    // An empty FittedLabel blanks the usable area.
    show_label(ui, setup, {});
}

void show_label(Ui& ui, const LabelSetup& setup, const FittedLabel& label) {
    Screen& s = ui.screen;
    UsableArea area = usable_area_of(setup);
    // The usable area is offset within the picture by its first column and, below, its first row.
    const int left = picture_left(setup) + area.first_col;
    for (int k = 0; k < area.rows; ++k) {
        const int row = picture_top + area.first_row + k;
        // Rows that would reach the question row are not drawn.
        if (row >= print_question_row) break;
        std::string line(static_cast<std::size_t>(area.cols), ' ');
        int n = k - label.v_offset;
        if (n >= 0 && static_cast<std::size_t>(n) < label.lines.size()) {
            const std::string& text = label.lines[static_cast<std::size_t>(n)];
            // h_offset indents the line, and the text is cut at the area width; resize restores
            // that width after the replace.
            auto at = static_cast<std::size_t>(label.h_offset);
            line.replace(at, std::min(text.size(), line.size() - at), text);
            line.resize(static_cast<std::size_t>(area.cols));
        }
        s.put_text(line, row, left, s.intense());
    }
}

void show_question(Ui& ui, std::string_view text) {
    ui.screen.clear_rows(print_question_row, print_question_row, ui.screen.normal());
    ui.screen.put_centred(text, print_question_row, ui.screen.intense());
}

}  // namespace marquet
