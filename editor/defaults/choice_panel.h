#pragma once
// The choice panels of the defaults: a title, notes, and fields that each show one of a
// few texts. Tab and Shift Tab move between the fields (wrapping around), Up and Down step
// the choice forward and backward (wrapping around), F10 stores every field, Esc nothing.
#include <span>
#include <string_view>

#include "editor/config/defaults_record.h"
#include "editor/defaults/numeric_panel.h"

namespace kalmir {

struct Editor;

struct ChoiceField {
    std::string_view label;
    int row;
    dflt::Field field;                        // one byte: the number of the choice
    std::span<const std::string_view> texts;  // by stored value
    std::string_view key_name = {};           // shown at the left of the line, if any
};

struct ChoicePanel {
    std::string_view title;
    std::span<const ChoiceField> fields;
    std::span<const PanelText> notes;
    int line_col;    // where each field's line begins
    int line_width;  // the label is right-aligned in it; the choice follows
};

// Runs the panel on the defaults record; true when F10 stored the fields.
bool run_choice_panel(Editor& ed, const ChoicePanel& panel);

}  // namespace kalmir
