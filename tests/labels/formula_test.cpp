// The selection formula language: tokens and precedence, evaluation of each operator on
// texts and numbers, the "~" and "?" matches, and formulas that are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "labels/formula.h"
#include "labels/formula_eval.h"

namespace marquet {
namespace {

const std::vector<std::string> names = {"LASTNAME", "FIRSTNAME",    "CITY", "AMOUNT#",
                                        "ZIP_CODE", "FIRSTNAME_LO", "A",    "SHORT NAME #"};

// The postfix form as text: fields "[n", constants "'text", operators their character.
std::string postfix_of(std::string_view formula) {
    // On failure the text is "error" and the error's number, so a wrong error shows in the
    // comparison.
    CompiledFormula f = compile_formula(formula, names);
    if (!f.ok()) return "error " + std::to_string(static_cast<int>(f.error));
    std::string out;
    for (const auto& t : f.postfix) {
        if (!out.empty()) out += ' ';
        switch (t.kind) {
            case FormulaToken::Kind::field:
                // A field whose name ends in "#" compiles as numeric: AMOUNT# is "[3#" and SHORT
                // NAME # is "[7#".
                out += "[" + std::to_string(t.field) + (t.numeric ? "#" : "");
                break;
            case FormulaToken::Kind::constant:
                out += "'" + t.text;
                break;
            case FormulaToken::Kind::op:
                // "!=", "<=" and ">=" each compile to one operator character, shown as "!", "{"
                // and "}".
                out += static_cast<char>(t.op);
                break;
        }
    }
    return out;
}

// The cases show "&" binding tighter than "|", "^" over "*" over "+", and arithmetic before
// comparison: "AMOUNT# > 100 + 5" applies "+" first. A bare word that names no field, such as
// NOFIELD, becomes a constant. A word that extends a field name resolves to that field:
// FIRSTNAME_LONGER is field 5.
TEST(FormulaCompile, TokensAndPrecedence) {
    struct Case {
        const char* formula;
        const char* postfix;
    } cases[] = {
        {"LASTNAME = \"SMITH\"", "[0 'SMITH ="},
        {"lastname=\"smith\"", "[0 'smith ="},  // names in any case
        {"LASTNAME=\"A\"|CITY=\"B\"&ZIP_CODE=\"C\"", "[0 'A = [2 'B = [4 'C = & |"},
        {"(LASTNAME=\"A\"|CITY=\"B\")&ZIP_CODE=\"C\"", "[0 'A = [2 'B = | [4 'C = &"},
        {"1+2*3^2", "'1 '2 '3 '2 ^ * +"},
        {"10-4-3", "'10 '4 - '3 -"},  // equal precedence groups to the left
        {"AMOUNT# > 100 + 5", "[3# '100 '5 + >"},
        {"-5 < AMOUNT#", "'-5 [3# <"},  // a sign where a value belongs is part of it
        {"AMOUNT#*-2", "[3# '-2 *"},
        {"CITY != \"X\"", "[2 'X !"},
        {"CITY <= \"X\" & CITY >= \"Y\"", "[2 'X { [2 'Y } &"},
        {"CITY < \"X\" | CITY > \"Y\"", "[2 'X < [2 'Y > |"},
        {"LASTNAME=\"?SMITH\"", "[0 '?SMITH ="},
        {"LASTNAME=?SMITH\"", "[0 '?SMITH ="},  // as the simple form writes it
        {"LASTNAME=?SMITH", "[0 '?SMITH ="},
        {"LASTNAME?\"SMITH\"", "[0 '?SMITH ="},  // short for the line above
        {"name?\"smith\"", "'name?\"smith\""},   // not a field: all one constant
        {"CITY=~TON~", "[2 '~TON ="},
        {"CITY=~\"TON\"", "[2 '~TON ="},
        {"LASTNAME='O'NEIL ", "[0 'O'NEIL ="},
        {"CITY = NEW YORK", "[2 'NEW YORK ="},
        {"@TODAY(1,2) = CITY", "'not implemented [2 ="},
        {"[city]=\"X\"", "[2 'X ="},
        {"NOFIELD = \"X\"", "'NOFIELD 'X ="},
        {"ZIP_CODE = 02101", "[4 '02101 ="},
        {"FIRSTNAME_LONGER = \"X\"", "[5 'X ="},  // compared over 12 characters
        {"FIRSTNAME = \"X\"", "[1 'X ="},
        {"A=\"X\"", "[6 'X ="},
        {"short name # > 3", "[7# '3 >"},
        {"(LASTNAME=\"A\"))", "[0 'A ="},  // a ")" without "(" is passed over
        {"((LASTNAME=\"A\")", "[0 'A ="},  // an open "(" is closed at the end
        {"\"unclosed", "'unclosed"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(postfix_of(c.formula), c.postfix) << c.formula;
}

TEST(FormulaCompile, ConstantsStopAt64Characters) {
    std::string long_text(100, 'x');
    // The 100-character constant keeps only its first 64. postfix[1] is the constant, since the
    // field comes first.
    CompiledFormula f = compile_formula("CITY=\"" + long_text + "\"", names);
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(f.postfix[1].text, std::string(64, 'x'));
    // has_or is set only when a "|" appears.
    EXPECT_FALSE(f.has_or);
    EXPECT_TRUE(compile_formula("CITY=\"A\"|CITY=\"B\"", names).has_or);
}

// incomplete covers a missing operand on either side, two values in a row, "!" without "=", and
// empty parentheses. Forty "|" with nothing between them are also incomplete rather than too deep.
TEST(FormulaCompile, RefusesWhatCannotBeEvaluated) {
    struct Case {
        std::string formula;
        FormulaError error;
    } cases[] = {
        {"", FormulaError::incomplete},
        {"   ", FormulaError::incomplete},
        {"LASTNAME =", FormulaError::incomplete},
        {"= \"X\"", FormulaError::incomplete},
        {"LASTNAME = & CITY", FormulaError::incomplete},
        {"LASTNAME = \"A\" \"B\"", FormulaError::incomplete},
        {"LASTNAME ! \"A\"", FormulaError::incomplete},
        {"()", FormulaError::incomplete},
        {std::string(41, '(') + "CITY", FormulaError::too_deep},
        // 160 characters of deep nesting, as the complex search field holds at most
        {std::string(79, '(') + "A" + std::string(80, ')'), FormulaError::too_deep},
        {"CITY=\"1\"" + std::string(40, '|') + "CITY", FormulaError::incomplete},
    };
    for (const auto& c : cases) {
        CompiledFormula f = compile_formula(c.formula, names);
        EXPECT_EQ(f.error, c.error) << c.formula;
        // Every error has a message of 1 to 78 characters.
        EXPECT_FALSE(formula_error_message(f.error).empty());
        EXPECT_LE(formula_error_message(f.error).size(), 78u);
    }
    // The token store holds 800 bytes: a formula built from a long simple search form
    // fills it.
    std::string built;
    // Forty clauses of 27 characters joined by 39 "&" make 1119 characters of text. This overflows
    // the token store and gives too_long.
    for (int i = 0; i < 40; ++i)
        built += (i ? "&" : "") + std::string("CITY=\"") + std::string(20, 'A') + "\"";
    EXPECT_EQ(compile_formula(built, names).error, FormulaError::too_long);
    // 39 unclosed parentheses still compile, where 41 were too deep.
    EXPECT_TRUE(compile_formula(std::string(39, '(') + "CITY", names).ok());
}

// Field text comes by number through FieldValues. at() throws for a number past the values, so
// each record fills all eight fields.
struct Record : FieldValues {
    std::vector<std::string> values;
    std::string_view value_of(int field) const override {
        return values.at(static_cast<std::size_t>(field));
    }
};

// A compile failure is reported by EXPECT_TRUE, and the formula is still passed to
// formula_matches.
bool matches(const Record& record, std::string_view formula) {
    CompiledFormula f = compile_formula(formula, names);
    EXPECT_TRUE(f.ok()) << formula;
    return formula_matches(f, record);
}

TEST(FormulaEvaluate, EachOperatorOnTextsAndNumbers) {
    Record r;
    // The values are padded as fixed-width fields. "   120" reads as the number 120, and ZIP_CODE
    // stays text, so 02101 only matches as written.
    r.values = {"SMITH     ", "John    ", "BOSTON    ", "   120", "02101", "X", "Q", "7"};
    struct Case {
        const char* formula;
        bool match;
    } cases[] = {
        {"LASTNAME=\"SM\"", true},  // equal means "begins with"
        {"LASTNAME=\"SMITH\"", true},
        {"LASTNAME=\"SMITHSON\"", false},
        {"lastname=\"smith\"", true},
        {"LASTNAME=\"S_ITH\"", true},
        {"FIRSTNAME=\"JOHN\"", true},
        {"LASTNAME!=\"SMITH\"", false},
        {"LASTNAME!=\"JONES\"", true},
        {"LASTNAME<\"T\"", true},
        {"LASTNAME>\"T\"", false},
        {"LASTNAME>=\"SMITH\"", true},
        {"LASTNAME<=\"SMITH\"", true},
        {"LASTNAME>\"SMITH\"", false},
        {"LASTNAME<\"SMITHY\"", true},  // the padding space sorts before the Y
        {"CITY=\"~TON\"", true},
        {"CITY=\"~ost\"", true},
        {"CITY=\"~XYZ\"", false},
        {"CITY>\"~XYZ\"", true},  // no embedded match counts as greater
        {"LASTNAME=\"?SMYTH\"", true},
        {"LASTNAME=\"?SCHMIDT\"", false},
        {"AMOUNT# > 100", true},
        {"AMOUNT# > 500", false},
        {"AMOUNT# > 100 + 5", true},
        {"AMOUNT# > 100 + 50", false},
        {"AMOUNT# = 120.0", true},
        {"AMOUNT# * 2 = 240", true},
        {"AMOUNT# / 0 = 0", true},
        {"AMOUNT# % 7 = 1", true},
        {"2 ^ 3 = AMOUNT# - 112", true},
        {"AMOUNT# - 20 * 6 = 0", true},
        {"ZIP_CODE = 02101", true},
        {"ZIP_CODE = 2101", false},  // a text field compares as text
        {"LASTNAME=\"SMITH\" & CITY=\"BOSTON\"", true},
        {"LASTNAME=\"SMITH\" & CITY=\"DENVER\"", false},
        {"LASTNAME=\"JONES\" | CITY=\"BOSTON\"", true},
        {"(LASTNAME=\"JONES\" | CITY=\"DENVER\") & ZIP_CODE=\"0\"", false},
        {"@F(1) = \"not\"", true},
        {"\"1\"", true},
        {"LASTNAME", false},
        {"AMOUNT# & 1", true},  // numbers: both non-zero
        {"AMOUNT# & 0", false},
        {"SHORT NAME # = 7.0", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matches(r, c.formula), c.match) << c.formula;
}

TEST(FormulaEvaluate, ArithmeticKeepsSevenDigits) {
    Record r;
    r.values = {"", "", "", "", "", "", "", ""};
    CompiledFormula f = compile_formula("10/3", names);
    EXPECT_EQ(evaluate(f, r).view(), "3.333333");
    EXPECT_TRUE(evaluate(f, r).is_number());
    EXPECT_EQ(evaluate(compile_formula("1234567.8+0", names), r).view(), "1234568");
    EXPECT_EQ(evaluate(compile_formula("7%0", names), r).view(), "0");
    EXPECT_EQ(evaluate(compile_formula("-7%3", names), r).view(), "-1");
    EXPECT_EQ(evaluate(compile_formula("2^10", names), r).view(), "1024");
    EXPECT_EQ(evaluate(compile_formula("CITY=\"X\"", names), r).view(), "0");
}

// Spaces, "$" and "," are skipped. A "/", ":", "_" or inner "-" acts as the decimal point, and
// reading stops at a second one: "12/31/1990" is 12.31. A trailing "-" makes the value negative.
// Text with no digits is 0. Only the first 26 digits count, so the 29-digit case drops its last
// three.
TEST(FormulaEvaluate, NumbersAreReadLeniently) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"120", 120},
        {"  120   ", 120},
        {"$1,234.50", 1234.5},
        {"12/31/1990", 12.31},
        {"10:30", 10.3},
        {"1_5", 1.5},
        {"-5", -5},
        {"5-", -5},
        {"5-   ", -5},
        {"1-2", 1.2},
        {"abc", 0},
        {"1E3", 1000},
        {"JONES", 0},
        {"", 0},
        {".", 0},
        {"-", 0},
        {"12345678901234567890123456789", 12345678901234567890123456.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(lenient_number(c.text), c.value) << c.text;
}

// Spelling variants share a four-character code, and trailing spaces are ignored: "SMITH   "
// matches "SMITH". Empty text gives "X000".
TEST(FormulaEvaluate, SoundAlikeCodes) {
    struct Case {
        const char* text;
        const char* code;
    } cases[] = {
        {"SMITH", "2503"},   {"Smyth", "2503"},   {"SMITHSON", "2503"}, {"SCHMIDT", "2205"},
        {"O'BRIEN", "0160"}, {"Lee", "4000"},     {"", "X000"},         {"A1B", "0000"},
        {"1ST", "1230"},     {"MC KAY", "5200"},  {"SMITH   ", "2503"}, {"JONES", "2502"},
        {"Ng", "5200"},      {"Abe-Lin", "0104"},
    };
    for (const auto& c : cases) {
        auto code = sound_code(c.text);
        // Only the first four characters of the code are compared.
        EXPECT_EQ(std::string(code.data(), 4), c.code) << c.text;
    }
}

// "=" in a formula means the pattern is a prefix of the text, case ignored. "_" on either side
// matches any character. A leading "~" searches the whole text and ranks as greater when absent. A
// leading "?" compares sound-alike codes, so "SCHMIDT" sorts below "SMITH" and "TAYLOR" above it.
TEST(FormulaEvaluate, TextComparison) {
    struct Case {
        const char* s;
        const char* p;
        int sign;
    } cases[] = {
        {"SMITH", "SM", 0},        {"SMITH", "sm", 0},      {"SMITH", "SN", -1},
        {"SMITH", "SL", 1},        {"SM", "SMITH", -1},     {"_MITH", "SMITH", 0},
        {"SMITH", "S_", 0},        {"BOSTON", "~TON", 0},   {"TONAWANDA", "~TON", 0},
        {"DENVER", "~TON", 1},     {"ANY", "~", 0},         {"SMYTH", "?SMITH", 0},
        {"SCHMIDT", "?SMITH", -1}, {"TAYLOR", "?SMITH", 1}, {"", "", 0},
    };
    for (const auto& c : cases) {
        int got = compare_formula_texts(c.s, c.p);
        // Only the sign is checked, so any magnitude passes.
        EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.s << " vs " << c.p;
    }
}

}  // namespace
}  // namespace marquet
