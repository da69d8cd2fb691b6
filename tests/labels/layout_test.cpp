// Building label lines from a layout: slots joined with their punctuation and one space,
// texts, the "~" turn of a value, line shifts, rows up to the last one used, the width.
#include <gtest/gtest.h>

#include "labels/layout.h"

namespace marquet {
namespace {

struct Values : FieldValues {
    std::vector<std::string> values;
    std::string_view value_of(int field) const override {
        return values.at(static_cast<std::size_t>(field));
    }
};

class LayoutTest : public ::testing::Test {
  protected:
    LayoutTest() {
        setup.first_row = 1;
        setup.last_row = 5;  // five usable rows
        setup.label_width = 30;
        values.values = {"DOE     ", "JOHN  ", "1 MAIN ST", "BOSTON", "", "Smith~John  "};
    }
    std::vector<std::string> lines() {
        return label_lines_from_fields(setup, build_grid(setup), values, 30).lines;
    }
    void place(std::int16_t number, std::int16_t row, std::int16_t slot) {
        setup.used_fields.push_back({number, row, slot, "F" + std::to_string(number)});
    }

    LabelSetup setup;
    Values values;
};

TEST_F(LayoutTest, SlotsPunctuationAndTexts) {
    place(0, 0, 0);
    place(1, 0, 1);
    setup.punct_entries = {{0, 0, ','}};
    place(2, 1, 0);
    place(3, 2, 0);
    setup.text_entries = {{2, 1, "MA"}};
    place(4, 1, 1);  // an empty value
    EXPECT_EQ(lines(), (std::vector<std::string>{"DOE, JOHN", "1 MAIN ST", "BOSTON MA"}));

    // An empty value between two filled slots leaves two spaces.
    setup.used_fields.clear();
    place(0, 0, 0);
    place(4, 0, 1);
    place(1, 0, 2);
    setup.punct_entries.clear();
    setup.text_entries.clear();
    EXPECT_EQ(lines(), (std::vector<std::string>{"DOE  JOHN"}));
}

TEST_F(LayoutTest, RowsUpToTheLastUsedOneShiftsAndUnplacedFields) {
    place(0, 0, 0);
    place(3, 3, 2);
    place(1, -1, -1);  // chosen but never placed
    setup.punct_entries = {{2, 4, '.'}};
    setup.line_shift[3] = 3;
    EXPECT_EQ(lines(), (std::vector<std::string>{"DOE", "", ".", "   BOSTON"}));
    LabelLines label = label_lines_from_fields(setup, build_grid(setup), values, 30);
    EXPECT_EQ(label.longest, 9u);
    label.compress();
    EXPECT_EQ(label.lines.size(), 3u);
}

TEST_F(LayoutTest, TurnedValuesAndTheWidth) {
    EXPECT_EQ(printed_field_value("Smith~John  "), "John Smith");
    EXPECT_EQ(printed_field_value("a~b~c"), "c a~b");
    EXPECT_EQ(printed_field_value("~x"), "x ");
    EXPECT_EQ(printed_field_value("   "), "");
    place(5, 0, 0);
    place(2, 0, 1);
    // A line far wider than the label is cut to its width.
    setup.text_entries = {{0, 2, "ABCDEFGHIJKL"}, {0, 3, "ABCDEFGHIJKL"}};
    auto got = lines();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], "John Smith 1 MAIN ST ABCDEFGHI");
    EXPECT_EQ(got[0].size(), 30u);
}

TEST_F(LayoutTest, GridHoldsWhatTheListsSay) {
    place(0, 0, 0);
    place(1, 7, 0);  // a row outside the usable area is left out
    setup.text_entries = {{1, 5, "X"}};
    setup.punct_entries = {{1, 5, '-'}, {2, 2, ','}};
    LayoutGrid g = build_grid(setup);
    EXPECT_EQ(g.rows, 5);
    EXPECT_EQ(g.at(0, 0).kind, LayoutCell::Kind::field);
    EXPECT_EQ(g.at(1, 5).kind, LayoutCell::Kind::text);
    EXPECT_EQ(g.at(1, 5).punct, 0);
    EXPECT_EQ(g.at(2, 2).kind, LayoutCell::Kind::empty);
    EXPECT_FALSE(g.at(2, 2).is_empty());
    EXPECT_TRUE(g.at(4, 0).is_empty());
}

}  // namespace
}  // namespace marquet
