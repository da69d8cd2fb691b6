#pragma once
// Choosing the fields that go on the label: marking database fields with an x, or naming
// the fields of a comma-delimited file after its first record.
#include <string>
#include <vector>

#include "foliark/database_schema.h"
#include "labels/label_setup.h"
#include "labels/ui.h"

namespace marquet {

// At most this many fields are offered (two columns down the screen).
inline constexpr std::size_t offered_field_count = 42;

// The used fields from the chosen field numbers and names, in the order given: a field
// that was used before under the same number and name keeps its place in the layout.
std::vector<UsedField> used_fields_from(const std::vector<UsedField>& before,
                                        const std::vector<std::pair<int, std::string>>& chosen);

// "Place an x beside the fields ...": false for Esc (the used fields as they were).
bool choose_fields_database(Ui& ui, const DatabaseSchema& schema, LabelSetup& setup);

// "Enter field names ...": the fields of the first record, each used field named by the
// user. False for Esc.
bool name_comma_fields(Ui& ui, const std::vector<std::string>& first_record, LabelSetup& setup);

}  // namespace marquet
