// Typing and the keys that change the cursor line, as tables: lines before, keys, lines after
// (the cursor shown as "|", printer markers as "<n>" before their character), message. The
// margins are 1 and 20 unless a case says otherwise.
#include <gtest/gtest.h>

#include "editor/editing/cursor_moves.h"
#include "editor/editing/line_editing.h"
#include "tests/editor/editing_table.h"

namespace kalmir {
namespace {

using testing::EditingTable;
using testing::Lines;
using testing::message_line;
using testing::TableSetup;

using Case = testing::EditingCase;
using testing::check_editing_case;

// Presets for the tables below; a case passes one as its last entry, and fields it leaves out keep
// the TableSetup defaults.
const TableSetup insert{.insert = true};
const TableSetup wrap{.word_wrap = true};

// Each case gives a name, the lines before, the keys, the lines after, then if needed the message
// and a setup, with {} in the message place when only a setup is given. In the wrap-off case the
// cursor is on column 20, which is R: "a" overwrites it, the cursor cannot pass R, and "b"
// overwrites the same column. The full line has 20 characters, reaching R, while the next case has
// 19 and takes one more.
TEST(Typing, InsertAndOvertype) {
    const Case cases[] = {
        {"overtype replaces", {"he|llo"}, "\"XY\"", {"heXY|o"}},
        {"insert pushes the rest right", {"he|llo"}, "\"XY\"", {"heXY|llo"}, {}, insert},
        {"typing past the text leaves blanks between", {"ab   |"}, "\"c\"", {"ab   c|"}},
        {"a blank at the end shortens the text", {"abc|d"}, "Space", {"abc |"}},
        {"overtype at R with wrap off stays at R",
         {"1234567890123456789|0"},
         "\"ab\"",
         {"1234567890123456789|b"}},
        {"insert into a line whose text reaches R beeps",
         {"12345|678901234567890"},
         "\"x\"",
         {"12345|678901234567890"},
         line_already_full,
         insert},
        {"insert with room before R",
         {"12345|67890123456789"},
         "\"x\"",
         {"12345x|67890123456789"},
         {},
         insert},
        {"the hard space and the soft period are typed",
         {"a|bc"},
         "Ctrl-Space Ctrl-.",
         {"a\x16\xFA|"}},
    };
    for (const Case& c : cases)
        check_editing_case(c);
}

// Word wrap at R = 20: in overtype past R and in insert mode into a line whose text reaches
// R, the last word moves down (joining the next line when it fits), the cursor following the
// text it stood in.
TEST(Typing, WordWrapAtTheRightMargin) {
    const TableSetup insert_wrap{.insert = true, .word_wrap = true};
    // add_at_indent is what the case names call mode x; a wrapped word's new line then starts
    // under the first character of its old line, column 4 here.
    const TableSetup indent_wrap{
        .insert = true, .word_wrap = true, .enter_mode = EnterMode::add_at_indent};
    // In the first case 17 characters leave "abc" columns 18 to 20; the first Space falls past R
    // and opens a line, the second is swallowed, and "d" lands on column 1. In the second, "d" and
    // "x" take columns 19 and 20 and "y" sends "ddddxy" down.
    const Case cases[] = {
        {"a blank past R opens a line, the blank after it is swallowed",
         {"12345678901234567|"},
         "\"abc\" Space Space \"d\"",
         {"12345678901234567abc", "d|"},
         {},
         wrap},
        {"a word typed on past R goes down with the cursor",
         {"aaaa bbbb cccc ddd|"},
         "\"dxy\"",
         {"aaaa bbbb cccc", "ddddxy|"},
         {},
         wrap},
        {"a letter after a blank past R starts the new line",
         {"aaaa bbbb cccc dddd|"},
         "\" ab\"",
         {"aaaa bbbb cccc dddd", "ab|"},
         {},
         wrap},
        {"insert wraps the last word onto a new line",
         {"aaaa bb|bb cccc ddddd"},
         "\"X\"",
         {"aaaa bbX|bb cccc", "ddddd"},
         {},
         insert_wrap},
        {"insert joins the next line when the word fits",
         {"aaaa bb|bb cccc ddddd", "eee fff"},
         "\"X\"",
         {"aaaa bbX|bb cccc", "ddddd eee fff"},
         {},
         insert_wrap},
        {"the cursor in the moved word goes with it",
         {"aaaa bbbb cccc dd|ddd"},
         "\"X\"",
         {"aaaa bbbb cccc", "ddX|ddd"},
         {},
         insert_wrap},
        {"a word longer than the margins cannot wrap",
         {"abcdefghij|klmnopqrst"},
         "\"x\"",
         {"abcdefghij|klmnopqrst"},
         line_already_full,
         insert_wrap},
        {"in mode x the new line starts under the line's text",
         {"   aa|aa bbbb ccc ddd"},
         "\"X\"",
         {"   aaX|aa bbbb ccc", "   ddd"},
         {},
         indent_wrap},
        {"markers go down with their word",
         {"aaaa bb|bb cccc d<1>dd<2>dd"},
         "\"X\"",
         {"aaaa bbX|bb cccc", "d<1>dd<2>dd"},
         {},
         insert_wrap},
        {"markers that find no slot on the joined line are lost",
         {"aaaa bb|bb cccc d<1>dddd", "<3>e<3>e<3>e<3>e<3>e<3>e"},
         "\"X\"",
         {"aaaa bbX|bb cccc", "d<1>dddd <3>e<3>e<3>e<3>e<3>ee"},
         wrap_lost_markers,
         insert_wrap},
    };
    for (const Case& c : cases)
        check_editing_case(c);
}

// With R on the last column of the text field (an empty ruler) there is no column past R: a
// word typed on over R still wraps, its characters in the order typed.
TEST(Typing, WordWrapAtTheEndOfTheTextField) {
    // Twenty-one copies of "word " make a 105-character line, the cursor just past its trailing
    // blank.
    std::string words;
    for (int i = 0; i < 21; ++i)
        words += "word ";
    const Lines before{words + "|"};
    // After the wrap the first line is expected without that trailing blank, the typed word alone
    // on the next line.
    words.pop_back();
    const Lines after{words, "abcdefgh|"};
    // Overtype and insert are expected to give the same lines and the plain function-key message.
    for (bool insert_mode : {false, true}) {
        EditingTable t(before, "\"abcdefgh\"",
                       {.ruler = "", .insert = insert_mode, .word_wrap = true});
        EXPECT_EQ(t.lines(), after) << insert_mode;
        EXPECT_EQ(t.message(), message_line(function_key_line)) << insert_mode;
    }
}

// A word wrapped down from the last row of the window scrolls the window by one line.
TEST(Typing, WordWrapFromTheLastRowScrolls) {
    Lines before(19, "x");
    before.push_back("aaaa bbbb cccc ddd|");
    EditingTable t(before, "\"dxy\"", {.word_wrap = true});
    EXPECT_EQ(t.lines().back(), "ddddxy|");
    EXPECT_EQ(t.lines().size(), 21u);
    EXPECT_EQ(t.window_top_line(), 1);
    EXPECT_EQ(t.cursor_row(), text_rows);
    EXPECT_EQ(t.harness().row(text_rows).substr(0, 10), "║ddddxy ");
}

// In the R case marker 4 is on the blank at column 19 and marker 3 on column 20; the insert moves
// marker 4 to 20, but marker 3 cannot go to 21, so both end on column 20. When overtyping, the
// marker stays on column 3, now over X; with Del it stays there as "d" moves in.
TEST(Typing, MarkersFollowTheirCharacters) {
    const Case cases[] = {
        {"inserting before a marked character keeps the marker on it",
         {"ab|<1>cd"},
         "\"X\"",
         {"abX|<1>cd"},
         {},
         insert},
        {"inserting after it leaves it", {"a<1>b|cd"}, "\"X\"", {"a<1>bX|cd"}, {}, insert},
        {"a marker does not pass R",
         {"abc|defghijklmnop  <4> <3>"},
         "\"X\"",
         {"abcX|defghijklmnop  <4><3>"},
         {},
         insert},
        {"overtyping keeps the marker where it is", {"ab|<1>cd"}, "\"X\"", {"ab<1>X|d"}},
        {"deleting the marked character passes the marker on", {"ab|<1>cd"}, "Del", {"ab|<1>d"}},
        {"markers right of the cursor move left with Del", {"a|bc<5>d"}, "Del", {"a|c<5>d"}},
        {"Backspace closes up the same way", {"abc|<2>d"}, "Backspace", {"ab|<2>d"}},
        {"F6 drops the markers it erases", {"a<1>b|c<3>d"}, "F6", {"a<1>b|"}},
    };
    for (const Case& c : cases)
        check_editing_case(c);
}

TEST(Typing, DeleteBackspaceAndErase) {
    // This ruler puts L on column 5 and R on 20, so Home from column 9 goes to 5.
    const TableSetup margin5{.ruler = "    L              R"};
    const Case cases[] = {
        {"Del closes up", {"ab|cd"}, "Del", {"ab|d"}},
        {"Del on the last character", {"abc|d"}, "Del", {"abc|"}},
        {"Del past the text does nothing", {"ab  |"}, "Del", {"ab  |"}},
        {"Backspace deletes left of the cursor", {"abc|d"}, "Backspace", {"ab|d"}},
        {"Backspace at L does nothing", {"    |abc"}, "Backspace", {"    |abc"}, {}, margin5},
        {"Home goes to L", {"abcdefgh|i"}, "Home", {"abcd|efghi"}, {}, margin5},
        {"F6 erases to the end", {"abc|def"}, "F6", {"abc|"}},
    };
    for (const Case& c : cases)
        check_editing_case(c);
}

// The part from the cursor moves down keeping its columns: "world" stays on column 7 behind six
// blanks, "d" with marker 3 on column 4 behind three.
TEST(Typing, SplitJoinsNothingAndKeepsColumns) {
    const Case cases[] = {
        {"Ctrl ~ on the w of hello world", {"hello |world"}, "Ctrl-~", {"hello |", "      world"}},
        {"the marker at the cursor goes with its character",
         {"ab<1>c|<3>d<5>e"},
         "Ctrl-~",
         {"ab<1>c|", "   <3>d<5>e"}},
        {"at column 1 the whole line moves down", {"|abc"}, "Ctrl-~", {"|", "abc"}},
        {"past the text a blank line is opened", {"abc  |"}, "Ctrl-~", {"abc  |", ""}},
    };
    for (const Case& c : cases)
        check_editing_case(c);
}

TEST(Typing, LinesOpenedAndDeleted) {
    // L on column 3, R on 20. Blanks before "|" only place the cursor, so F5 on the only line
    // leaves an empty line with the cursor still on column 2. With to_margin Enter moves to the
    // next line rather than adding one.
    const TableSetup margin3{.ruler = "  L                R"};
    const TableSetup indent_mode{.ruler = "  L                R",
                                 .enter_mode = EnterMode::add_at_indent};
    const TableSetup to_margin{.enter_mode = EnterMode::to_margin};
    const Case cases[] = {
        {"F2 opens a line below at L", {"ab|c", "d"}, "F2", {"abc", "  |", "d"}, {}, margin3},
        {"F2 in mode x starts under the first character",
         {"    ab|c"},
         "F2",
         {"    abc", "    |"},
         {},
         indent_mode},
        {"Alt I keeps the column", {"ab|c", "d"}, "Alt-I", {"abc", "  |", "d"}},
        {"Ctrl I opens a line above", {"a", "b|c"}, "Ctrl-I", {"a", " |", "bc"}},
        {"Enter adds a line at L", {"ab|c"}, "Enter", {"abc", "|"}},
        {"Enter in mode x starts under the line above",
         {"   ab|c"},
         "Enter",
         {"   abc", "   |"},
         {},
         indent_mode},
        {"Enter in mode 0 goes to L of the next line",
         {"ab|c", "def"},
         "Enter",
         {"abc", "|def"},
         {},
         to_margin},
        {"Enter in mode 0 on the last line",
         {"ab|c"},
         "Enter",
         {"|abc"},
         at_top_or_bottom,
         to_margin},
        {"Enter never splits the line", {"ab|c"}, "Enter Enter", {"abc", "", "|"}},
        {"F5 deletes the line", {"a", "b|", "c"}, "F5", {"a", "c|"}},
        {"F5 on the last line", {"a", "b|"}, "F5", {"a|"}},
        {"F5 on the only line leaves one blank line", {"a|bc"}, "F5", {" |"}},
    };
    for (const Case& c : cases)
        check_editing_case(c);
}

// Ctrl W puts the latest saved line directly below the cursor line, so "a" and "b", deleted in
// that order, return as "b" and then "a" above it. In the Down Up case "abc" and then "abx" are
// saved; "abx" comes back first and "abc" above it.
TEST(Typing, WhoopsBringsBackTheSavedLines) {
    const Case cases[] = {
        {"the line deleted last comes back below", {"a", "b|", "c"}, "F5 Ctrl-W", {"a", "c|", "b"}},
        {"a changed line is saved before its first change only",
         {"abc|"},
         "\"de\" Ctrl-W Ctrl-W",
         {"abcde|", "abc"},
         undo_buffer_empty},
        {"lines deleted together come back in their first order",
         {"|a", "b", "c"},
         "F5 F5 Ctrl-W Ctrl-W",
         {"|c", "a", "b"}},
        {"an empty ring says so", {"a|"}, "Ctrl-W", {"a|"}, undo_buffer_empty},
        {"coming back to a line saves it again",
         {"ab|c", "d"},
         "\"x\" Down Up \"y\" Ctrl-W Ctrl-W",
         {"abxy|", "abc", "abx", "d"}},
        {"empty lines are not saved", {"|", "d"}, "\"x\" Ctrl-W", {"x|", "d"}, undo_buffer_empty},
    };
    for (const Case& c : cases)
        check_editing_case(c);
}

// Ten lines are kept: of eleven changed lines, Ctrl W brings back the last ten, each
// directly below the cursor line, and then says the ring is empty.
TEST(Typing, TheWhoopsRingKeepsTenLines) {
    // Each of the eleven lines is changed once and so saved: "x" overtypes its first character and
    // Down Home moves to column 1 of the next line.
    Lines before, after;
    std::string keys;
    for (int i = 1; i <= 11; ++i) {
        before.push_back("l" + std::to_string(i));
        after.push_back("x" + std::to_string(i));
        keys += i == 1 ? "\"x\"" : " Down Home \"x\"";
    }
    before[0].insert(0, "|");
    after[10] = "x|11";
    // Restoring l11 first, then each earlier line directly below the cursor line, leaves l2 to l11
    // in order.
    for (int i = 2; i <= 11; ++i)
        after.push_back("l" + std::to_string(i));
    keys += " Ctrl-W*11";
    EditingTable t(before, keys);
    EXPECT_EQ(t.lines(), after);
    EXPECT_EQ(t.message(), message_line(undo_buffer_empty));
}

// Typing, Del, Backspace, F6, the split and the stamps leave a special line as it is, with
// the message of its kind.
TEST(Typing, SpecialLinesRefuseTextChanges) {
    // Right first puts the cursor on column 2, so Backspace and the split have a character to act
    // on.
    for (SpecialLineType type : {SpecialLineType::paragraph_marker, SpecialLineType::user_page}) {
        for (const char* keys : {"\"x\"", "Del", "Right Backspace", "F6", "Right Ctrl-~"}) {
            std::vector<std::uint8_t> before;
            EditingTable t({"|a", "b"}, keys, {}, [&](testing::EditorHarness& h) {
                make_special(h.ed->lines[h.line(1)], type);
                const auto bytes = h.ed->lines[h.line(1)].bytes();
                before.assign(bytes.begin(), bytes.end());
            });
            const auto after = t.ed().lines[t.harness().line(1)].bytes();
            EXPECT_TRUE(std::equal(after.begin(), after.end(), before.begin(), before.end()))
                << keys;
            EXPECT_EQ(t.message(), message_line(special_line_refusal(type))) << keys;
            EXPECT_EQ(t.lines().size(), 2u) << keys;
        }
    }
}

}  // namespace
}  // namespace kalmir

