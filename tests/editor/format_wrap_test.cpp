// Word wrap while typing, as a table: lines before, the cursor and the typed character,
// margins and mode, lines after and where the character goes.
#include <gtest/gtest.h>

#include <random>

#include "editor/format/word_wrap.h"
#include "format_test_support.h"

namespace kalmir {
namespace {

using testing::Doc;
using testing::DocHost;

struct WrapCase {
    const char* name;
    std::vector<std::string> before;
    // Cursor place of the typed character, 1-based. Doc::line maps text line n to record n,
    // because record 0 is the Start line.
    int line = 1;
    int column = 1;
    char typed = 'z';
    TypingMode mode = TypingMode::insert;
    // Left and right margin columns for margins_at. The indent is always 0 and the capacity 111 in
    // the test.
    int left = 1, right = 20;
    // Forwarded as the last WrapRequest field. In the shown cases a new line then starts under the
    // line's first character instead of at the left margin, e.g. at column 4 under "   The".
    bool indent_as_line = false;
    // Described lines compared with Doc::lines, which drops trailing blanks, so a newly opened
    // empty line reads as "".
    std::vector<std::string> after;
    WrapStatus status = WrapStatus::wrapped;
    // Expected out.line and out.column, the place the typed character goes after the wrap.
    int line_after = 1;
    int column_after = 1;
    bool markers_lost = false;
    // Markers a record can hold. With 2, the join of "{1}foxy" and "{3}jumps{4}" has room for {1}
    // and {3} only, so {4} is dropped and markers_lost is set.
    int markers_per_line = 6;
};

const WrapCase wrap_cases[] = {
    {.name = "insert into a full line moves the last word to a new line",
     .before = {"The quick brown foxy"},
     .column = 5,
     .after = {"The quick brown", "foxy"},
     .column_after = 5},
    {.name = "insert joins the next line when both fit",
     .before = {"The quick brown foxy", "jumps over"},
     .column = 5,
     .after = {"The quick brown", "foxy jumps over"},
     .column_after = 5},
    {.name = "insert opens a line when the next one is too long",
     .before = {"The quick brown foxy", "jumps over the lazy"},
     .column = 5,
     .after = {"The quick brown", "foxy", "jumps over the lazy"},
     .column_after = 5},
    {.name = "the next line keeps its indentation when it leaves room",
     .before = {"The quick brown foxy", "      jumps"},
     .column = 5,
     .after = {"The quick brown", "foxy  jumps"},
     .column_after = 5},
    {.name = "a cursor in the moved word goes with it, never joining",
     .before = {"The quick brown foxy", "jumps"},
     .column = 19,
     .after = {"The quick brown", "foxy", "jumps"},
     .line_after = 2,
     .column_after = 3},
    {.name = "insert wraps again while the cursor's line is full",
     .before = {"aa bbbbbbbb cc dd ee"},
     .column = 6,
     .right = 10,
     .after = {"aa", "bbbbbbbb", "cc dd ee"},
     .line_after = 2,
     .column_after = 3},
    {.name = "insert into a line with room does nothing",
     .before = {"The quick brown fox"},
     .column = 5,
     .after = {"The quick brown fox"},
     .status = WrapStatus::not_needed,
     .column_after = 5},
    {.name = "insert with no gap to break at is refused",
     .before = {"abcdefghijklmnopqrst"},
     .column = 5,
     .after = {"abcdefghijklmnopqrst"},
     .status = WrapStatus::line_full,
     .column_after = 5},
    {.name = "overtype past R after a word wraps it",
     .before = {"The quick brown foxy"},
     .column = 21,
     .mode = TypingMode::overtype,
     .after = {"The quick brown", "foxy"},
     .line_after = 2,
     .column_after = 5},
    {.name = "insert past R behaves as overtype",
     .before = {"The quick brown foxy", "jumps"},
     .column = 21,
     .after = {"The quick brown", "foxy", "jumps"},
     .line_after = 2,
     .column_after = 5},
    {.name = "a blank typed past the end of the text opens a line",
     .before = {"The quick brown foxy"},
     .column = 21,
     .typed = ' ',
     .mode = TypingMode::overtype,
     .after = {"The quick brown foxy", ""},
     .status = WrapStatus::line_opened,
     .line_after = 2},
    {.name = "a character typed after a blank past R opens a line",
     .before = {"The quick brown fox"},
     .column = 21,
     .mode = TypingMode::overtype,
     .after = {"The quick brown fox", ""},
     .status = WrapStatus::line_opened,
     .line_after = 2},
    {.name = "overtype past R with no gap opens a line",
     .before = {"abcdefghijklmnopqrst"},
     .column = 21,
     .mode = TypingMode::overtype,
     .after = {"abcdefghijklmnopqrst", ""},
     .status = WrapStatus::line_opened,
     .line_after = 2},
    {.name = "overtype at or left of R does nothing",
     .before = {"The quick brown foxy"},
     .column = 20,
     .mode = TypingMode::overtype,
     .after = {"The quick brown foxy"},
     .status = WrapStatus::not_needed,
     .column_after = 20},
    {.name = "new lines start at the left margin",
     .before = {"    The quick brown foxy"},
     .column = 25,
     .left = 5,
     .right = 24,
     .after = {"    The quick brown", "    foxy"},
     .line_after = 2,
     .column_after = 9},
    {.name = "Add->Prev Bgn starts new lines under the line's first character",
     .before = {"   The quick br foxy"},
     .column = 21,
     .mode = TypingMode::overtype,
     .indent_as_line = true,
     .after = {"   The quick br", "   foxy"},
     .line_after = 2,
     .column_after = 8},
    {.name = "the word after the break must gain a column",
     .before = {"    abcdefghijklmnop"},
     .column = 10,
     .indent_as_line = true,
     .after = {"    abcdefghijklmnop"},
     .status = WrapStatus::line_full,
     .column_after = 10},
    {.name = "markers move with the moved word",
     .before = {"The quick brown {1}fo{2}xy"},
     .column = 21,
     .mode = TypingMode::overtype,
     .after = {"The quick brown", "{1}fo{2}xy"},
     .line_after = 2,
     .column_after = 5},
    {.name = "a marker after the last character moves with it",
     .before = {"The quick brown foxy{2}"},
     .column = 21,
     .mode = TypingMode::overtype,
     .after = {"The quick brown", "foxy{2}"},
     .line_after = 2,
     .column_after = 5},
    {.name = "a marker on the break gap stays",
     .before = {"The quick brown{2} foxy"},
     .column = 21,
     .mode = TypingMode::overtype,
     .after = {"The quick brown{2}", "foxy"},
     .line_after = 2,
     .column_after = 5},
    {.name = "joined markers merge in column order, the rightmost lost",
     .before = {"The quick brown {1}foxy", "{3}jumps{4}"},
     .column = 5,
     .after = {"The quick brown", "{1}foxy {3}jumps"},
     .column_after = 5,
     .markers_lost = true,
     .markers_per_line = 2},
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.name;
}

class Wrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrap, MovesTheTextAndTheCursor) {
    const WrapCase& c = GetParam();
    // Geometry width 100 with the case's marker limit per record; a small limit is how the last
    // case makes a join overflow the markers.
    Doc doc(c.before, Geometry::make(100, c.markers_per_line));
    DocHost host(doc);
    WrapRequest req{Doc::line(c.line), TextColumn{c.column}, static_cast<std::uint8_t>(c.typed),
                    c.mode, c.indent_as_line};
    // Margins with indent 0 and capacity 111. The null marking means there is no marked area to
    // adjust.
    auto out =
        wrap_for_typing(doc.area, req, testing::margins_at(c.left, c.right, 0, 111), host, nullptr);
    EXPECT_EQ(doc.lines(), c.after);
    EXPECT_EQ(out.status, c.status);
    EXPECT_EQ(out.line, Doc::line(c.line_after));
    EXPECT_EQ(out.column, TextColumn{c.column_after});
    EXPECT_EQ(out.markers_lost, c.markers_lost);
    // On a wrap, the first line the host saved must be the cursor's line as it was before any
    // change, so save_line has to come before the edit. Any other status must save nothing.
    if (c.status == WrapStatus::wrapped)
        EXPECT_EQ(host.saved.front(), c.before[static_cast<std::size_t>(c.line - 1)]);
    else
        EXPECT_TRUE(host.saved.empty());
}

// case_name turns each case name into a gtest-legal test name by replacing every non-alphanumeric
// character with an underscore.
INSTANTIATE_TEST_SUITE_P(Cases, Wrap, ::testing::ValuesIn(wrap_cases), testing::case_name);

// Builds a marked area from (line, column) pairs for both ends, with lines mapped through
// Doc::line.
MarkedArea area(MarkType type, int l1, int c1, int l2, int c2) {
    return {type, true, {Doc::line(l1), TextColumn{c1}}, {Doc::line(l2), TextColumn{c2}}};
}

// Every case uses the same two lines, margins 1..20 and a typed 'z'; only the mode, the cursor
// column and the marking differ.
TEST(WrapMarking, EndsInTheMovedTextFollowIt) {
    struct Case {
        const char* name;
        MarkedArea before;
        TypingMode mode;
        int column;
        MarkedArea after;
    };
    const Case cases[] = {
        // overtype past R: "foxy" (17..20) goes to a new line 2 at column 1
        {"a string end in the word", area(MarkType::string, 1, 5, 1, 18), TypingMode::overtype, 21,
         area(MarkType::string, 1, 5, 2, 2)},
        {"a string end left of the word stays", area(MarkType::string, 1, 5, 1, 10),
         TypingMode::overtype, 21, area(MarkType::string, 1, 5, 1, 10)},
        // insert at column 5 joins "foxy" to "jumps over" on line 2
        {"a line area ending on the cursor line becomes a string",
         area(MarkType::lines, 1, 1, 1, end_of_line_column.value), TypingMode::insert, 5,
         area(MarkType::string, 1, 1, 2, 4)},
        {"an end on the joined line moves with its text", area(MarkType::string, 1, 2, 2, 3),
         TypingMode::insert, 5, area(MarkType::string, 1, 2, 2, 8)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Doc and host for each case, so no case sees another's wrapped lines.
        Doc doc({"The quick brown foxy", "jumps over"});
        DocHost host(doc);
        MarkedArea mark = c.before;
        WrapRequest req{Doc::line(1), TextColumn{c.column}, 'z', c.mode, false};
        // The marking is passed by address, so wrap_for_typing adjusts its type and ends in place.
        wrap_for_typing(doc.area, req, testing::margins_at(1, 20, 0, 111), host, &mark);
        EXPECT_EQ(mark.type, c.after.type);
        EXPECT_EQ(mark.start, c.after.start);
        EXPECT_EQ(mark.end, c.after.end);
    }
}

}  // namespace
}  // namespace kalmir

