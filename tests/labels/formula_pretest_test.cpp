// The tests on index prefixes: they never reject a record the full formula selects, and
// they do reject what two characters can decide.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "labels/formula.h"
#include "labels/formula_eval.h"
#include "labels/formula_pretest.h"

namespace marquet {
namespace {

const std::vector<std::string> names = {"LASTNAME", "CITY", "AMOUNT#", "INIT"};
const std::vector<int> lengths = {10, 8, 6, 1};

// A record and what its index entry knows of it.
struct Record : FieldValues, FieldPrefixes {
    std::vector<std::string> values;  // padded to the field lengths
    explicit Record(std::vector<std::string> v) : values(std::move(v)) {
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i].resize(static_cast<std::size_t>(lengths[i]), ' ');
    }
    std::string_view value_of(int field) const override {
        return values.at(static_cast<std::size_t>(field));
    }
    FieldPrefix prefix_of(int field) const override {
        auto i = static_cast<std::size_t>(field);
        std::string_view v = values.at(i);
        return {v.substr(0, std::min<std::size_t>(2, v.size())), lengths[i]};
    }
};

struct Verdicts {
    bool full;
    bool index;
    bool key;
};

Verdicts verdicts(std::string_view formula, const Record& r) {
    CompiledFormula f = compile_formula(formula, names);
    EXPECT_TRUE(f.ok()) << formula;
    auto key = key_test_of(f);
    return {formula_matches(f, r), index_test_passes(f, r),
            !key || key->passes(r.prefix_of(key->field))};
}

TEST(FormulaPretest, DecidesWhatTwoCharactersDecide) {
    Record smythe({"SMYTHE", "BOSTON", "1234", "J"});
    struct Case {
        const char* formula;
        bool index;  // the index test's verdict on SMYTHE / BOSTON / 1234 / J
    } cases[] = {
        {"LASTNAME=\"JO\"", false},
        {"LASTNAME=\"JONES\"", false},
        {"LASTNAME=\"SMITH\"", true},  // SM matches: the record must be read
        {"LASTNAME=\"S\"", true},
        {"LASTNAME<\"T\"", true},
        {"LASTNAME>\"T\"", false},
        {"LASTNAME!=\"JONES\"", true},
        {"LASTNAME!=\"SM\"", false},    // the whole constant is decided
        {"LASTNAME!=\"SMITH\"", true},  // SMYTHE is not SMITH
        {"AMOUNT# > 500", true},        // 12 is not all of 1234
        {"LASTNAME!=\"~TON\"", true},   // "~" and "?" tests are left to the record
        {"LASTNAME=\"?SMITH\"", true},
        {"INIT=\"K\"", false},                // a one-character field is known whole
        {"INIT=\"J\" & CITY=\"DE\"", false},  // either side of "&" rules it out
        {"INIT=\"K\" | CITY=\"BO\"", true},
        {"INIT=\"K\" | CITY=\"DE\"", false},
        {"\"DE\" = CITY", false},
        {"(LASTNAME=\"SM\") = \"0\"", false},
    };
    for (const auto& c : cases) {
        Verdicts v = verdicts(c.formula, smythe);
        EXPECT_EQ(v.index, c.index) << c.formula;
        if (v.full) {
            EXPECT_TRUE(v.index && v.key) << c.formula;
        }
    }
}

TEST(FormulaPretest, KeyTestIsAConditionOfTheWholeFormula) {
    struct Case {
        const char* formula;
        int field;  // -1: no key test
        const char* constant;
    } cases[] = {
        {"LASTNAME=\"SMITH\"", 0, "SMITH"},
        {"LASTNAME=\"SMITH\" & CITY=\"BO\"", 1, "BO"},  // the last one wins
        {"(CITY=\"BO\" & LASTNAME=\"SMITH\") & AMOUNT#>1", 0, "SMITH"},
        {"LASTNAME=\"SMITH\" | CITY=\"BO\"", -1, ""},
        {"LASTNAME=\"~TON\"", -1, ""},
        {"LASTNAME=\"?SMITH\"", -1, ""},
        {"LASTNAME!=\"SMITH\"", -1, ""},
        {"AMOUNT#=\"12\"", -1, ""},             // compared as numbers
        {"(LASTNAME=\"SM\") = \"0\"", -1, ""},  // not a condition of the whole
        {"\"SMITH\"=LASTNAME", -1, ""},
    };
    for (const auto& c : cases) {
        auto key = key_test_of(compile_formula(c.formula, names));
        EXPECT_EQ(key ? key->field : -1, c.field) << c.formula;
        if (key) {
            EXPECT_EQ(key->constant, c.constant) << c.formula;
        }
    }
    KeyTest t{0, "S_ITH"};
    EXPECT_TRUE(t.passes({"SZ", 10}));
    EXPECT_TRUE(t.passes({"_X", 10}));  // a "_" in the data matches anything
    EXPECT_FALSE(t.passes({"TM", 10}));
    EXPECT_TRUE((KeyTest{0, "sm"}.passes({"Sm", 10})));
}

// Random formulas over random records: whenever the full formula selects a record, the
// index test and the key test pass it.
TEST(FormulaPretest, NeverRejectsASelectedRecord) {
    std::mt19937 rng(7);
    auto pick = [&rng](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
    };
    const std::vector<std::string> lasts = {"SMITH", "SMYTHE", "SM",      "JONES", "_MITH", "smith",
                                            "S",     "",       "SCHMIDT", "1",     "10"};
    const std::vector<std::string> cities = {"BOSTON", "TONAWANDA", "DENVER", "BO", "", "~TO"};
    const std::vector<std::string> amounts = {"1234", "500", "-5", "12", "", "9.5", "1E3"};
    const std::vector<std::string> inits = {"J", "K", "", "1", "_"};
    const std::vector<std::string> constants = {
        "\"SMITH\"", "\"SM\"", "\"S\"",  "\"\"",   "\"~TON\"", "\"?SMITH\"", "\"_M\"",
        "\"BO\"",    "500",    "\"12\"", "1",      "0",        "\"1\"",      "\"J\"",
        "\"smi\"",   "-5",     "\"~\"",  "\"B_\"", "1E2",      "\"?\""};
    const std::vector<std::string> fields = {"LASTNAME", "CITY", "AMOUNT#", "INIT"};
    const std::vector<std::string> comparisons = {"=", "!=", "<", ">", "<=", ">="};
    const std::vector<std::string> joins = {"&", "|", "=", "!=", "+", "-", "*", ">"};
    std::function<std::string(int)> formula = [&](int depth) -> std::string {
        int kind = std::uniform_int_distribution<int>(0, depth > 2 ? 1 : 3)(rng);
        if (kind == 0) return pick(fields) + pick(comparisons) + pick(constants);
        if (kind == 1) return pick(constants) + pick(comparisons) + pick(fields);
        if (kind == 2) return "(" + formula(depth + 1) + ")" + pick(joins) + formula(depth + 1);
        return pick(fields) + pick(joins) + "(" + formula(depth + 1) + ")";
    };
    int selected = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string f = formula(0);
        CompiledFormula compiled = compile_formula(f, names);
        ASSERT_TRUE(compiled.ok()) << f;
        auto key = key_test_of(compiled);
        for (int j = 0; j < 4; ++j) {
            Record r({pick(lasts), pick(cities), pick(amounts), pick(inits)});
            if (!formula_matches(compiled, r)) continue;
            ++selected;
            ASSERT_TRUE(index_test_passes(compiled, r))
                << f << " on " << r.values[0] << "/" << r.values[1] << "/" << r.values[2];
            if (key) {
                ASSERT_TRUE(key->passes(r.prefix_of(key->field))) << f;
            }
        }
    }
    EXPECT_GT(selected, 5000);
}

}  // namespace
}  // namespace marquet
