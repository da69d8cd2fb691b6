// Sort, align, add numbers and case change through the edit loop: lines and a marking
// before, the keys (the entry fields laid over the block included), then the lines, the
// message and whether the marking is gone.
#include <gtest/gtest.h>

#include "block_keys_support.h"

namespace kalmir {
namespace {

using testing::Lines;
using testing::Marking;

// One table row: the lines and marking that BlockKeysRun sets up, the keys typed, then the lines,
// message start and marking state expected afterwards.
struct Case {
    const char* what;
    Lines before;
    Marking mark;
    const char* keys;
    Lines after;
    std::string message;  // the start of the message line; empty: the function-key line
    // Compared with mark.active() after the keys. It defaults to false, so most rows expect the
    // command to end the marking; refusals, Esc and an empty entry set it to true.
    bool mark_kept = false;
};

// MarkType::none makes BlockKeysRun set no marking, so the command finds nothing marked.
const Marking none{};
// Used both for a marking of the wrong shape or a begun one, and for sorting with nothing marked.
constexpr std::string_view improper = "Improper blocking for requested function.";

const std::vector<Case> cases = {
    // ---- sort ----
    {"a small a sorts without regard to case",
     {"cherry", "Banana", "apple"},
     {MarkType::lines, 1, 3},
     "Alt-S a Enter Enter",
     {"apple", "Banana", "cherry"},
     ""},
    {"a capital A puts every capital first",
     {"cherry", "Banana", "apple"},
     {MarkType::lines, 1, 3},
     "Alt-S A Enter Enter",
     {"Banana", "apple", "cherry"},
     ""},
    {"a small d sorts descending without regard to case",
     {"apple", "cherry", "Banana"},
     {MarkType::lines, 1, 3},
     "Alt-S d Enter Enter",
     {"cherry", "Banana", "apple"},
     ""},
    {"a capital D sorts descending, small letters before capitals",
     {"apple", "Cherry", "banana"},
     {MarkType::lines, 1, 3},
     "Alt-S D Enter Enter",
     {"banana", "apple", "Cherry"},
     ""},
    {"no key at all: the whole width, ascending, capitals first",
     {"cherry", "apple", "Banana"},
     {MarkType::lines, 1, 3},
     "Alt-S Enter",
     {"Banana", "apple", "cherry"},
     ""},
    {"the second key breaks the ties of the first; a key spans its first to last letter",
     {"b 20", "a 10", "b 10", "a 20"},
     {MarkType::lines, 1, 4},
     "Alt-S Right Right A A Enter D Enter Enter",
     {"b 10", "a 10", "b 20", "a 20"},
     ""},
    {"a letter other than A D a d is asked again",
     {"cherry", "Banana", "apple"},
     {MarkType::lines, 1, 3},
     "Alt-S x Enter a Enter Enter",
     {"apple", "Banana", "cherry"},
     ""},
    {"Esc at a key sorts nothing and keeps the marking",
     {"cherry", "Banana", "apple"},
     {MarkType::lines, 1, 3},
     "Alt-S a Enter Esc",
     {"cherry", "Banana", "apple"},
     "",
     true},
    {"Ctrl S moves only the block's columns; the rest of each line stays",
     {"1 cherry x", "2 apple  y", "3 banana z"},
     {MarkType::block, 1, 3, 3, 8},
     "Ctrl-S Enter",
     {"1 apple  x", "2 banana y", "3 cherry z"},
     ""},
    {"Alt S on a block moves whole lines, sorted by the block's columns",
     {"1 cherry", "2 apple", "3 banana"},
     {MarkType::block, 1, 3, 3, 8},
     "Alt-S Enter",
     {"2 apple", "3 banana", "1 cherry"},
     ""},
    {"a block right of the window: the view scrolls to it for the entry",
     {std::string(89, '.') + "b1", std::string(89, '.') + "a2"},
     {MarkType::block, 1, 2, 90, 90},
     "Ctrl-S a Enter Enter",
     {std::string(89, '.') + "a1", std::string(89, '.') + "b2"},
     ""},
    {"only the marked lines are sorted",
     {"zebra", "cherry", "apple", "aardvark"},
     {MarkType::lines, 2, 3},
     "Alt-S Enter",
     {"zebra", "apple", "cherry", "aardvark"},
     ""},
    {"sorting a string area is refused",
     {"b", "a"},
     {MarkType::string, 1, 2, 1, 1},
     "Alt-S",
     {"b", "a"},
     std::string(improper),
     true},
    {"sorting a begun block is refused",
     {"b", "a"},
     {MarkType::block, 1, 2, 1, 1, false},
     "Ctrl-S",
     {"b", "a"},
     std::string(improper),
     true},
    {"sorting with nothing marked", {"b", "a"}, none, "Alt-S", {"b", "a"}, std::string(improper)},

    // ---- align ----
    {"align on a period, as far as the block's blanks allow; a line without one stays",
     {"3.25", "  125.5", "7", ".5"},
     {MarkType::block, 1, 4, 1, 8},
     "Alt-A Right*4 . Enter",
     {"   3.25", " 125.5", "7", "    .5"},
     ""},
    {"align moves left only over the blanks at the block's left end",
     {"   9.1", " 122.5"},
     {MarkType::block, 1, 2, 1, 10},
     "Alt-A Right . Enter",
     {"9.1", "122.5"},
     ""},
    {"text outside the block's columns never moves",
     {"ab1.5 cd", "ab22.5cd"},
     {MarkType::block, 1, 2, 3, 6},
     "Alt-A Right*2 . Enter",
     {"ab 1.5cd", "ab22.5cd"},
     ""},
    {"Esc at the alignment entry changes nothing",
     {"3.25", "125.5"},
     {MarkType::block, 1, 2, 1, 8},
     "Alt-A . Esc",
     {"3.25", "125.5"},
     "",
     true},
    {"an empty alignment entry changes nothing",
     {"3.25", "125.5"},
     {MarkType::block, 1, 2, 1, 8},
     "Alt-A Enter",
     {"3.25", "125.5"},
     "",
     true},

    // ---- add numbers ----
    {"thousands and decimals: the sum's point under the last number's point",
     {"  1,234.5", "   -34.25"},
     {MarkType::block, 1, 2, 1, 9},
     "Ctrl-A",
     {"  1,234.5", "   -34.25", " 1,200.25"},
     ""},
    {"the money symbol goes in front of the sum",
     {"$10", " $5"},
     {MarkType::lines, 1, 2},
     "Ctrl-A",
     {"$10", " $5", "$15"},
     ""},
    {"the bracket style of a negative sum",
     {"<12>", "  5"},
     {MarkType::lines, 1, 2},
     "Ctrl-A",
     {"<12>", "  5", " <7>"},
     ""},
    {"a line with a foreign character is left out and said so",
     {"12", "1x3", "30"},
     {MarkType::lines, 1, 3},
     "Ctrl-A",
     {"12", "1x3", "30", "42"},
     "Improper character in string."},
    {"only the block's columns are read; the sum goes right under the block",
     {"a 10 b", "c 20 d", "after"},
     {MarkType::block, 1, 2, 3, 4},
     "Ctrl-A",
     {"a 10 b", "c 20 d", "  30", "after"},
     ""},
    {"a number of more than 33 characters ends the sum with nothing written",
     {"1", std::string(34, '9')},
     {MarkType::lines, 1, 2},
     "Ctrl-A",
     {"1", std::string(34, '9')},
     "Too many characters in entry."},
    {"adding up a string area is refused",
     {"1", "2"},
     {MarkType::string, 1, 2, 1, 1},
     "Ctrl-A",
     {"1", "2"},
     std::string(improper),
     true},

    // ---- case ----
    {"upper case over marked lines loses the cedilla",
     {"façade", "élan vital"},
     {MarkType::lines, 1, 2},
     "Alt-T",
     {"FACADE", "ELAN VITAL"},
     ""},
    {"lower case over a block: É has its small letter, the rest of the line stays",
     {"XX ÉLAN XX", "XX ÅÆÖÜ XX"},
     {MarkType::block, 1, 2, 4, 7},
     "Ctrl-T",
     {"XX élan XX", "XX åæöü XX"},
     ""},
    {"upper case over a string runs from its start to its end across the line end",
     {"abc def", "ghi jkl"},
     {MarkType::string, 1, 2, 5, 3},
     "Alt-T",
     {"abc DEF", "GHI jkl"},
     ""},
    {"a begun string is one character",
     {"abc"},
     {MarkType::string, 1, 1, 2, 2, false},
     "Alt-T",
     {"aBc"},
     ""},
    {"case change with nothing marked", {"abc"}, none, "Ctrl-T", {"abc"}, "Block not defined"},
    {"case change from a special line is refused",
     {"<Paragraph Marker>", "abc"},
     {MarkType::lines, 2, 2},
     "Up Alt-T",
     {"<Paragraph Marker>", "abc"},
     "Special Lines may only be deleted.",
     true},
};

// Only the start of the message is compared, as long as the expected text. Longer messages pass if
// they begin with it.
TEST(BlockKeys, Table) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::BlockKeysRun run(c.before, c.mark);
        run.keys(c.keys);
        EXPECT_EQ(run.lines(), c.after);
        // An empty expectation means the command left the function-key line in place, checked on
        // its first 40 characters.
        const std::string expected =
            c.message.empty() ? std::string(function_key_line.substr(0, 40)) : c.message;
        EXPECT_EQ(run.h.message().substr(0, expected.size()), expected);
        // Checks whether the marking is still active after the keys, which catches commands that
        // should keep or drop it.
        EXPECT_EQ(run.h.ed->mark.active(), c.mark_kept);
    }
}

