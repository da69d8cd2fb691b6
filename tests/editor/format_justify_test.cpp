// Justifying and centring one line: line before, margins, line after.
#include <gtest/gtest.h>

#include "editor/format/justify.h"
#include "format_test_support.h"

namespace kalmir {
namespace {

using testing::Doc;

struct LineCase {
    const char* before;
    int left, right;
    const char* after;
};

std::string apply(void (*op)(RecordView, const MarginSettings&), const LineCase& c) {
    Doc doc({c.before});
    op(doc.area[Doc::line(1)], testing::margins_at(c.left, c.right, 0, 111));
    return doc.lines().front();
}

TEST(Justify, PunctuationFirstThenGapsAlternatingFromBothSides) {
    const LineCase cases[] = {
        {"a b c", 1, 9, "a   b   c"},
        // first gap from the left, last from the right, second from the left
        {"a b c d e", 1, 12, "a  b  c d  e"},
        // the period before the comma; each listed character everywhere before the next
        {"x, y. z", 1, 8, "x, y.  z"},
        {"x, y. z", 1, 9, "x,  y.  z"},
        {"a; b, c", 1, 8, "a; b,  c"},
        {"a, b, c", 1, 9, "a,  b,  c"},
        // a first word ending in a period gets the space before any plain gap
        {"Yes. I am", 1, 10, "Yes.  I am"},
        // the last character is left out of the punctuation area
        {"a. b.", 1, 7, "a.   b."},
        // a hard space is not a gap
        {"a~b c", 1, 6, "a~b  c"},
        // the word at L is not moved
        {"    aa bb", 5, 12, "    aa    bb"},
        // markers move with their characters
        {"a {1}b{2}", 1, 5, "a   {1}b{2}"},
        {"x.{2} y", 1, 6, "x. {2}  y"},
        // left alone: no gap, already at R, empty
        {"abc", 1, 5, "abc"},
        {"abc def", 1, 7, "abc def"},
        {"", 1, 7, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        EXPECT_EQ(apply(justify_line, c), c.after);
    }
}

TEST(Centre, MovesTheTextToTheMiddleWithAnOddColumnOnTheRight) {
    const LineCase cases[] = {
        {"abc", 1, 10, "   abc"},
        {"abcd", 1, 10, "   abcd"},
        {"    ab", 5, 14, "        ab"},
        {"a {1}b", 1, 9, "   a {1}b"},
        {"abcdefghij", 1, 10, "abcdefghij"},  // reaches R
        {"abcdefghi", 1, 10, "abcdefghi"},    // no whole column to give
        {"", 1, 10, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        EXPECT_EQ(apply(centre_line, c), c.after);
    }
}

TEST(JustifyCentre, LeaveSpecialLinesAlone) {
    Doc doc({"<Auto-Page>"});
    auto before = doc.area.copy_out(Doc::line(1), Doc::line(2));
    justify_line(doc.area[Doc::line(1)], testing::margins_at(1, 100, 0, 111));
    centre_line(doc.area[Doc::line(1)], testing::margins_at(1, 100, 0, 111));
    EXPECT_EQ(doc.area.copy_out(Doc::line(1), Doc::line(2)), before);
}

}  // namespace
}  // namespace kalmir
