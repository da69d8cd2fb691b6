#pragma once
// The Record Selection dialog: all records, a simple search (values filled in for some
// fields) or a complex search (a formula typed in).
#include <optional>
#include <string>
#include <vector>

#include "foliark/database_schema.h"
#include "labels/formula.h"
#include "labels/label_setup.h"
#include "labels/record_scan.h"
#include "labels/ui.h"

namespace marquet {

struct Selection {
    SelectionMode mode = SelectionMode::all;
    CompiledFormula formula;
};

// The formula of a simple search from the fields filled in (name and entry, in field
// order); empty when no entry holds anything.
std::string simple_search_formula(const std::vector<std::pair<std::string, std::string>>& entries);

// Sets the setup's selection mode and its formula text or simple fields; nullopt for Esc,
// an empty formula or an empty form.
std::optional<Selection> choose_selection(Ui& ui, const DatabaseSchema& schema, LabelSetup& setup);

}  // namespace marquet
