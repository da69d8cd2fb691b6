// The refill of a range of lines, as a table: lines before, margins and settings, lines after.
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <sstream>

#include "editor/format/reformat.h"
#include "editor/format/sentence_end.h"
#include "format_test_support.h"

namespace kalmir {
namespace {

using testing::Doc;

// A table row: the lines before, margins as columns L, R and indent I, the flags and mode handed
// to ReformatSettings, the lines expected after, whether a marker may be lost, and how many marker
// slots a line has; unset fields mean a 1-to-40 plain refill with two spaces after sentences.
struct RefillCase {
    const char* name;
    std::vector<std::string> before;
    int left = 1, right = 40, indent = 0;
    bool first_line_indent = false;
    bool two_spaces = true;
    FormatMode mode = FormatMode::refill;
    std::vector<std::string> after;
    bool markers_lost = false;
    int markers_per_line = 6;
};

// Traces: at R 20 "The quick brown fox" is 19 wide and " jumps" would reach 25; with L 5, R 20 and
// I 10 the first line starts at column 10, and " three" after "one two" would reach 22; the
// hanging case starts its first line at column 1 with "Hanging indent makes the", 24 wide, and the
// rest at column 10; in centre mode "ab cd ef" fills R 8 exactly and "gh" gets 3 of its 6 spare
// columns on the left.
const RefillCase refill_cases[] = {
    {.name = "fills up to the right margin",
     .before = {"The quick brown fox jumps over the lazy dog."},
     .right = 20,
     .after = {"The quick brown fox", "jumps over the lazy", "dog."}},
    {.name = "one space between words, leading blanks dropped",
     .before = {"a    b  c", "   d"},
     .after = {"a b c d"}},
    {.name = "two spaces after each sentence end",
     .before = {"One. Two? Three! Four"},
     .after = {"One.  Two?  Three!  Four"}},
    {.name = "one space after a sentence end when asked",
     .before = {"One.  Two?   Three! Four"},
     .two_spaces = false,
     .after = {"One. Two? Three! Four"}},
    {.name = "an abbreviation ends a sentence",
     .before = {"Dear Mr. Smith, hello."},
     .after = {"Dear Mr.  Smith, hello."}},
    {.name = "a soft period never ends a sentence",
     .before = {"Dear Mr` Smith, hello."},
     .after = {"Dear Mr` Smith, hello."}},
    {.name = "quotes and brackets after a sentence end",
     .before = {"He said \"Stop.\" Then (he left.) It's 'done.' End"},
     .right = 60,
     .after = {"He said \"Stop.\"  Then (he left.)  It's 'done.'  End"}},
    {.name = "a period standing alone after a space", .before = {"a . b"}, .after = {"a . b"}},
    {.name = "a sentence end at the end of a line",
     .before = {"End.", "Next"},
     .after = {"End.  Next"}},
    {.name = "empty lines inside the range disappear",
     .before = {"aaa", "", "bbb", "  ", "ccc"},
     .after = {"aaa bbb ccc"}},
    {.name = "a range without text stays one empty line", .before = {"", "   ", ""}, .after = {""}},
    {.name = "a word longer than the line is cut at W",
     .before = {"abcdefghijklmnopqrstuvwxyz"},
     .right = 10,
     .after = {"abcdefghij", "klmnopqrst", "uvwxyz"}},
    {.name = "a long word starts a line of its own before it is cut",
     .before = {"ab abcdefghijklmno"},
     .right = 10,
     .after = {"ab", "abcdefghij", "klmno"}},
    {.name = "a word ending exactly at R",
     .before = {"abcdefghij klm"},
     .right = 10,
     .after = {"abcdefghij", "klm"}},
    {.name = "a hard space never breaks",
     .before = {"xx aaaa~bbbb"},
     .right = 10,
     .after = {"xx", "aaaa~bbbb"}},
    {.name = "lines start at the left margin",
     .before = {"one two three four five six"},
     .left = 5,
     .right = 20,
     .after = {"    one two three", "    four five six"}},
    {.name = "first line indented right of L",
     .before = {"one two three four five six"},
     .left = 5,
     .right = 20,
     .indent = 10,
     .first_line_indent = true,
     .after = {"         one two", "    three four five", "    six"}},
    {.name = "indent ignored without the first-line flag",
     .before = {"one two three four five six"},
     .left = 5,
     .right = 20,
     .indent = 10,
     .after = {"    one two three", "    four five six"}},
    {.name = "hanging first line starts at I and still ends by R",
     .before = {"Hanging indent makes the first line longer than the rest"},
     .left = 10,
     .right = 25,
     .indent = 1,
     .first_line_indent = true,
     .after = {"Hanging indent makes the", "         first line", "         longer than the",
               "         rest"}},
    {.name = "markers keep their characters across lines",
     .before = {"a {1}bold{2} word"},
     .right = 5,
     .after = {"a", "{1}bold{2}", "word"}},
    {.name = "a marker after the last character stays after its word",
     .before = {"bold{2}", "next"},
     .after = {"bold{2} next"}},
    {.name = "markers before the gap at a full line stay on it",
     .before = {"bold{2} next"},
     .right = 4,
     .after = {"bold{2}", "next"}},
    {.name = "markers that entered after the break go back with their word",
     .before = {"aaa {1}bbbb"},
     .right = 6,
     .after = {"aaa", "{1}bbbb"}},
    {.name = "a marker with no free slot is lost",
     .before = {"{1}a", "{3}b"},
     .after = {"{1}a b"},
     .markers_lost = true,
     .markers_per_line = 1},
    {.name = "a marker that finds a slot on the next line is not lost",
     .before = {"{3}aaa", "{1}bbbb"},
     .right = 6,
     .after = {"{3}aaa", "{1}bbbb"},
     .markers_per_line = 1},
    {.name = "justify: every line but the last reaches R",
     .before = {"aa bb cc dd ee ff gg"},
     .right = 10,
     .mode = FormatMode::justify,
     .after = {"aa  bb  cc", "dd  ee  ff", "gg"}},
    {.name = "justify: a one-line paragraph is stretched",
     .before = {"aa bb"},
     .right = 10,
     .mode = FormatMode::justify,
     .after = {"aa      bb"}},
    {.name = "justify keeps the first-line indentation",
     .before = {"aa bb cc dd ee ff gg hh"},
     .right = 21,
     .indent = 4,
     .first_line_indent = true,
     .mode = FormatMode::justify,
     .after = {"   aa  bb cc dd ee ff", "gg hh"}},
    {.name = "centre every line, refilled without indent",
     .before = {"ab cd ef gh"},
     .right = 8,
     .indent = 5,
     .mode = FormatMode::centre,
     .after = {"ab cd ef", "   gh"}},
};

// Lets gtest show a failing row by its name instead of its bytes.
void PrintTo(const RefillCase& c, std::ostream* os) {
    *os << c.name;
}

class Refill : public ::testing::TestWithParam<RefillCase> {};

TEST_P(Refill, GivesTheLinesAfter) {
    const RefillCase& c = GetParam();
    // The second argument of Geometry::make sets the marker slots per line, so the lost-marker
    // cases can run out of them.
    Doc doc(c.before, Geometry::make(100, c.markers_per_line));
    const int capacity = doc.area.geometry().text_capacity;
    ReformatSettings s{testing::margins_at(c.left, c.right, c.indent, capacity),
                       c.first_line_indent, c.two_spaces, c.mode};
    const RecordIndex last = Doc::line(static_cast<int>(c.before.size()));
    auto result = reformat_range(doc.area, Doc::line(1), last, s);
    ASSERT_EQ(result.status, ReformatStatus::ok);
    EXPECT_EQ(result.line_count, c.after.size());
    // The records from result are put into the document by replace_lines; its return is added to
    // file.end so the end record's index stays right for doc.lines() and the check after.
    doc.file.end += replace_lines(doc.area, Doc::line(1), last, result.records);
    EXPECT_EQ(doc.lines(), c.after);
    EXPECT_EQ(result.markers_lost, c.markers_lost);
    EXPECT_EQ(doc.area[doc.file.end].type(), SpecialLineType::end);
}

INSTANTIATE_TEST_SUITE_P(Cases, Refill, ::testing::ValuesIn(refill_cases), testing::case_name);

// A Begin NO Reformat line in the middle of the range is enough for a refusal.
TEST(RefillRange, RefusesARangeHoldingASpecialLine) {
    Doc doc({"aaa", "<Begin NO Reformat>", "bbb"});
    auto result = reformat_range(doc.area, Doc::line(1), Doc::line(3),
                                 ReformatSettings{testing::margins_at(1, 40, 0, 111)});
    EXPECT_EQ(result.status, ReformatStatus::special_line);
}

// Every line of a refill of random text lies between the margins, holds exactly the words
// of the text in order, and no gap is wider than the sentence spacing allows.
TEST(RefillRange, KeepsEveryWordInOrderBetweenTheMargins) {
    // A fixed seed makes every round repeat the same text; lines get 0 to 7 words from the list,
    // each followed by 1 to 3 spaces.
    std::mt19937 rng(3);
    const char* words[] = {"a", "to", "the", "word", "Mr.", "end.", "\"Yes.\"", "longerword", "x"};
    for (int round = 0; round < 200; ++round) {
        std::vector<std::string> before;
        std::string all;
        for (int l = 0; l < 5; ++l) {
            std::string line;
            for (int w = static_cast<int>(rng() % 8); w > 0; --w) {
                line += words[rng() % std::size(words)];
                line += std::string(1 + rng() % 3, ' ');
            }
            before.push_back(line);
            all += line + " ";
        }
        const int left = 1 + static_cast<int>(rng() % 10);
        // R is at least L + 11, so each line has 12 columns and even "longerword" (10 wide) is
        // never cut, which lets whole words be compared below.
        const int right = left + 11 + static_cast<int>(rng() % 40);
        Doc doc(before);
        // Indent 0 and the first-line flag off, so every text line must start exactly at L.
        ReformatSettings s{testing::margins_at(left, right, 0, 111), false, true};
        auto result = reformat_range(doc.area, Doc::line(1), Doc::line(5), s);
        doc.file.end += replace_lines(doc.area, Doc::line(1), Doc::line(5), result.records);
        std::string joined;
        for (const auto& line : doc.lines()) {
            // An empty line is allowed, as when all five lines were blank.
            ASSERT_LE(static_cast<int>(line.size()), right) << line;
            if (line.empty()) continue;
            ASSERT_EQ(line.find_first_not_of(' '), static_cast<std::size_t>(left - 1)) << line;
            const std::string text = line.substr(static_cast<std::size_t>(left - 1));
            // Three blanks in a row would be a gap wider than the two spaces after a sentence end.
            ASSERT_EQ(text.find("   "), std::string::npos) << line;
            joined += text + " ";
        }
        // Reading with istream_iterator splits on any run of blanks, so both sides reduce to their
        // word lists.
        std::istringstream a(all), b(joined);
        std::vector<std::string> wa{std::istream_iterator<std::string>(a), {}};
        std::vector<std::string> wb{std::istream_iterator<std::string>(b), {}};
        ASSERT_EQ(wa, wb);
    }
}

struct SentenceCase {
    const char* text;  // before-last, last, next
    bool ends;
};

// Each row gives before-last, last and next character: "d.x" fails because the next is not blank,
// " . " and "~. " because of what stands before the period, "d\" " because the quote follows no
// ender, "d` " because a soft period never ends one, and ".] " because ] does not count as a
// closer.
TEST(SentenceEnd, FollowsTheEndersAndClosers) {
    const SentenceCase cases[] = {
        {"d. ", true},   {"d.\r", true}, {"d.x", false}, {" . ", false}, {"d? ", true},
        {"d! ", true},   {".\" ", true}, {".) ", true},  {".' ", true},  {"?\" ", true},
        {"d\" ", false}, {"d` ", false}, {"~. ", false}, {"%. ", true},  {".] ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(sentence_end_test(testing::byte_of(c.text[0]), testing::byte_of(c.text[1]),
                                    testing::byte_of(c.text[2])),
                  c.ends);
    }
}

}  // namespace
}  // namespace kalmir

