// Where are we (Ctrl /): the line and page of the cursor line, counted over page lines,
// definitions and mail-merge lines.
#include "editor/editing/where_are_we.h"

#include <gtest/gtest.h>

#include "tests/editor/editing_table.h"

namespace kalmir {
namespace {

using testing::EditingTable;
using testing::Lines;
using testing::message_line;

// Counts the lines of a file given in a short notation: "t" a text line, "." an empty one,
// "m" a mail-merge flag line, "A" Auto-Page, "U+n" / "Un" a relative / absolute User-Page
// line, "H(" ")H" the lines of a header definition, "M(" ")M" of a mail-merge definition,
// "P" a paragraph marker.
PagePlace count(const std::vector<std::string>& kinds, int lines_per_page) {
    testing::EditorHarness h;
    h.add_file("T.TXT", std::vector<std::string>(kinds.size(), "text"));
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const std::string& k = kinds[i];
        RecordView r = h.ed->lines[h.line(static_cast<int>(i) + 1)];
        auto special = [&](SpecialLineType type) { make_special(r, type); };
        if (k == ".")
            h.set_line(h.line(static_cast<int>(i) + 1), "");
        else if (k == "m")
            h.set_line(h.line(static_cast<int>(i) + 1), "  .If name=\"\"");
        else if (k == "A")
            special(SpecialLineType::auto_page);
        else if (k[0] == 'U') {
            special(SpecialLineType::user_page);
            const bool relative = k[1] == '+';
            r.set_page(relative ? page_relative : page_absolute,
                       static_cast<std::uint16_t>(std::stoi(k.substr(relative ? 2 : 1))));
        } else if (k == "H(")
            special(SpecialLineType::begin_header);
        else if (k == ")H")
            special(SpecialLineType::end_header);
        else if (k == "M(")
            special(SpecialLineType::begin_mail_merge);
        else if (k == ")M")
            special(SpecialLineType::end_mail_merge);
        else if (k == "P")
            special(SpecialLineType::paragraph_marker);
    }
    const FileState& f = h.ed->cur();
    return count_page_place(h.ed->lines, f.first + 1, f.end - 1, lines_per_page);
}

std::vector<std::string> repeat(const std::string& kind, int n) {
    return std::vector<std::string>(static_cast<std::size_t>(n), kind);
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(WhereAreWe, CountsLinesAndPages) {
    struct Case {
        const char* name;
        std::vector<std::string> kinds;
        int line, page;
    };
    const Case cases[] = {
        {"the first line", {"t"}, 1, 1},
        {"empty lines count", {"t", ".", "t"}, 3, 1},
        {"the 55th line", repeat("t", 55), 55, 1},
        {"the 56th line starts page 2", repeat("t", 56), 1, 2},
        {"mail-merge flag lines do not count", {"t", "m", "t"}, 2, 1},
        {"lines inside a definition do not count", {"t", "H(", "t", "t", ")H", "t"}, 2, 1},
        {"on a line inside a definition", {"t", "M(", "t"}, 1, 1},
        {"other special lines do not count", {"t", "P", "t"}, 2, 1},
        {"an auto page line starts a page", {"t", "t", "A", "t"}, 1, 2},
        {"on the auto page line itself", {"t", "A"}, 0, 2},
        {"a page of one line ends at its auto page line", {"t", "A", "t", "A", "t"}, 1, 3},
        {"an auto page line just after a full page adds nothing",
         repeat("t", 56) + std::vector<std::string>{"A", "t"}, 1, 2},
        {"a relative user page line adds n + 1", {"t", "t", "U+2", "t"}, 1, 4},
        {"a fresh user page line (+0) starts the next page", {"t", "U+0", "t"}, 1, 2},
        {"a relative user page line after a page end adds n",
         repeat("t", 56) + std::vector<std::string>{"U+2", "t"}, 1, 4},
        {"an absolute user page line sets the page", {"t", "U7", "t", "t"}, 2, 7},
    };
    for (const Case& c : cases) {
        const PagePlace p = count(c.kinds, 55);
        EXPECT_EQ(p, (PagePlace{c.line, c.page})) << c.name;
    }
}

TEST(WhereAreWe, ShowsTheLineAndThePage) {
    EXPECT_EQ(page_place_message({1, 2}), "Cursor is on Line  1 of Page 2   ");
    EXPECT_EQ(page_place_message({55, 1234}), "Cursor is on Line 55 of Page 1234");
    EXPECT_EQ(page_place_message({0, 12345}), "Cursor is on Line  0 of Page 12345");

    Lines lines(60, "t");
    lines[55] = "|t";  // the 56th line, with 55 lines to a page
    EditingTable t(lines, "Ctrl-/");
    EXPECT_EQ(t.message(), message_line("Cursor is on Line  1 of Page 2"));
}

}  // namespace
}  // namespace kalmir
