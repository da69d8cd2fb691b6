// The numeric panels: drawing, and the fields edited one after the other.
#include "editor/defaults/numeric_panel.h"

#include <string>

#include "editor/defaults/defaults_messages.h"
#include "editor/keys/field_editor.h"
#include "editor/screen/screen.h"
#include "editor/screen/screen_output.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

constexpr int title_row = 2;

// A typed number: blanks before it skipped; nothing when empty or not all digits.
std::optional<int> read_number(std::string_view text) {
    // Leading blanks are skipped. Trailing blanks or an empty field make the text invalid. The
    // value > 9999 check before each digit keeps int from overflowing: "12345" is read, but
    // "123456" is refused.
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) return std::nullopt;
    int value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9' || value > 9999) return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

void draw_value(Editor& ed, const NumericField& f, std::string text) {
    // Padding to the field width lets a shorter value clear the digits of a longer one.
    text.resize(static_cast<std::size_t>(f.width), ' ');
    put_text(ed, f.row, numeric_value_col, text, ed.screen.field_attr);
}

void draw_panel(Editor& ed, const NumericPanel& panel, std::span<const int> values) {
    const std::uint8_t attr = ed.screen.text_attr;
    clear_text_window(ed, attr);
    const int title_col = (80 - static_cast<int>(panel.title.size())) / 2;
    put_text(ed, title_row, title_col, panel.title, derive_attribute(attr, AttrCode::bright));
    for (const PanelText& n : panel.notes)
        put_text(ed, n.row, n.col, n.text, attr);
    for (std::size_t i = 0; i < panel.fields.size(); ++i) {
        const NumericField& f = panel.fields[i];
        put_text(ed, f.row, numeric_value_col - 2 - static_cast<int>(f.label.size()), f.label,
                 attr);
        draw_value(ed, f, std::to_string(values[i]));
    }
    if (panel.show_derived) panel.show_derived(ed, values);
    show_message(ed, defaults_message::numeric_keys);
}

}  // namespace

bool run_numeric_panel(Editor& ed, const NumericPanel& panel, std::vector<int>& values) {
    draw_panel(ed, panel, values);
    const int count = static_cast<int>(panel.fields.size());
    int active = 0;
    // Editing starts on the first field, with its value as the text.
    std::string text = std::to_string(values[0]);
    for (;;) {
        const NumericField& f = panel.fields[static_cast<std::size_t>(active)];
        FieldLayout layout;
        layout.row = f.row;
        layout.col = numeric_value_col;
        layout.width = f.width;
        layout.mode = FieldMode::panel;
        const FieldOutcome out = edit_field(ed, layout, text);
        if (out.result == FieldResult::escape) return false;
        const auto value = read_number(text);
        // An invalid or out-of-range entry beeps and re-edits the same field with the typed text.
        // values is left unchanged.
        if (!value || *value < f.least || *value > f.most) {
            ed.sys.console.beep();
            continue;  // the cursor stays in the field
        }
        // values changes in place as fields are left, even if Esc later ends the panel. Callers
        // store the values only when the panel returns true.
        values[static_cast<std::size_t>(active)] = *value;
        draw_value(ed, f, std::to_string(*value));
        if (panel.show_derived) panel.show_derived(ed, values);
        if (out.result == FieldResult::accepted) {
            // F10 with values that fail the acceptable check beeps and stays on the current field.
            if (!panel.acceptable || panel.acceptable(values)) return true;
            ed.sys.console.beep();
            continue;
        }
        // Previous wraps around: with 3 fields, it goes from 0 to 2.
        active = out.result == FieldResult::previous ? (active + count - 1) % count
                                                     : (active + 1) % count;
        text = std::to_string(values[static_cast<std::size_t>(active)]);
    }
}

}  // namespace kalmir
