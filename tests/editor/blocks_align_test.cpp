// Aligning a block's lines on a character: the entry, the move limited by the block's blanks,
// lines without the character, and the text and markers outside the block.
#include <gtest/gtest.h>

#include <optional>

#include "blocks_test_support.h"
#include "editor/blocks/align.h"

namespace kalmir {
namespace {

using testing::Picture;
using testing::TextLines;

// The column is the entry's start column plus the blanks skipped, so "   ." at 20 gives '.' at 23.
// An empty or all-blank entry gives nullopt.
TEST(AlignEntry, FirstNonBlankGivesCharacterAndColumn) {
    EXPECT_EQ(parse_align_entry("   .", text_column(20)), (AlignTarget{'.', text_column(23)}));
    EXPECT_EQ(parse_align_entry(": x", text_column(1)), (AlignTarget{':', text_column(1)}));
    EXPECT_EQ(parse_align_entry("", text_column(5)), std::nullopt);
    EXPECT_EQ(parse_align_entry("    ", text_column(5)), std::nullopt);
}

// The bars mark the block's edges: left is the first column inside them, and the block spans width
// columns. For example, "|   12345.6|" has its period at column 10. Moving it to 3 would need 7
// places, but only 3 blanks stand at the left end, so it stops at 7.
TEST(AlignBlock, MovesTheCharacterToTheColumnAsFarAsTheBlanksAllow) {
    struct Case {
        const char* name;
        Picture before;
        int left, width;
        AlignTarget target;
        Picture after;
    };
    const Case cases[] = {
        {"periods line up; the line without one stays",
         {"|   3.25  |", "|125.5    |", "|  7      |"},
         2,
         9,
         {'.', text_column(6)},
         {"|   3.25  |", "| 125.5   |", "|  7      |"}},
        {"a move left stops at the block's left edge",
         {"|   12345.6|"},
         2,
         10,
         {'.', text_column(3)},
         {"|12345.6   |"}},
        {"a move right stops at the block's right edge",
         {"|1.5   |x"},
         2,
         6,
         {'.', text_column(8)},
         {"|   1.5|x"}},
        {"only the first occurrence inside the block counts",
         {"a.b |x .1.2 |"},
         6,
         7,
         {'.', text_column(10)},
         {"a.b | x .1.2|"}},
        {"already aligned lines do not change",
         {"|  ab:cd|"},
         2,
         7,
         {':', text_column(6)},
         {"|  ab:cd|"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextLines t{};
        for (const auto& row : c.before)
            t.append(row);
        align_block(t.area, t.block(0, c.before.size(), c.left, c.width), c.target);
        EXPECT_EQ(t.picture(), c.after);
    }
}

// "   5.0" moves left two places to put its period at column 3. The marker at column 4 keeps its
// column rather than following the text.
TEST(AlignBlock, MarkersStayAndLengthsAreRecomputed) {
    TextLines t{"   5.0", "12.25      x"};
    add_marker(t.line(0), {4, 1});
    align_block(t.area, t.block(0, 2, 1, 8), {'.', text_column(3)});
    EXPECT_EQ(t.picture(), (Picture{" 5.0", "12.25      x"}));
    EXPECT_EQ(t.line(0).text_length(), 4);
    EXPECT_EQ(t.line(0).marker(0), (PrinterMarker{4, 1}));

    TextLines special{"  a.b", ""};
    make_special(special.line(1), SpecialLineType::auto_page);
    const auto picture = std::string(special.line(1).text().begin(), special.line(1).text().end());
    // The auto-page special line must keep its bytes exactly, while "  a.b" still moves to column
    // 1.
    align_block(special.area, special.whole_lines(0, 2), {'.', text_column(1)});
    EXPECT_EQ(special.shown(0), "a.b");
    EXPECT_EQ(std::string(special.line(1).text().begin(), special.line(1).text().end()), picture);
}

}  // namespace
}  // namespace kalmir
