// The Record Selection dialog and the simple and complex searches.
#include "labels/selection_dialog.h"

#include <algorithm>

#include "labels/field_editor.h"
#include "labels/form.h"
#include "labels/pickers.h"
#include "labels/questions.h"

namespace marquet {
namespace {

// At most 70 field names are shown on the complex-search screen.
constexpr std::size_t listed_names = 70;
// Holds 42 fields, two per row, on rows 2 to 22.
constexpr std::size_t simple_form_fields = 42;
constexpr int formula_row = 21;
constexpr int message_row = 23;

// Clears the message row before and after the message, so the next try starts on an empty row. The
// wait sounds the bell and takes one key.
void show_refusal(Ui& ui, FormulaError error) {
    ui.screen.hide_cursor();
    ui.screen.clear_rows(message_row, message_row, ui.screen.normal());
    show_centred_and_wait(ui, formula_error_message(error), message_row, ui.screen.intense(), true);
    ui.screen.clear_rows(message_row, message_row, ui.screen.normal());
}

// The field names in the list picker's grid, for reading only.
void show_field_names(Screen& s, const std::vector<std::string>& names) {
    // With no names, neither the box nor the grid is drawn.
    std::size_t count = std::min(names.size(), listed_names);
    if (count == 0) return;
    constexpr int width = static_cast<int>(setup_limits::field_name);
    ListGrid grid = list_grid_layout(static_cast<int>(count), width, 5);
    // The box lies one row and one column outside the grid on every side, so the names sit inside
    // it.
    s.draw_box(grid.top - 1, grid.left - 1, grid.top + grid.rows,
               grid.left + grid.columns * grid.cell, single_box, s.normal());
    for (std::size_t i = 0; i < count; ++i) {
        int n = static_cast<int>(i);
        s.put_text(names[i], grid.row_of(n), grid.col_of(n), s.normal());
    }
}

std::optional<Selection> complex_search(Ui& ui, const DatabaseSchema& schema, LabelSetup& setup) {
    Screen& s = ui.screen;
    s.hide_cursor();
    s.clear_screen(s.normal());
    show_field_names(s, schema.field_names);
    s.put_text("Enter your search in the field above - Press F10 when done.", 24, 10, s.normal());
    FieldLayout field;
    field.row = formula_row;
    field.col = 0;
    field.width = static_cast<int>(setup_limits::complex_formula);
    field.attr = s.reverse();
    field.allowed = allowed::text;
    // Editing starts from the formula the setup last kept, and the text stays in place when the
    // compiler refuses it.
    std::string text = setup.complex_formula;
    for (;;) {
        // Esc, or a formula that is blank after trimming, leaves the setup as it was.
        if (enter_field(ui, field, text, text) == key::esc) return std::nullopt;
        text = trim(text);
        if (text.empty()) return std::nullopt;
        // The typed text is compiled inside parentheses but stored without them. When the compiler
        // refuses it, its error is shown and the field is entered again.
        CompiledFormula f = compile_formula("(" + text + ")", schema.field_names);
        if (!f.ok()) {
            show_refusal(ui, f.error);
            continue;
        }
        // The setup is changed only once the formula compiles.
        setup.selection_mode = 'C';
        setup.complex_formula = text;
        return Selection{SelectionMode::complex, std::move(f)};
    }
}

std::optional<Selection> simple_search(Ui& ui, const DatabaseSchema& schema, LabelSetup& setup) {
    Screen& s = ui.screen;
    s.hide_cursor();
    s.clear_screen(s.normal());
    // Fields beyond the 42nd get no place on the form.
    std::size_t count = std::min<std::size_t>(schema.field_names.size(), simple_form_fields);
    std::vector<FormField> form;
    for (std::size_t i = 0; i < count; ++i) {
        // Even field numbers go in the left column (names at 2, entries at 15) and odd ones in the
        // right (45 and 58). A name is right-aligned in 12 places: "NAME" gets 8 spaces in front.
        // A name longer than 12 gets no padding and is shown whole.
        bool left = i % 2 == 0;
        int row = 2 + static_cast<int>(i / 2);
        std::string name = trim(schema.field_names[i]);
        s.put_text(std::string(12 - std::min<std::size_t>(name.size(), 12), ' ') + name, row,
                   left ? 2 : 45, s.normal());
        // An entry is pre-filled with the text saved for the same field number, or left empty.
        auto earlier =
            std::find_if(setup.simple_fields.begin(), setup.simple_fields.end(),
                         [i](const SimpleField& f) { return f.number == static_cast<int>(i); });
        // The entry is as wide as the field, but never wider than the setup's simple-text limit.
        int width =
            std::min<int>(schema.field_lengths[i], static_cast<int>(setup_limits::simple_text));
        form.push_back({row, left ? 15 : 58, width,
                        earlier == setup.simple_fields.end() ? "" : earlier->text});
    }
    s.put_text("Enter the search data in the fields above - Press F10 when done.", 23, 8,
               s.normal());
    s.put_text("Use Tab and Shift Tab to move from field to field", 24, 15, s.normal());
    for (;;) {
        if (!edit_form(ui, form, allowed::text)) return std::nullopt;
        std::vector<std::pair<std::string, std::string>> entries;
        std::vector<SimpleField> filled;
        for (std::size_t i = 0; i < form.size(); ++i) {
            std::string entry = trim(form[i].text);
            // Every form field goes into entries, empty or not, in field order. Only the filled
            // ones are kept, with their field numbers, for the setup.
            entries.emplace_back(schema.field_names[i], entry);
            if (!entry.empty()) filled.push_back({static_cast<std::int16_t>(i), entry});
        }
        std::string formula = simple_search_formula(entries);
        // A form with every entry blank gives no formula and leaves the setup unchanged.
        if (formula.empty()) return std::nullopt;
        CompiledFormula f = compile_formula(formula, schema.field_names);
        if (!f.ok()) {
            show_refusal(ui, f.error);
            continue;
        }
        setup.selection_mode = 'S';
        // The saved simple fields are replaced only after the formula compiles.
        setup.simple_fields = std::move(filled);
        return Selection{SelectionMode::simple, std::move(f)};
    }
}

}  // namespace

// Entries ("NAME", "Smith") and ("CITY", "?Bos") give (NAME="Smith"&CITY=?Bos"). An entry starting
// with ? or ~ gets no opening quote, and every entry gets a closing quote.
std::string simple_search_formula(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string formula;
    for (const auto& [name, text] : entries) {
        std::string entry = trim(text);
        if (entry.empty()) continue;
        // One trailing quote, ? or ~ is taken off before the closing quote is added. An entry that
        // was only that character becomes empty here, yet it still adds its name with "".
        if (entry.back() == '"' || entry.back() == '?' || entry.back() == '~') entry.pop_back();
        if (!formula.empty()) formula += '&';
        formula += trim(name) + "=";
        bool pattern = !entry.empty() && (entry.front() == '?' || entry.front() == '~');
        if (!pattern) formula += '"';
        formula += entry + '"';
    }
    if (formula.empty()) return formula;
    formula = "(" + formula + ")";
    // Every '*' in the whole formula becomes a space, including any in the field names.
    std::replace(formula.begin(), formula.end(), '*', ' ');
    return formula;
}

std::optional<Selection> choose_selection(Ui& ui, const DatabaseSchema& schema, LabelSetup& setup) {
    Screen& s = ui.screen;
    s.hide_cursor();
    s.clear_screen(s.normal());
    s.draw_box(9, 1, 14, 78, single_box, s.normal());
    s.put_text("Record Selection:", 10, 3, s.intense());
    s.put_text("For ALL records     press A    (step through each record in database)", 11, 6,
               s.normal());
    s.put_text("For Simple search   press S    (you  'fill in the blanks')", 12, 6, s.normal());
    s.put_text("For Complex search  press C    (you  type in a formula)", 13, 6, s.normal());
    // The setup's current mode letter is the F10 default. The pairs S, C and A give 1, 2 and 3;
    // Esc gives 0.
    int choice = ask_choice(ui, "Press S, C, or A", "(Esc = exit)", setup.selection_mode, "SsCcAa",
                            17, 32, s.normal());
    switch (choice) {
        case 1:
            return simple_search(ui, schema, setup);
        case 2:
            return complex_search(ui, schema, setup);
        case 3:
            // Selection{} means all records with an empty formula, and only the mode letter is
            // stored.
            setup.selection_mode = 'A';
            return Selection{};
        default:
            return std::nullopt;
    }
}

}  // namespace marquet
