// Sorting a block's lines: the weight tables, the keys read from the entry field, whole-line
// and in-column sorts with their markers and the lines outside the block.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>

#include "blocks_test_support.h"
#include "editor/blocks/block_messages.h"
#include "editor/blocks/collating.h"
#include "editor/blocks/sort_lines.h"

namespace kalmir {
namespace {

using testing::Picture;
using testing::TextLines;

// Converts one shown glyph to its PC byte; at(0) throws if the conversion gives an empty string.
std::uint8_t pc(std::string_view shown) {
    return static_cast<std::uint8_t>(platform::utf8_to_cp437(shown).at(0));
}

// Each character is looked up in both weight tables. The insensitive table gives lowercase and
// accented letters the weight of their capital ('a' and 'A', 'ç' and 'C'), while the sensitive
// table keeps them apart.
TEST(CollatingWeights, FollowTheTables) {
    struct Case {
        const char* ch;
        int sensitive, insensitive;
    };
    const Case cases[] = {
        {"A", 'A', 'A'},   {"Z", 'Z', 'Z'},   {"a", 0x63, 'A'},  {"z", 0x7C, 'Z'},
        {"[", 0x5D, 0x5D}, {"`", 0x62, 0x62}, {"{", 0x7F, '{'},  {"~", 0x82, '~'},
        {"Æ", 0x5B, 0x5B}, {"æ", 0x7D, 0x5B}, {"Å", 0x5C, 0x5C}, {"å", 0x7E, 0x5C},
        {"Ç", 'C', 'C'},   {"ç", 0x65, 'C'},  {"é", 0x67, 'E'},  {"É", 'E', 'E'},
        {"ü", 0x77, 'U'},  {"Ü", 'U', 'U'},   {"ú", 0x77, 'U'},  {"ñ", 0x70, 'N'},
        {"Ñ", 'N', 'N'},   {"ö", 0x71, 'O'},  {"ÿ", 0x98, 0x98}, {"µ", 0xE6, 0xDC},
        {" ", ' ', ' '},   {"1", '1', '1'},
    };
    const auto& s = collating_weights(CaseRule::sensitive);
    const auto& i = collating_weights(CaseRule::insensitive);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ch);
        EXPECT_EQ(s[pc(c.ch)], c.sensitive);
        EXPECT_EQ(i[pc(c.ch)], c.insensitive);
    }
    // The byte 0x7F is checked on its own because it cannot be typed as a case.
    EXPECT_EQ(s[0x7F], 0x83);
    EXPECT_EQ(i[0x7F], 0x7F);
}

