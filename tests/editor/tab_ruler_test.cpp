// Reading the tab ruler: which marks are margins, indent and stops, what the text looks like
// afterwards, and the two messages.
#include "editor/state/tab_ruler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalmir {
namespace {

// The text capacity C given to interpret_ruler, and a rebuilt ruler puts its R mark here.
constexpr int capacity = 111;

// A ruler of 256 places holding `marks` from column 1.
std::vector<std::uint8_t> ruler_of(std::string_view marks) {
    // The rest of the 256 places stay blank.
    std::vector<std::uint8_t> ruler(256, ' ');
    std::copy(marks.begin(), marks.end(), ruler.begin());
    return ruler;
}

// The ruler text up to its last mark.
std::string shown(const std::vector<std::uint8_t>& ruler) {
    std::string s(ruler.begin(), ruler.end());
    // On an all-blank ruler, find_last_not_of returns npos, and npos + 1 wraps to 0, so the result
    // is empty.
    return s.substr(0, s.find_last_not_of(' ') + 1);
}

std::vector<int> columns(const std::vector<TextColumn>& stops) {
    std::vector<int> out;
    for (TextColumn c : stops)
        out.push_back(c.value);
    return out;
}

// Marks at the given columns: "L@5 T@15" style pairs.
std::string marks_at(std::initializer_list<std::pair<char, int>> marks) {
    std::string s;
    for (auto [ch, column] : marks) {
        // The string is padded with blanks up to the 1-based column, so marks may be given in any
        // order.
        if (static_cast<int>(s.size()) < column) s.resize(static_cast<std::size_t>(column), ' ');
        s[static_cast<std::size_t>(column - 1)] = ch;
    }
    return s;
}

struct Case {
    const char* name;
    std::string ruler;
    int left, right, indent;
    std::vector<int> stops;
    std::string_view message;
    // Holds the expected margins, indent, stops and message for one ruler.
    std::string after;  // the ruler text afterwards
};

TEST(TabRuler, ReadsMarginsIndentAndStops) {
    // The same columns as the default tab stops read_bytes uses.
    const std::string shipped = marks_at({{'L', 5}, {'T', 15}, {'T', 35}, {'T', 55}, {'R', 74}});
    // When the marks cannot be read as margins, the problem message is given. The ruler is then
    // rewritten with L at 1 and R at C, and each old mark becomes T. A readable ruler has its
    // marks turned into upper-case L, I, R and T. A mark right of C is ignored but left in place,
    // and text after a NUL is blanked.
    const Case cases[] = {
        {"shipped", shipped, 5, 74, 0, {5, 15, 35, 55, 74}, "", shipped},
        {"only T marks: margins 1 and C, stops framed by 1 and C",
         marks_at({{'T', 10}, {'T', 20}}),
         1,
         capacity,
         0,
         {1, 10, 20, capacity},
         "",
         marks_at({{'L', 1}, {'T', 10}, {'T', 20}}) + std::string(capacity - 21, ' ') + "R"},
        {"empty",
         "",
         1,
         capacity,
         0,
         {1, capacity},
         "",
         "L" + std::string(capacity - 2, ' ') + "R"},
        {"hanging indent",
         marks_at({{'I', 3}, {'L', 10}, {'R', 60}}),
         10,
         60,
         3,
         {3, 10, 60},
         "",
         marks_at({{'I', 3}, {'L', 10}, {'R', 60}})},
        {"lower case letters and other marks",
         marks_at({{'l', 2}, {'i', 4}, {'7', 6}, {'r', 8}}),
         2,
         8,
         4,
         {2, 4, 6, 8},
         "",
         marks_at({{'L', 2}, {'I', 4}, {'T', 6}, {'R', 8}})},
        {"L not first",
         marks_at({{'T', 2}, {'L', 5}, {'R', 9}}),
         1,
         capacity,
         0,
         {1, 2, 5, 9, capacity},
         ruler_problem_message,
         marks_at({{'L', 1}, {'T', 2}, {'T', 5}, {'T', 9}}) + std::string(capacity - 10, ' ') +
             "R"},
        {"R before L",
         marks_at({{'R', 5}, {'L', 9}}),
         1,
         capacity,
         0,
         {1, 5, 9, capacity},
         ruler_problem_message,
         marks_at({{'L', 1}, {'T', 5}, {'T', 9}}) + std::string(capacity - 10, ' ') + "R"},
        {"mark after R",
         marks_at({{'L', 5}, {'R', 9}, {'T', 12}}),
         1,
         capacity,
         0,
         {1, 5, 9, 12, capacity},
         ruler_problem_message,
         marks_at({{'L', 1}, {'T', 5}, {'T', 9}, {'T', 12}}) + std::string(capacity - 13, ' ') +
             "R"},
        {"L without R",
         marks_at({{'L', 5}, {'T', 9}}),
         1,
         capacity,
         0,
         {1, 5, 9, capacity},
         ruler_problem_message,
         marks_at({{'L', 1}, {'T', 5}, {'T', 9}}) + std::string(capacity - 10, ' ') + "R"},
        {"a mark right of C",
         marks_at({{'L', 5}, {'R', 100}, {'T', 120}}),
         5,
         100,
         0,
         {5, 100},
         "",
         marks_at({{'L', 5}, {'R', 100}, {'T', 120}})},
        {"a NUL ends the text",
         marks_at({{'L', 5}, {'R', 20}}) + '\0' + "   T",
         5,
         20,
         0,
         {5, 20},
         "",
         marks_at({{'L', 5}, {'R', 20}})},
    };
    for (const Case& c : cases) {
        auto ruler = ruler_of(c.ruler);
        const RulerReading r = interpret_ruler(ruler, capacity);
        EXPECT_EQ(r.margins.left, TextColumn{c.left}) << c.name;
        EXPECT_EQ(r.margins.right, TextColumn{c.right}) << c.name;
        EXPECT_EQ(r.margins.indent, TextColumn{c.indent}) << c.name;
        // For the shipped ruler, width is 74 - 5 + 1 = 70 and right_slack is 111 - 74 = 37.
        EXPECT_EQ(r.margins.width, c.right - c.left + 1) << c.name;
        EXPECT_EQ(r.margins.right_slack, capacity - c.right) << c.name;
        EXPECT_EQ(columns(r.stops), c.stops) << c.name;
        EXPECT_EQ(ruler_message(r), c.message) << c.name;
        // interpret_ruler rewrites the ruler it is given in place.
        EXPECT_EQ(shown(ruler), c.after) << c.name;
    }
}

TEST(TabRuler, ThirtyOneMarksLoseTheLastAndSaySo) {
    std::string marks;
    // The 31 T marks sit at columns 1, 3, 5 and so on up to 61.
    for (int i = 0; i < 31; ++i)
        marks += "T ";
    auto ruler = ruler_of(marks);
    const RulerReading r = interpret_ruler(ruler, capacity);
    EXPECT_EQ(ruler_message(r), too_many_tabs_message);
    EXPECT_TRUE(r.too_many);
    // Without margins, 1 and C frame the stops: the mark at 1 gives way to the stop 1, and
    // the last marks go until fewer than 28 are left (columns 59 and 57).
    ASSERT_EQ(r.stops.size(), 29u);
    // The stops are 1, the marks from 3 to 55, and C, which makes 1 + 27 + 1 = 29.
    EXPECT_EQ(r.stops.front(), TextColumn{1});
    EXPECT_EQ(r.stops[27], TextColumn{55});
    EXPECT_EQ(r.stops.back(), TextColumn{capacity});
    // The indices are zero-based, so ruler[54] is column 55, the last mark kept, and the marks at
    // columns 57 and 59 are blanked.
    EXPECT_EQ(ruler[54], 'T');
    EXPECT_EQ(ruler[56], ' ');
    EXPECT_EQ(ruler[58], ' ');
    EXPECT_EQ(ruler[60], ' ');  // the 31st mark never made the list
}

TEST(TabRuler, ThirtyMarksWithMarginsStand) {
    // L at 1, 28 T marks from 3 to 57, and R at 59 make 30 marks and 30 stops with no message.
    std::string marks = "L ";
    for (int i = 0; i < 28; ++i)
        marks += "T ";
    marks += "R";
    auto ruler = ruler_of(marks);
    const RulerReading r = interpret_ruler(ruler, capacity);
    EXPECT_EQ(ruler_message(r), "");
    EXPECT_EQ(r.stops.size(), 30u);
    EXPECT_EQ(r.margins.right, TextColumn{59});
}

}  // namespace
}  // namespace kalmir
