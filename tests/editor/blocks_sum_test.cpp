// Adding up the numbers of a block: what a line may hold, the accumulator, and the sum's
// form and place on the new line below the block.
#include <gtest/gtest.h>

#include <string>

#include "blocks_test_support.h"
#include "editor/blocks/decimal_accumulator.h"
#include "editor/blocks/number_sum.h"

namespace kalmir {
namespace {

using testing::Picture;
using testing::TextLines;

// 1.5 is rescaled to two decimals, 150, and added to 225, giving 375 at scale 2. Subtracting 1000
// gives -996.25, whose magnitude is reported as the digits 99625. Adding 996.25 back gives zero,
// which keeps its two decimals as "000".
TEST(DecimalAccumulator, AddsInTensComplementScaledToTheMostDecimals) {
    DecimalAccumulator acc;
    EXPECT_EQ(acc.magnitude(), "0");
    ASSERT_TRUE(acc.add("15", 1, false));   // 1.5
    ASSERT_TRUE(acc.add("225", 2, false));  // 2.25
    EXPECT_EQ(acc.magnitude(), "375");
    EXPECT_EQ(acc.scale(), 2);
    ASSERT_TRUE(acc.add("1000", 0, true));  // -1000
    EXPECT_TRUE(acc.negative());
    EXPECT_EQ(acc.magnitude(), "99625");
    ASSERT_TRUE(acc.add("99625", 2, false));
    EXPECT_TRUE(acc.zero());
    EXPECT_FALSE(acc.negative());
    EXPECT_EQ(acc.magnitude(), "000");

    DecimalAccumulator small;
    // -0.25 keeps a single whole zero: "025".
    ASSERT_TRUE(small.add("0025", 2, true));
    EXPECT_EQ(small.magnitude(), "025");
}

// Forty-one nines are accepted, but adding 1 is refused and the value stays. The negative side
// likewise accepts -41 nines and refuses to go further.
TEST(DecimalAccumulator, RefusesASumThatNoLongerFitsAndKeepsItsValue) {
    const std::string nines(41, '9');
    DecimalAccumulator acc;
    ASSERT_TRUE(acc.add(nines, 0, false));
    EXPECT_EQ(acc.magnitude(), nines);
    EXPECT_FALSE(acc.add("1", 0, false));
    EXPECT_EQ(acc.magnitude(), nines);
    ASSERT_TRUE(acc.add(nines, 0, true));
    EXPECT_TRUE(acc.zero());
    // Negative as far as it goes.
    ASSERT_TRUE(acc.add(nines, 0, true));
    EXPECT_EQ(acc.magnitude(), nines);
    EXPECT_FALSE(acc.add("2", 0, true));
    // Whole digits and decimals that together need more than the 42 digits.
    DecimalAccumulator wide;
    // Thirty whole digits with thirty decimals, or 42 whole digits, are refused, and the scale
    // stays 0.
    ASSERT_TRUE(wide.add(std::string(30, '1'), 0, false));
    EXPECT_FALSE(wide.add(std::string(30, '1'), 30, false));
    EXPECT_EQ(wide.scale(), 0);
    EXPECT_FALSE(wide.add(std::string(42, '1'), 0, false));
}

struct SumCase {
    const char* name;
    Picture block;         // the block's lines (the block is their columns 1..20)
    std::string sum_line;  // the new line, as it looks
    bool improper = false;
    SumCharacters chars{};
};

// Adds columns 1..20 of the block, writes the sum on a new line appended below it and returns that
// line as shown. out, when given, receives the whole result.
std::string sum_line_of(const SumCase& c, SumResult* out = nullptr) {
    TextLines t{};
    for (const auto& row : c.block)
        t.append(row);
    const SumResult sum = add_numbers(t.area, t.block(0, c.block.size(), 1, 20), c.chars);
    if (out) *out = sum;
    t.append("");
    write_sum(t.line(c.block.size()), sum);
    return t.shown(c.block.size());
}

// The sum takes the style of the inputs: 1,234.5 minus 34.25 gives 1,200.25 with its decimal point
// in column 7, under the last number's point. Brackets mark a negative: <12> plus 5 gives <7>,
// with the 7 in column 4 under the 5. improper records that a line was left out.
TEST(AddNumbers, SumsInTheStyleOfTheInputsUnderTheLastNumber) {
    const SumCase cases[] = {
        {"thousands and a negative, decimal under decimal",
         {"  1,234.5", "   -34.25"},
         " 1,200.25"},
        {"money symbols", {"$10", " $5"}, "$15"},
        {"brackets", {"<12>", "   5"}, "  <7>"},
        {"a positive sum drops the brackets", {"<2>", "  5"}, "  3"},
        {"thousands every three digits", {"1,000,000", "    2,500"}, "1,002,500"},
        {"minus sign", {"  5", " -8"}, " -3"},
        {"plus sign", {"+5", " 5"}, "10"},
        {"whole part ends under a line without separator", {"1.5", "2.25", "  3"}, "  6.75"},
        {"decimals of the longest fraction", {"1.5", "1.125"}, "2.625"},
        {"zero", {"5", "-5"}, " 0"},
        {"zero keeps its decimals", {"0.50", "-.50"}, "0.00"},
        {"blank lines are skipped", {"  4", "", "  4", "   "}, "  8"},
        {"money after the sign", {" $10", "-$15"}, " -$5"},
        {"money and brackets", {"<$12>", "  $5"}, " <$7>"},
        {"blanks after the money symbol", {"$  10", "$   5"}, "  $15"},
        {"only the block's columns count", {"7                    99"}, "7"},
        {"a line with a foreign character is left out", {"12", "1x", " 3"}, "15", true},
        {"a second decimal separator is foreign", {"1.2.3", "4"}, "4", true},
        {"a closing bracket without an opening one is foreign", {"4>", "3"}, "3", true},
        {"nothing to add", {"", "   "}, "0"},
        {"three equal characters are used as they are",
         {"1.5", "2.5"},
         "4.0",
         false,
         {'.', '.', '.'}},
        {"other separator characters", {"1.234,5", "  £0,5"}, "£1.235,0", false, {',', '.', 0x9C}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SumResult sum;
        EXPECT_EQ(sum_line_of(c, &sum), c.sum_line);
        EXPECT_EQ(sum.status, SumStatus::done);
        EXPECT_EQ(sum.improper_character, c.improper);
    }
}

// A 33-character number is accepted. A 35-character one stops the sum with too_many_characters and
// no text.
TEST(AddNumbers, ANumberOfMoreThan33CharactersEndsTheSum) {
    TextLines t{"1", std::string(33, '9'), "2"};
    EXPECT_EQ(add_numbers(t.area, t.block(0, 3, 1, 40), {}).status, SumStatus::done);
    t.set(1, "-" + std::string(34, '9'));
    const SumResult sum = add_numbers(t.area, t.block(0, 3, 1, 40), {});
    EXPECT_EQ(sum.status, SumStatus::too_many_characters);
    EXPECT_TRUE(sum.text.empty());
}

TEST(AddNumbers, TheSumStaysInsideTheLine) {
    TextLines t{"", ""};
    t.set(0, std::string(103, ' ') + "9,999.5");  // columns 104..110
    t.set(1, std::string(110, ' ') + "1");        // column 111, the last
    const SumResult sum = add_numbers(t.area, t.block(0, 2, 100, 12), {});
    EXPECT_EQ(sum.text, "10,000.5");
    EXPECT_EQ(sum.column, text_column(111 - 8 + 1));  // its whole part would end at 111: moved left

    TextLines left{"1000", ".5"};
    const SumResult at_start = add_numbers(left.area, left.block(0, 2, 1, 10), {});
    EXPECT_EQ(at_start.text, "1000.5");
    EXPECT_EQ(at_start.column,
              text_column(1));  // its separator under column 1 would start it at -3
}

// The user-page line is skipped without counting as foreign, so 5 and 6 give 11.
TEST(AddNumbers, SpecialLinesHoldNoNumbers) {
    TextLines t{"5", "", "6"};
    make_special(t.line(1), SpecialLineType::user_page);
    const SumResult sum = add_numbers(t.area, t.whole_lines(0, 3), {});
    EXPECT_EQ(sum.text, "11");
    EXPECT_FALSE(sum.improper_character);
}

}  // namespace
}  // namespace kalmir
