#pragma once
// The numeric panels of the defaults: a title, notes, and small digit fields, each with its
// range. Tab and Shift Tab check the field and move (wrapping around), F10 checks it and
// finishes, a value out of range keeps the cursor in its field, Esc leaves without storing.
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace kalmir {

struct Editor;

struct PanelText {
    int row;
    int col;
    std::string_view text;
};

struct NumericField {
    std::string_view label;  // shown right-aligned before the value
    int row;
    int width;  // digits
    int least;
    int most;
};

struct NumericPanel {
    std::string_view title;
    std::span<const NumericField> fields;
    std::span<const PanelText> notes;
    // Draws what the values decide (the lines left for text); may be empty.
    std::function<void(Editor&, std::span<const int>)> show_derived;
    // Whether F10 may finish with these values; may be empty (always).
    std::function<bool(std::span<const int>)> acceptable;
};

// The column where the values of a numeric panel begin (their labels end two before).
inline constexpr int numeric_value_col = 62;

// Runs the panel on `values` (one per field, changed in place as they are typed); true when
// F10 finished it, false after Esc.
bool run_numeric_panel(Editor& ed, const NumericPanel& panel, std::vector<int>& values);

}  // namespace kalmir
