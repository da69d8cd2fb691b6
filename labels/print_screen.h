#pragma once
// The print screen: the title, a picture of one label (its outside text, the usable area
// and the label being printed in it) and the question row below it.
#include <string_view>

#include "labels/label_rows.h"
#include "labels/label_setup.h"
#include "labels/ui.h"

namespace marquet {

inline constexpr int print_question_row = 24;
inline constexpr std::string_view print_question =
    "Print label? Press Y/N or X=>Y and don't ask (or Esc)";

// Whether the sheet format has been defined well enough to print (F8 has been through).
bool sheet_format_defined(const LabelSetup& setup);
// Says that the sheet format must be defined first and waits for a key.
void say_sheet_format_missing(Ui& ui);

void draw_print_screen(Ui& ui, const LabelSetup& setup);
// The label in the usable area of the picture, at its offsets.
void show_label(Ui& ui, const LabelSetup& setup, const FittedLabel& label);
// A text centred in the question row (the row cleared first).
void show_question(Ui& ui, std::string_view text);

}  // namespace marquet
