#pragma once
// A form of entry fields filled in one after another: Tab and Enter go to the next field,
// Shift Tab to the previous one (both wrap around), F10 accepts the form, Esc gives it up.
#include <span>
#include <string>
#include <vector>

#include "labels/field_editor.h"
#include "labels/ui.h"

namespace marquet {

struct FormField {
    int row = 0;
    int col = 0;
    int width = 1;
    std::string text;
};

// Shows every field, then edits them; true for F10 (the texts are in the fields, trailing
// spaces removed), false for Esc.
bool edit_form(Ui& ui, std::vector<FormField>& fields, std::span<const CharRange> allowed);

}  // namespace marquet