namespace kalmir {
namespace {

// Random lines, cursor places and modes: the wrap keeps every character in order and every
// marker (or says one was lost), leaves the cursor's line with room after an insert-mode
// wrap, and keeps each record sound.
TEST(WrapRange, KeepsTheTextOfAnyLines) {
    // Fixed seed, so every run checks the same 2000 rounds and a failure can be repeated.
    std::mt19937 rng(17);
    // Only two markers per record, so joins often overflow and exercise the markers_lost path.
    const Geometry g = Geometry::make(100, 2);
    for (int round = 0; round < 2000; ++round) {
        std::vector<std::string> before;
        for (int l = 0; l < 2; ++l) {
            // Each line gets 0 to 4 leading blanks, then up to 59 characters, one in four of them
            // a blank.
            std::string line(rng() % 5, ' ');
            for (int n = static_cast<int>(rng() % 60); n > 0; --n) {
                // About one character in 24 gets a marker with code 1..12 put before it.
                if (rng() % 12 == 0 && rng() % 2)
                    line += "{" + std::to_string(1 + rng() % 12) + "}";
                line += static_cast<char>(rng() % 4 ? 'a' + rng() % 26 : ' ');
            }
            before.push_back(line);
        }
        Doc doc(before, g);
        // Collects the nonblank characters of all text lines in order, plus the total marker
        // count. Equal strings before and after show the wrap moved only blanks and line breaks.
        auto text_of = [&] {
            std::string s;
            int markers = 0;
            for (RecordIndex i = doc.file.start + 1; i < doc.file.end; ++i) {
                markers += doc.area[i].marker_count();
                for (char ch : doc.area[i].text_view())
                    if (ch != ' ') s += ch;
            }
            return std::pair{s, markers};
        };
        const auto [chars_before, markers_before] = text_of();
        // The left margin is 1..10 and R is 5 to 44 columns to its right.
        const int left = 1 + static_cast<int>(rng() % 10);
        const int right = left + 5 + static_cast<int>(rng() % 40);
        const auto mode = rng() % 2 ? TypingMode::insert : TypingMode::overtype;
        // The cursor column runs from 1 to R+1, so one column past R is included and the past-R
        // paths get exercised.
        WrapRequest req{Doc::line(1),
                        TextColumn{1 + static_cast<int>(rng() % static_cast<unsigned>(right + 1))},
                        static_cast<std::uint8_t>(rng() % 2 ? ' ' : 'x'), mode, rng() % 2 == 0};
        DocHost host(doc);
        auto out =
            wrap_for_typing(doc.area, req, testing::margins_at(left, right, 0, 111), host, nullptr);
        const auto [chars_after, markers_after] = text_of();
        ASSERT_EQ(chars_after, chars_before);
        if (out.markers_lost) {
            ASSERT_LT(markers_after, markers_before);
        } else {
            ASSERT_EQ(markers_after, markers_before);
        }
        // After an insert at or left of R that wrapped, the cursor's line must end left of R,
        // leaving room for the typed character.
        if (mode == TypingMode::insert && req.column <= TextColumn{right} &&
            out.status == WrapStatus::wrapped) {
            ASSERT_LT(doc.area[out.line].text_length(), right);
        }
        // The cursor must stay on a text line strictly between the Start and End records.
        ASSERT_GT(out.line, doc.file.start);
        ASSERT_LT(out.line, doc.file.end);
        // Each record's stored text length must equal its last nonblank column, found by scanning
        // the whole capacity, and its marker count must stay within the geometry limit.
        for (RecordIndex i = doc.file.start + 1; i < doc.file.end; ++i) {
            auto r = doc.area[i];
            int length = 0;
            for (int c = 1; c <= g.text_capacity; ++c)
                if (r.at(TextColumn{c}) != ' ') length = c;
            ASSERT_EQ(r.text_length(), length);
            ASSERT_LE(r.marker_count(), g.markers_per_line);
        }
    }
}

}  // namespace
}  // namespace kalmir
