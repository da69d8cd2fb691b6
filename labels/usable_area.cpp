// The usable area of a label (step 6 of the sheet format): the first and last rows and
// columns that may hold label data.
#include <string>

#include "labels/sheet_format.h"
#include "labels/sheet_pictures.h"

namespace marquet {
namespace {

struct AreaQuestion {
    std::string_view prompt;
    int row;
};

constexpr int question_col = 18;
constexpr AreaQuestion first_row_question{
    "Enter the FIRST available row in the label for lb_data: ", 5};
constexpr AreaQuestion last_row_question{"Enter the LAST  available row in the label for lb_data: ",
                                         7};
constexpr AreaQuestion first_col_question{
    "Enter the FIRST available column in the label for lb_data: ", 9};
constexpr AreaQuestion last_col_question{
    "Enter the LAST  available column in the label for lb_data: ", 11};

// Asks one question with the 1-based entry; the accepted entry minus one goes to value.
bool ask_area(Ui& ui, const AreaQuestion& q, int low, int high, std::int16_t& value) {
    ui.screen.put_text(q.prompt, q.row, question_col, ui.screen.normal());
    NumberQuestion nq;
    nq.row = q.row;
    nq.col = question_col + static_cast<int>(q.prompt.size());
    nq.digits = 2;
    nq.shown = value + 1 >= low && value + 1 <= high ? value + 1 : low;
    nq.accept = [low, high](int n) { return n >= low && n <= high; };
    NumberAnswer a = ask_number(ui, nq);
    if (a.kind != NumberAnswer::value) return false;
    value = static_cast<std::int16_t>(a.number - 1);
    return true;
}

// Starts the rows or columns again from the whole label when the label they were chosen
// for has changed size (or they do not fit it).
void reset_changed(LabelSetup& s, UsableAreaBasis& basis) {
    if (s.label_pitch_lines != basis.pitch_lines || s.last_row > s.label_pitch_lines - 1 ||
        s.first_row > s.last_row) {
        s.first_row = 0;
        s.last_row = static_cast<std::int16_t>(s.label_pitch_lines - 2);
    }
    if (s.label_width != basis.width || s.last_col > s.label_width || s.first_col > s.last_col) {
        s.first_col = 0;
        s.last_col = static_cast<std::int16_t>(s.label_width - 1);
    }
    basis = UsableAreaBasis::of(s);
}

}  // namespace

bool define_usable_area(Ui& ui, LabelSetup& s, UsableAreaBasis& basis) {
    reset_changed(s, basis);
    show_sheet_format_frame(ui);
    UsablePicture picture{s.label_pitch_lines, s.label_width};
    draw_usable_picture(ui.screen, picture);
    ui.screen.put_text("Label: " + std::to_string(s.label_pitch_lines) + " lines, " +
                           std::to_string(s.label_width) + " characters across",
                       2, question_col, ui.screen.intense());
    int pitch = s.label_pitch_lines;
    int width = s.label_width;
    // The first row leaves room for the three rows the area needs at least.
    if (!ask_area(ui, first_row_question, 1, pitch - 2, s.first_row)) return false;
    mark_usable_row(ui.screen, picture, s.first_row);
    if (!ask_area(ui, last_row_question, s.first_row + 3, pitch, s.last_row)) return false;
    mark_usable_row(ui.screen, picture, s.last_row);
    if (!ask_area(ui, first_col_question, 1, width - 8, s.first_col)) return false;
    mark_usable_col(ui.screen, picture, s.first_col);
    if (!ask_area(ui, last_col_question, s.first_col + 10, width + 1, s.last_col)) return false;
    mark_usable_col(ui.screen, picture, s.last_col);
    return true;
}

}  // namespace marquet