namespace kalmir {
namespace {

// Random lines (any text byte, markers anywhere), random margins and every mode: the result
// keeps every non-blank character in order and every marker (or says one was lost), and each
// record is sound: its length is its last non-blank column, no text right of R, markers in
// their slots and columns.
TEST(RefillRange, KeepsCharactersAndMarkersOfAnyText) {
    // Only 3 marker slots per line, and up to 12 markers (3 for each of at most four lines), so a
    // refill into fewer lines can run out of slots and force a loss.
    std::mt19937 rng(11);
    const Geometry g = Geometry::make(100, 3);
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> before;
        std::string characters;
        int markers = 0;
        for (int l = static_cast<int>(rng() % 4) + 1; l > 0; --l) {
            std::string line;
            for (int n = static_cast<int>(rng() % 40); n > 0; --n) {
                // Two characters in three are lowercase letters, the rest blanks.
                const auto b = static_cast<char>(rng() % 3 ? 'a' + rng() % 26 : ' ');
                // About one character in 15 gets a marker {1} to {12} in front of it, capped at
                // 12.
                if (rng() % 15 == 0 && markers < 3 * 4) {
                    line += "{" + std::to_string(1 + rng() % 12) + "}";
                    ++markers;
                }
                line += b;
            }
            before.push_back(line);
        }
        Doc doc(before, g);
        // Markers and characters are counted from the records Doc built rather than from the
        // strings, so the comparison is with what the document held.
        int markers_in = 0;
        for (int l = 1; l <= static_cast<int>(before.size()); ++l) {
            auto r = doc.area[Doc::line(l)];
            markers_in += r.marker_count();
            for (char ch : r.text_view())
                if (ch != ' ') characters += ch;
        }
        const int left = 1 + static_cast<int>(rng() % 30);
        const int right = left + static_cast<int>(rng() % 40);
        const int indent = static_cast<int>(rng() % static_cast<unsigned>(right + 1));
        // The mode is one of the first three FormatMode values, and both flags are random.
        const auto mode = static_cast<FormatMode>(rng() % 3);
        ReformatSettings s{testing::margins_at(left, right, indent, g.text_capacity),
                           rng() % 2 == 0, rng() % 2 == 0, mode};
        const RecordIndex last = Doc::line(static_cast<int>(before.size()));
        auto result = reformat_range(doc.area, Doc::line(1), last, s);
        doc.file.end += replace_lines(doc.area, Doc::line(1), last, result.records);

        std::string after;
        int markers_out = 0;
        // Every record strictly between the file's start and end records is a line of the result.
        for (RecordIndex i = doc.file.start + 1; i < doc.file.end; ++i) {
            auto r = doc.area[i];
            SCOPED_TRACE(testing::describe_line(r));
            ASSERT_LE(r.text_length(), right);
            ASSERT_LE(r.marker_count(), g.markers_per_line);
            markers_out += r.marker_count();
            for (int k = 0; k < r.marker_count(); ++k) {
                ASSERT_GE(r.marker(k).column, 1);
                // A marker may sit one column past the text capacity, after the last character.
                ASSERT_LE(r.marker(k).column, g.text_capacity + 1);
            }
            // The length is recomputed as the last non-blank column and must equal text_length, so
            // trailing blanks are never counted.
            int length = 0;
            for (int c = 1; c <= g.text_capacity; ++c)
                if (r.at(TextColumn{c}) != ' ') length = c;
            ASSERT_EQ(r.text_length(), length);
            for (char ch : r.text_view())
                if (ch != ' ') after += ch;
        }
        ASSERT_EQ(after, characters);
        // A loss is allowed only when markers_lost says so, and then at least one marker must be
        // missing.
        if (result.markers_lost) {
            ASSERT_LT(markers_out, markers_in);
        } else {
            ASSERT_EQ(markers_out, markers_in);
        }
    }
}

}  // namespace
}  // namespace kalmir
