// Forms of entry fields edited one after another.
#include "labels/form.h"

namespace marquet {
namespace {

// Tab and Shift Tab are exit keys here, so enter_field returns on them and the form can move
// between fields.
constexpr KeyCode form_exit_keys[] = {key::f10, key::enter, key::esc, key::tab, key::shift_tab};

void show_field(Screen& s, const FormField& f) {
    std::string shown = f.text.substr(0, static_cast<std::size_t>(f.width));
    shown.resize(static_cast<std::size_t>(f.width), ' ');
    s.put_text(shown, f.row, f.col, s.reverse());
}

}  // namespace

bool edit_form(Ui& ui, std::vector<FormField>& fields, std::span<const CharRange> allowed) {
    // An empty form is given up at once, as if Esc had been pressed.
    if (fields.empty()) return false;
    for (const auto& f : fields)
        show_field(ui.screen, f);
    std::size_t at = 0;
    for (;;) {
        FormField& f = fields[at];
        FieldLayout layout;
        layout.row = f.row;
        layout.col = f.col;
        layout.width = f.width;
        layout.attr = ui.screen.reverse();
        layout.allowed = allowed;
        layout.exit_keys = form_exit_keys;
        int exit = enter_field(ui, layout, f.text, f.text);
        show_field(ui.screen, f);
        if (exit == key::esc || exit == key::f10) {
            ui.screen.hide_cursor();
            return exit == key::f10;
        }
        // Shift Tab steps back, adding size - 1 so the index never goes below zero (from field 0
        // of 3 it goes to 2); Enter and Tab step forward and wrap past the last field.
        at = exit == key::shift_tab ? (at + fields.size() - 1) % fields.size()
                                    : (at + 1) % fields.size();
    }
}

}  // namespace marquet