// The field covers the block's six columns, 3 to 8. Right moves past its first place, so the typed
// a lands in the second cell and the first stays blank.
TEST(BlockKeys, SortKeyPromptsCountUpAndTheFieldStandsOverTheBlock) {
    testing::BlockKeysRun run({"1 cherry", "2 apple"}, {MarkType::block, 1, 2, 3, 8});
    run.keys("Ctrl-S Right a");
    // Only the first 20 characters are compared, enough to tell field 1 from field 2.
    EXPECT_EQ(run.h.message().substr(0, 20), "Mark SORT Field 1 wi");
    // The field starts at the block's left column (screen column 3 of the cursor's row).
    EXPECT_EQ(run.h.cells(run.cursor_screen_row(), 3, 6), " a    ");
    // A fresh run with Enter added shows the prompt counting up to field 2.
    testing::BlockKeysRun second({"1 cherry", "2 apple"}, {MarkType::block, 1, 2, 3, 8});
    second.keys("Ctrl-S Right a Enter");
    EXPECT_EQ(second.h.message().substr(0, 20), "Mark SORT Field 2 wi");
}

// With 89 dots before the block, columns 90 and 91 lie right of a 100-column margin window. The
// view has to scroll by 89 so that column 90 comes to screen column 1.
TEST(BlockKeys, TheViewScrollsToABlockRightOfTheWindowForTheEntry) {
    testing::BlockKeysRun run({std::string(89, '.') + "b1", std::string(89, '.') + "a2"},
                              {MarkType::block, 1, 2, 90, 91});
    run.keys("Ctrl-S a");
    EXPECT_EQ(run.h.ed->cur().hscroll, 89);
    // Column 90 stands at screen column 1: the field's first place holds the typed letter.
    EXPECT_EQ(run.h.cells(run.cursor_screen_row(), 1, 3), "a  ");
    EXPECT_EQ(run.h.cells(run.cursor_screen_row() - 1, 1, 3), "b1 ");
}

// Upper case over two marked lines: the file is flagged changed and the whoops ring holds two
// entries.
TEST(BlockKeys, ChangesGoIntoTheWhoopsRingAndMarkTheFileChanged) {
    testing::BlockKeysRun run({"abc", "def"}, {MarkType::lines, 1, 2});
    run.keys("Alt-T");
    EXPECT_TRUE(run.h.ed->cur().modified);
    EXPECT_EQ(run.h.ed->whoops.size(), 2u);
}

}  // namespace
}  // namespace kalmir