// The entry field starts in column 10, and each leading blank moves the key start one column
// right. The length runs from the letter to the last non-blank: "  d   x" gives start 12 and
// length 5. An empty or all-blank entry stops the prompt. A first non-blank other than A, D, a or
// d, such as the '1' in " 1 A", is rejected.
TEST(SortKeys, AreReadFromTheEntryField) {
    struct Case {
        std::string_view entry;
        KeyEntry result;
        SortKey key;
    };
    const Case cases[] = {
        {"A", KeyEntry::key, {text_column(10), 1, SortDirection::ascending, CaseRule::sensitive}},
        {"  d   x",
         KeyEntry::key,
         {text_column(12), 5, SortDirection::descending, CaseRule::insensitive}},
        {"D--",
         KeyEntry::key,
         {text_column(10), 3, SortDirection::descending, CaseRule::sensitive}},
        {" a",
         KeyEntry::key,
         {text_column(11), 1, SortDirection::ascending, CaseRule::insensitive}},
        {"", KeyEntry::stop, {}},
        {"    ", KeyEntry::stop, {}},
        {"x", KeyEntry::not_a_key_letter, {}},
        {" 1 A", KeyEntry::not_a_key_letter, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const ParsedKey p = parse_sort_key(c.entry, text_column(10));
        EXPECT_EQ(p.entry, c.result);
        // The key is compared only for a real key; the other results leave it at its default.
        if (c.result == KeyEntry::key) {
            EXPECT_EQ(p.key, c.key);
        }
    }
    EXPECT_EQ(block_message::sort_key_prompt(3),
              "Mark SORT Field 3 with: A=A/S - D=D/S - a=A/I - d=D/I (empty=stop)");
}

// Parses a single letter to get the direction and the case rule, then replaces the length of 1
// that a one-letter entry yields.
SortKey key(int start, int length, char how) {
    const ParsedKey p = parse_sort_key(std::string(1, how), text_column(start));
    SortKey k = p.key;
    k.length = length;
    return k;
}

// With case respected, capitals weigh less than lowercase letters, so "Banana" comes before
// "apple"; without case the order is plain alphabetical.
TEST(SortBlock, OneKeyBothWaysWithAndWithoutCase) {
    struct Case {
        char how;
        Picture sorted;
    };
    const Case cases[] = {
        {'a', {"apple", "Banana", "cherry"}},
        {'A', {"Banana", "apple", "cherry"}},
        {'d', {"cherry", "Banana", "apple"}},
        {'D', {"cherry", "apple", "Banana"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        TextLines t{"cherry", "apple", "Banana"};
        const SortKey k = key(1, 6, c.how);
        EXPECT_EQ(sort_block(t.area, t.whole_lines(0, 3), {&k, 1}, SortMove::whole_lines),
                  SortResult::sorted);
        EXPECT_EQ(t.picture(), c.sorted);
    }
}

// The first key (columns 1..5, ascending, no case) ties the two Smith lines and the two Jones
// lines. The second key (columns 8..11, descending) breaks those ties by year, and Ä sorts as A.
TEST(SortBlock, LaterKeysBreakTiesAndAccentsSortWithTheirLetter) {
    TextLines t{
        "Smith  1975", "Jones  1980", "Smith  1962", "Ängel  1990", "jones  1971", "Zorn   1950",
    };
    const SortKey keys[] = {key(1, 5, 'a'), key(8, 4, 'D')};
    sort_block(t.area, t.whole_lines(0, 6), keys, SortMove::whole_lines);
    EXPECT_EQ(t.picture(), (Picture{"Ängel  1990", "Jones  1980", "jones  1971", "Smith  1975",
                                    "Smith  1962", "Zorn   1950"}));
}

// With no keys, whole lines are compared ascending with case respected, so capitals come first.
TEST(SortBlock, WithoutKeysTheWholeWidthSortsAscendingRespectingCase) {
    TextLines t{"b", "B", "a", "A"};
    sort_block(t.area, t.whole_lines(0, 4), {}, SortMove::whole_lines);
    EXPECT_EQ(t.picture(), (Picture{"A", "B", "a", "b"}));
}

// Only rows 1..3 are sorted: "pear" moves to row 3 with its marker, and "above" and "below" stay
// in place.
TEST(SortBlock, WholeLinesCarryTheirMarkersAndStayInsideTheBlock) {
    TextLines t{"above", "pear", "fig", "kiwi", "below"};
    add_marker(t.line(1), {2, 3});
    const SortKey k = key(1, 4, 'a');
    sort_block(t.area, t.whole_lines(1, 3), {&k, 1}, SortMove::whole_lines);
    EXPECT_EQ(t.picture(), (Picture{"above", "fig", "kiwi", "pear", "below"}));
    EXPECT_EQ(t.line(3).marker_count(), 1);
    EXPECT_EQ(t.line(3).marker(0), (PrinterMarker{2, 3}));
    EXPECT_EQ(t.line(1).marker_count(), 0);
}

// Only columns 11..20 move between lines. The heads, the tails and both markers on row 0 stay
// where they were.
TEST(SortBlock, InColumnLeavesTextOutsideTheColumnsAndTheMarkers) {
    TextLines t{
        "head one  cherry    tail1",
        "head two  apple     tail2",
        "head 3    Banana    tail3",
    };
    add_marker(t.line(0), {5, 1});
    add_marker(t.line(0), {12, 2});
    const BlockRect rect = t.block(0, 3, 11, 10);  // columns 11..20
    const SortKey k = key(11, 10, 'a');
    EXPECT_EQ(sort_block(t.area, rect, {&k, 1}, SortMove::block_columns), SortResult::sorted);
    EXPECT_EQ(t.picture(), (Picture{
                               "head one  apple     tail1",
                               "head two  Banana    tail2",
                               "head 3    cherry    tail3",
                           }));
    EXPECT_EQ(t.line(0).marker_count(), 2);
    EXPECT_EQ(t.line(0).marker(1), (PrinterMarker{12, 2}));
    EXPECT_EQ(t.line(1).marker_count(), 0);
}

// The paragraph marker keeps row 1, and the three text lines sort around it into rows 0, 2 and 3.
TEST(SortBlock, InColumnRecomputesLengthsAndLeavesSpecialLinesAlone) {
    TextLines t{"zz", "", "aa", "mm"};
    make_special(t.line(1), SpecialLineType::paragraph_marker);
    const SortKey k = key(1, 2, 'A');
    sort_block(t.area, t.whole_lines(0, 4), {&k, 1}, SortMove::block_columns);
    EXPECT_EQ(t.shown(0), "aa");
    EXPECT_EQ(t.line(1).type(), SpecialLineType::paragraph_marker);
    EXPECT_EQ(t.shown(2), "mm");
    EXPECT_EQ(t.shown(3), "zz");

    // Only column 1 ("b" and "a") swaps between the lines, so each whole line moves. Each text
    // length is then recomputed: 1 for "a" and 12 for the long line.
    TextLines lengths{"b  long text", "a"};
    sort_block(lengths.area, lengths.block(0, 2, 1, 12), {}, SortMove::block_columns);
    EXPECT_EQ(lengths.line(0).text_length(), 1);
    EXPECT_EQ(lengths.line(1).text_length(), 12);
}

// Many lines against the standard sort of the same keys: lines of six random characters after
// a common head (a long head makes every comparison run past the first columns of the keys).
void expect_plain_sort_order(const std::string& head, std::span<const SortKey> keys) {
    // The fixed seed makes the 3000 lines the same on every run.
    std::mt19937 rng(5);
    TextLines t{};
    std::vector<std::string> lines;
    const char letters[] = "aAbBcC \x82\x90";  // é É
    for (int i = 0; i < 3000; ++i) {
        std::string s = head;
        for (int k = 0; k < 6; ++k)
            s += letters[rng() % (sizeof letters - 1)];
        lines.push_back(s);
        // append expects shown UTF-8 and converts it back, so the records receive exactly the
        // bytes in s.
        t.append(platform::cp437_to_utf8(s));
    }
    sort_block(t.area, t.whole_lines(0, lines.size()), keys, SortMove::whole_lines);
    // The model: each key as a string of weights, descending keys compared the other way.
    const auto weighed = [](const std::string& s, const SortKey& k) {
        // Runs each key column through the weight table of the key's case rule; a column past the
        // end of the line weighs as a blank.
        const auto& w = collating_weights(k.case_rule);
        std::string out;
        for (int c = column_number(k.start); c < column_number(k.start) + k.length; ++c) {
            const auto i = static_cast<std::size_t>(c - 1);
            out += static_cast<char>(w[static_cast<std::uint8_t>(i < s.size() ? s[i] : ' ')]);
        }
        return out;
    };
    // The model is a stable sort, so lines equal on every key keep their input order. The exact
    // comparison below therefore also requires sort_block to keep that order.
    std::stable_sort(lines.begin(), lines.end(), [&](const std::string& a, const std::string& b) {
        for (const auto& k : keys) {
            const auto ka = weighed(a, k), kb = weighed(b, k);
            const auto less = [](const std::string& x, const std::string& y) {
                // The weights are compared as unsigned bytes; as plain char, weights above 0x7F
                // could compare as negative.
                return std::lexicographical_compare(
                    x.begin(), x.end(), y.begin(), y.end(), [](char p, char q) {
                        return static_cast<std::uint8_t>(p) < static_cast<std::uint8_t>(q);
                    });
            };
            if (ka != kb)
                return k.direction == SortDirection::ascending ? less(ka, kb) : less(kb, ka);
        }
        return false;
    });
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string expected = lines[i];
        // Records hold no trailing blanks, so they are trimmed from the expected line. For an
        // all-blank line, npos + 1 wraps to 0 and the whole string is erased.
        expected.erase(expected.find_last_not_of(' ') + 1);
        ASSERT_EQ(std::string(t.line(i).text_view()), expected) << i;
    }
}

TEST(SortBlock, AgreesWithAPlainSortOnManyLines) {
    // The first key covers columns 2..3, descending without case; ties fall to columns 1..6,
    // ascending with case.
    const SortKey keys[] = {key(2, 2, 'd'), key(1, 6, 'A')};
    expect_plain_sort_order("", keys);
}

TEST(SortBlock, LongKeysAreComparedPastTheirFirstColumns) {
    // Behind 40 'x' characters, the first key differs only in columns 41..43. The later keys
    // overlap it, so a comparison that stopped early would disagree with the model.
    const SortKey keys[] = {key(1, 43, 'a'), key(41, 6, 'D'), key(44, 3, 'A')};
    expect_plain_sort_order(std::string(40, 'x'), keys);
}

}  // namespace
}  // namespace kalmir
