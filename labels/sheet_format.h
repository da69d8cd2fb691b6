#pragma once
// LABELS SHEET FORMAT DEFINITION (menu key F8): the labels across and down, the label
// pitch and width, the usable area of a label and the text outside it.
#include <functional>
#include <string_view>

#include "labels/label_setup.h"
#include "labels/ui.h"
#include "platform/printer.h"

namespace marquet {

// The label pitch and width the usable area was last defined for; when either changes,
// the usable rows or columns start again from the whole label.
struct UsableAreaBasis {
    int pitch_lines = 0;
    int width = 0;
    static UsableAreaBasis of(const LabelSetup& s) { return {s.label_pitch_lines, s.label_width}; }
};

void define_sheet_format(Ui& ui, platform::Printer& printer, LabelSetup& setup,
                         UsableAreaBasis& basis);

// --- shared by the steps of the dialog ---

// An answer to a number question: a value that passed the check, Esc, or the "?" that
// asks for the measuring sheet.
struct NumberAnswer {
    enum Kind { value, escape, measure } kind = escape;
    int number = 0;
};

struct NumberQuestion {
    int row = 0;  // where the field stands
    int col = 0;
    int digits = 2;
    int shown = 0;  // the value the field starts with; 0 shows an empty field
    std::function<bool(int)> accept;
    bool measuring = false;  // "?" asks for the measuring sheet
};

// Asks until an entry is accepted (the bell sounds for each refused one).
NumberAnswer ask_number(Ui& ui, const NumberQuestion& question);

// Clears the screen and shows the title and the Esc line of the dialog.
void show_sheet_format_frame(Ui& ui);

// Step 6 and step 7: false when the user left with Esc.
bool define_usable_area(Ui& ui, LabelSetup& setup, UsableAreaBasis& basis);
void define_outside_text(Ui& ui, LabelSetup& setup);

}  // namespace marquet
