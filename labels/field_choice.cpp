// The two field choice dialogs: x beside database fields, names for comma fields.
#include "labels/field_choice.h"

#include <algorithm>

#include "labels/form.h"
#include "labels/questions.h"

namespace marquet {
namespace {

constexpr std::string_view tab_hint = "(Use the Tab or Shift Tab key to move from field to field)";

// Two fields share each row from row 2, so indices 0 and 1 are on row 2 and indices 2 and 3 on row
// 3.
int row_of(std::size_t i) {
    return 2 + static_cast<int>(i / 2);
}

// The first used field with that number, or nullptr when there is none.
const UsedField* find_used(const std::vector<UsedField>& used, int number) {
    auto it = std::find_if(used.begin(), used.end(),
                           [number](const UsedField& f) { return f.number == number; });
    return it == used.end() ? nullptr : &*it;
}

}  // namespace

// Builds the list in the order of chosen; a field whose number and name both match an old entry
// keeps that entry whole, with its place, and any other field starts unplaced at -1, -1.
std::vector<UsedField> used_fields_from(const std::vector<UsedField>& before,
                                        const std::vector<std::pair<int, std::string>>& chosen) {
    std::vector<UsedField> out;
    for (const auto& [number, name] : chosen) {
        UsedField f{static_cast<std::int16_t>(number), -1, -1, name};
        if (const UsedField* old = find_used(before, number); old && old->name == name) f = *old;
        out.push_back(f);
    }
    return out;
}

bool choose_fields_database(Ui& ui, const DatabaseSchema& schema, LabelSetup& setup) {
    Screen& s = ui.screen;
    s.hide_cursor();
    s.clear_screen(s.normal());
    // At most offered_field_count fields are offered, two to a row.
    std::size_t count = std::min<std::size_t>(schema.field_names.size(), offered_field_count);
    std::vector<FormField> marks;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& name = schema.field_names[i];
        int col = i % 2 == 0 ? 10 : 51;
        s.put_text(name, row_of(i), col, s.normal());
        const UsedField* used = find_used(setup.used_fields, static_cast<int>(i));
        // A field is marked x only if the used field with that number still has the same name, so
        // a field renamed in the database shows up unmarked.
        marks.push_back({row_of(i), col - 2, 1, used && used->name == name ? "x" : ""});
    }
    s.put_centred("Place an x beside the fields you will use in your label.  Press F10 when done.",
                  23, s.intense());
    s.put_centred(tab_hint, 24, s.normal());
    // A cancelled form returns false and leaves used_fields unchanged.
    if (!edit_form(ui, marks, allowed::printable)) return false;
    std::vector<std::pair<int, std::string>> chosen;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        // Any mark that is not blank selects the field, not only x.
        if (!trim(marks[i].text).empty())
            chosen.emplace_back(static_cast<int>(i), schema.field_names[i]);
    }
    setup.used_fields = used_fields_from(setup.used_fields, chosen);
    return true;
}

bool name_comma_fields(Ui& ui, const std::vector<std::string>& first_record, LabelSetup& setup) {
    Screen& s = ui.screen;
    s.hide_cursor();
    s.clear_screen(s.normal());
    std::size_t count = std::min(first_record.size(), offered_field_count);
    std::vector<FormField> names;
    for (std::size_t i = 0; i < count; ++i) {
        bool left = i % 2 == 0;
        int value_col = left ? 16 : 57;
        // A left-column value gets 25 characters (41 - 16) and a right-column value 23 (80 - 57).
        std::size_t room = static_cast<std::size_t>(left ? 41 - value_col : 80 - value_col);
        s.put_text(first_record[i].substr(0, room), row_of(i), value_col, s.normal());
        const UsedField* used = find_used(setup.used_fields, static_cast<int>(i));
        names.push_back({row_of(i), left ? 3 : 44, static_cast<int>(setup_limits::field_name),
                         used ? used->name : ""});
    }
    s.put_centred("Enter field names for fields you will use in your label.  Press F10 when done.",
                  23, s.intense());
    s.put_centred(tab_hint, 24, s.normal());
    if (!edit_form(ui, names, allowed::printable)) return false;
    std::vector<std::pair<int, std::string>> chosen;
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string name = trim(names[i].text);
        if (!name.empty()) chosen.emplace_back(static_cast<int>(i), name);
    }
    // A named field keeps its place when only its name changed.
    std::vector<UsedField> before = setup.used_fields;
    // Renaming inside the copy makes the name comparison in used_fields_from match, while a field
    // whose name was cleared drops out because it is not in chosen.
    for (auto& f : before) {
        for (const auto& [number, name] : chosen)
            if (f.number == number) f.name = name;
    }
    setup.used_fields = used_fields_from(before, chosen);
    return true;
}

}  // namespace marquet
