#pragma once
// The cheap tests a record's index entry passes before the record is read: the key test
// (one field compared with the first characters of a constant) and the index test (the
// whole formula with each field known only by its first two characters). Both only ever
// reject a record that the full formula would reject too: a comparison that the two
// characters cannot decide counts as possibly true.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "labels/formula.h"

namespace marquet {

// What the index knows of a field: its first characters (two, or the whole field when it
// is shorter) and its length.
struct FieldPrefix {
    std::string_view chars;
    int length = 0;
};

class FieldPrefixes {
  public:
    virtual ~FieldPrefixes() = default;
    virtual FieldPrefix prefix_of(int field) const = 0;
};

// A field compared with "=" to a text constant as one of the conditions the whole formula
// needs ("&" only, no "|"); the last such comparison in the formula.
struct KeyTest {
    int field = -1;
    std::string constant;

    // False only when the field's first characters rule the comparison out.
    bool passes(const FieldPrefix& prefix) const;
};

std::optional<KeyTest> key_test_of(const CompiledFormula& formula);

// False only when the formula is false whatever the rest of each field holds.
bool index_test_passes(const CompiledFormula& formula, const FieldPrefixes& fields);

}  // namespace marquet