namespace kalmir {
namespace {

// A full line and Right at R (word wrap off) beep; running into the top of the file does not.
TEST(Typing, RefusalsOfAFullLineBeep) {
    struct BeepCase {
        Lines before;
        const char* keys;
        TableSetup setup;
        int beeps;
    };
    // Right at R beeps with a line below or above; Left and Up from column 1 of the first line hit
    // the top of the file silently.
    const BeepCase cases[] = {
        {{"12345|678901234567890"}, "\"x\"", {.insert = true}, 1},
        {{"1234567890123456789|0", "x"}, "Right", {}, 1},
        {{"x", "1234567890123456789|0"}, "Right", {}, 1},
        {{"|a"}, "Left Up", {}, 0},
        {{"abcdefghij|klmnopqrst"}, "\"x\"", {.insert = true, .word_wrap = true}, 1},
    };
    for (const BeepCase& c : cases) {
        EditingTable t(c.before, c.keys, c.setup);
        EXPECT_EQ(t.harness().console.beeps(), c.beeps) << c.keys;
    }
}

// Del inside a string mark's last line pulls its end one column left; a mark left empty goes.
TEST(Typing, DelKeepsAStringMarkOnItsText) {
    auto marked = [](int from, int to) {
        return [from, to](testing::EditorHarness& h) {
            MarkedArea& m = h.ed->mark;
            m.type = MarkType::string;
            m.complete = true;
            m.start = {h.line(1), TextColumn{from}};
            m.end = {h.line(1), TextColumn{to}};
        };
    };
    // Del on column 2 removes "b"; the mark over columns 4 to 6 keeps its start and has its end
    // pulled back to 5.
    EditingTable shrinks({"a|bcdef"}, "Del", {}, marked(4, 6));
    EXPECT_EQ(shrinks.ed().mark.end.column, TextColumn{5});
    EXPECT_EQ(shrinks.ed().mark.start.column, TextColumn{4});
    EditingTable emptied({"abc|d"}, "Del", {}, marked(4, 4));
    EXPECT_TRUE(emptied.ed().mark.active());  // the character moving in is marked now
    EditingTable gone({"ab|cd"}, "Del Del", {}, marked(4, 4));
    EXPECT_FALSE(gone.ed().mark.active());
}

// F2 in Enter mode "x" under text beyond the window scrolls by whole windows.
TEST(Typing, NewLineUnderTextBeyondTheWindow) {
    // 89 blanks put "a" on column 90 and the cursor on "c" at 92; line_width 255 lets the line run
    // past the window.
    const std::string far(89, ' ');
    EditingTable t({far + "ab|c"}, "F2",
                   {.ruler = "", .enter_mode = EnterMode::add_at_indent, .line_width = 255});
    // The new line starts under "a" on column 90, and the horizontal offset is expected to be 78.
    EXPECT_EQ(t.ed().cur().hscroll, 78);
    EXPECT_EQ(t.ed().cur().text_column(), TextColumn{90});
    EXPECT_EQ(t.lines(), (Lines{far + "abc", far + "|"}));
}

}  // namespace
}  // namespace kalmir
