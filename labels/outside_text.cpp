// The text outside the usable area (step 7 of the sheet format): fixed lines printed in
// the rows of each label that hold no label data.
#include <algorithm>
#include <vector>

#include "labels/field_editor.h"
#include "labels/questions.h"
#include "labels/sheet_format.h"
#include "labels/sheet_pictures.h"

namespace marquet {
namespace {

constexpr KeyCode outside_exit_keys[] = {key::f10, key::enter, key::esc, key::down, key::up};

// The printed rows of a label (all but the last line of its pitch) outside the usable rows.
std::vector<int> outside_rows(const LabelSetup& s) {
    std::vector<int> rows;
    for (int r = 0; r <= s.label_pitch_lines - 2; ++r) {
        if (r < s.first_row || r > s.last_row) rows.push_back(r);
    }
    return rows;
}

void edit_outside_rows(Ui& ui, LabelSetup& s) {
    Screen& scr = ui.screen;
    std::size_t width = static_cast<std::size_t>(s.label_width);
    for (auto& line : s.outside_text) {
        if (line.size() > width) line.resize(width);
    }
    OutsidePicture picture{s.label_pitch_lines - 1, s.label_width};
    scr.hide_cursor();
    scr.clear_rows(1, 24, scr.normal());
    draw_outside_picture(scr, picture, s);
    // One line of help below the picture, whose bottom may reach row 23.
    scr.put_centred("Outside text:  Enter/Down=next row  Up=previous row  F10=done  Esc=exit", 24,
                    scr.intense());
    std::vector<int> rows = outside_rows(s);
    if (rows.empty()) return;
    FieldLayout layout;
    layout.col = picture.left() + 1;
    layout.width = s.label_width;
    layout.attr = scr.reverse();
    layout.allowed = allowed::text;
    layout.exit_keys = outside_exit_keys;
    std::size_t at = 0;
    for (;;) {
        int row = rows[at];
        std::string& line = s.outside_text[static_cast<std::size_t>(row)];
        layout.row = picture.row_of(row);
        std::string text;
        int exit = enter_field(ui, layout, line, text);
        if (exit == key::esc) return;
        line = text;
        std::string shown = line;
        shown.resize(width, ' ');
        scr.put_text(shown, layout.row, layout.col, scr.normal());
        if (exit == key::f10) {
            s.outside_text_flag = 'Y';
            return;
        }
        if (exit == key::up)
            at = (at + rows.size() - 1) % rows.size();
        else
            at = (at + 1) % rows.size();
    }
}

}  // namespace

void define_outside_text(Ui& ui, LabelSetup& s) {
    if (s.label_pitch_lines - s.last_row + s.first_row <= 2) return;
    Screen& scr = ui.screen;
    show_sheet_format_frame(ui);
    int answer =
        ask_choice(ui, "Do you want to place any text in the area not available for labels?",
                   "Answer Y or N: ", s.outside_text_flag, "NnYy", 11, 6, scr.normal());
    if (answer != 2) {
        s.outside_text_flag = 'N';
        return;
    }
    edit_outside_rows(ui, s);
    scr.hide_cursor();
}

}  // namespace marquet
