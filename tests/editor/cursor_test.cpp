// Cursor movement: the keys of the text window with their edge rules and messages, as tables
// in the notation of editing_table.h (margins 1 and 20 unless a case says otherwise), and the
// window's scrolling, paging and the book marker.
#include <gtest/gtest.h>

#include "editor/editing/cursor_moves.h"
#include "editor/editing/editing_toggles.h"
#include "tests/editor/editing_table.h"

namespace kalmir {
namespace {

using testing::EditingTable;
using testing::Lines;
using testing::message_line;
using testing::TableSetup;

using Case = testing::EditingCase;
using testing::check_editing_case;

// A line with its cursor at column `column` after `text`.
std::string at(std::string text, int column) {
    // Pads or cuts the text to column - 1 characters, so at("abc", 20) is "abc", 16 spaces and the
    // bar.
    text.resize(static_cast<std::size_t>(column - 1), ' ');
    return text + "|";
}

// Nineteen characters put a following bar on column 20, the R margin.
const std::string nineteen = "1234567890123456789";

// Right goes one past R only with word wrap on. From past R, Down or Up bring the cursor back to
// R. "Ctrl Right never past R" stops on column 20 although the next word starts on column 22.
TEST(CursorMoves, CharacterAndLineEdges) {
    const TableSetup wrap{.word_wrap = true};
    const Case cases[] = {
        {"Left at L of the first line goes to R with the message",
         {"|abc", "d"},
         "Left",
         {at("abc", 20), "d"},
         at_top_or_bottom},
        {"Left at L goes to R of the line above", {"abc", "|d"}, "Left", {at("abc", 20), "d"}},
        {"Right at R with word wrap off",
         {nineteen + "|0", "x"},
         "Right",
         {nineteen + "|0", "x"},
         line_already_full},
        {"Right at R of the last line with word wrap off",
         {"x", nineteen + "|0"},
         "Right",
         {"x", nineteen + "|0"},
         at_top_or_bottom},
        {"Right at R with word wrap on goes one past",
         {nineteen + "|0", "x"},
         "Right",
         {nineteen + "0|", "x"},
         {},
         wrap},
        {"Right past R goes to L of the next line",
         {nineteen + "|0", "x"},
         "Right Right",
         {nineteen + "0", "|x"},
         {},
         wrap},
        {"typing at R with word wrap on goes one past",
         {nineteen + "|"},
         "\"0\"",
         {nineteen + "0|"},
         {},
         wrap},
        {"past R the cursor stays while it does not move",
         {nineteen + "|0"},
         "Right Alt-X Alt-X Alt-X",
         {nineteen + "0|"},
         {},
         wrap},
        {"a move from past R puts the cursor back on R",
         {nineteen + "|0", "x"},
         "Right Down",
         {nineteen + "0", at("x", 20)},
         {},
         wrap},
        {"so does a move along the line and back",
         {nineteen + "|0", "x"},
         "Right Down Up",
         {nineteen + "|0", "x"},
         {},
         wrap},
        {"Up on the first text line", {"a|b", "c"}, "Up", {"a|b", "c"}, at_top_or_bottom},
        {"Down on the last text line", {"a", "b|c"}, "Down", {"a", "b|c"}, at_top_or_bottom},
        {"Down keeps the column", {"ab|c", "def"}, "Down", {"abc", "de|f"}},
        {"End goes after the text", {"a|bc"}, "End", {"abc|"}},
        {"End stops at R", {nineteen + "012|3"}, "End", {nineteen + "|0123"}},
        {"Home on a line scrolled sideways", {nineteen + "|0"}, "Home", {"|" + nineteen + "0"}},
        {"Ctrl Left to the start of the word", {"one two| three"}, "Ctrl-Left", {"one |two three"}},
        {"Ctrl Left from inside a word", {"one tw|o"}, "Ctrl-Left", {"one |two"}},
        {"Ctrl Right to the next word", {"on|e two three"}, "Ctrl-Right", {"one |two three"}},
        {"Ctrl Right after the last word stays", {"one tw|o"}, "Ctrl-Right", {"one tw|o"}},
        {"Ctrl Right never past R",
         {"|a" + std::string(20, ' ') + "b"},
         "Ctrl-Right",
         {"a" + std::string(18, ' ') + "|" + std::string(2, ' ') + "b"}},
    };
    for (const Case& c : cases)
        check_editing_case(c);
}

// From column 2, Tab reaches 6, then 11, then R at 20, and stays there. Shift-Tab from column 8
// goes back to 6.
TEST(CursorMoves, TabStops) {
    const TableSetup stops{.ruler = "L    T    T        R"};  // stops 1, 6, 11, 20
    const Case cases[] = {
        {"Tab to the next stop", {"a|bcdefgh"}, "Tab", {"abcde|fgh"}, {}, stops},
        {"Tab twice", {"a|bcdefgh"}, "Tab Tab", {at("abcdefgh", 11)}, {}, stops},
        {"Tab reaches R", {at("", 11)}, "Tab", {at("", 20)}, {}, stops},
        {"Tab on the last stop does not move", {at("", 20)}, "Tab", {at("", 20)}, {}, stops},
        {"Shift Tab to the stop before", {"abcdefg|h"}, "Shift-Tab", {"abcde|fgh"}, {}, stops},
        {"Shift Tab on the first stop", {"|ab"}, "Shift-Tab", {"|ab"}, {}, stops},
    };
    for (const Case& c : cases)
        check_editing_case(c);
}

// The only stop is column 6, so Tab goes 1, 6, 111 and stays on 111, and three Shift-Tabs come
// back 111, 6, 1. No message appears at either end.
TEST(CursorMoves, ARulerOfOnlyStopsAddsTheEndsOfTheLine) {
    EditingTable t({"|a"}, "Tab Tab Tab Shift-Tab Shift-Tab Shift-Tab", {.ruler = "     T"});
    EXPECT_EQ(t.ed().cur().text_column(), TextColumn{1});
    for (auto [keys, column] : {std::pair{"Tab", 6}, {"Tab Tab", 111}, {"Tab Tab Tab", 111}}) {
        EditingTable u({"|a"}, keys, {.ruler = "     T"});
        EXPECT_EQ(u.ed().cur().text_column(), TextColumn{column}) << keys;
        EXPECT_EQ(u.message(), message_line(function_key_line));
    }
}

Lines numbered(int n) {
    Lines lines;
    for (int i = 1; i <= n; ++i)
        lines.push_back("line " + std::to_string(i));
    return lines;
}

// Lines 1..n with the cursor at the start of line `on`.
Lines numbered_with_cursor(int n, int on) {
    Lines lines = numbered(n);
    lines[static_cast<std::size_t>(on - 1)].insert(0, "|");
    return lines;
}

struct WindowCase {
    const char* name;
    int lines, cursor_line;  // the cursor starts on this line (window at Start)
    const char* keys;
    int top, row, on;  // afterwards: the line on row 1, the cursor row, the cursor's line
    std::string_view message = {};
};

TEST(CursorMoves, TheWindowScrollsAndPages) {
    const WindowCase cases[] = {
        {"Down on row 21 scrolls one line", 40, 20, "Down", 1, 21, 21},
        {"Up on row 1 scrolls back", 40, 20, "Down*3 Ctrl-Home Up", 2, 1, 2},
        {"Up stops on the first line", 40, 20, "Down Up*21", 1, 1, 1, at_top_or_bottom},
        {"Up on the first line", 40, 1, "Up", 0, 2, 1, at_top_or_bottom},
        {"Down on the last line", 3, 3, "Down", 0, 4, 3, at_top_or_bottom},
        {"PgDn moves the window 20 lines", 60, 5, "PgDn", 20, 6, 25},
        {"PgDn near the end puts End on row 21", 30, 5, "PgDn", 11, 6, 16},
        {"PgUp near Start starts at Start", 60, 5, "PgDn PgUp", 0, 6, 5},
        {"PgUp moves 20 lines", 80, 5, "PgDn PgDn PgUp", 20, 6, 25},
        {"Ctrl PgDn: the last line on row 20", 60, 1, "Ctrl-PgDn", 41, 20, 60},
        {"Ctrl PgUp: the first line on row 2", 60, 1, "Ctrl-PgDn Ctrl-PgUp", 0, 2, 1},
        {"Ctrl End: the last row of the window", 60, 1, "Ctrl-End", 0, 21, 20},
        {"Ctrl End in a short file", 5, 1, "Ctrl-End", 0, 6, 5},
        {"Ctrl Home: the first row (row 2 at Start)", 60, 10, "Ctrl-Home", 0, 2, 1},
        {"F2 on row 21 scrolls the new line in", 40, 20, "F2", 1, 21, 21},
        {"Ctrl I on row 1 moves the window up first", 40, 20, "Down*3 Ctrl-Home Ctrl-I", 2, 2, 3},
        {"F5 with End on the last row keeps End there", 30, 5, "PgDn F5", 10, 7, 16},
    };
    for (const WindowCase& c : cases) {
        EditingTable t(numbered_with_cursor(c.lines, c.cursor_line), c.keys);
        EXPECT_EQ(t.window_top_line(), c.top) << c.name;
        EXPECT_EQ(t.cursor_row(), c.row) << c.name;
        EXPECT_EQ(t.cursor_row() + t.window_top_line() - 1, c.on) << c.name;
        EXPECT_EQ(t.message(), message_line(c.message.empty() ? function_key_line : c.message))
            << c.name;
        // the window shows the file from its top line
        if (c.top > 0) {
            const std::string top = "line " + std::to_string(c.top) + " ";
            EXPECT_EQ(t.harness().cells(1, 1, static_cast<int>(top.size())), top) << c.name;
        }
    }
}

TEST(CursorMoves, ParagraphsUpAndDown) {
    // paragraphs at lines 1-2, 5-6, 8; the line reached goes to row 16 when it can
    const Lines text = {"p1a", "p1b", "", "", "p2a", "p2b", "", "p3a"};
    struct P {
        int from;
        const char* keys;
        int to;
    };
    const P cases[] = {
        {1, "Ctrl-Down", 5}, {5, "Ctrl-Down", 8}, {8, "Ctrl-Down", 8}, {8, "Ctrl-Up", 5},
        {6, "Ctrl-Up", 1},   {2, "Ctrl-Up", 1},   {3, "Ctrl-Up", 1},   {3, "Ctrl-Down", 5},
    };
    for (const P& c : cases) {
        Lines lines = text;
        std::string& from = lines[static_cast<std::size_t>(c.from - 1)];
        from.insert(std::min<std::size_t>(1, from.size()), "|");
        EditingTable t(lines, c.keys, {.ruler = " L                 R"});
        EXPECT_EQ(t.cursor_row() + t.window_top_line() - 1, c.to) << c.from << " " << c.keys;
        EXPECT_EQ(t.ed().cur().text_column(), TextColumn{2}) << c.from << " " << c.keys;
    }
    // far down a file the line found stands on row 16
    Lines long_text = numbered(30);
    long_text.insert(long_text.end(), {"", "next", "para"});
    long_text[0].insert(0, "|");
    EditingTable t(long_text, "Ctrl-Down");
    EXPECT_EQ(t.cursor_row(), 16);
    EXPECT_EQ(t.cursor_row() + t.window_top_line() - 1, 32);
}

TEST(CursorMoves, BookMarkerReturnsToItsPlace) {
    EditingTable t(numbered_with_cursor(60, 30), "Right Right Alt-Q");
    EXPECT_EQ(t.message(), message_line(book_marker_set));
    EditingTable back(numbered_with_cursor(60, 30), "Right Right Alt-Q Ctrl-PgUp Ctrl-Q");
    EXPECT_EQ(back.cursor_row(), 10);
    EXPECT_EQ(back.cursor_row() + back.window_top_line() - 1, 30);
    EXPECT_EQ(back.ed().cur().text_column(), TextColumn{3});
    // without a marker Ctrl Q does nothing
    EditingTable none(numbered_with_cursor(60, 30), "Ctrl-Q");
    EXPECT_EQ(none.cursor_row() + none.window_top_line() - 1, 30);
}

TEST(CursorMoves, TogglesShowTheirIndicatorsAndTheCursorShape) {
    EditingTable t({"|a"}, "Ins Alt-W Alt-X");
    const Editor& ed = t.ed();
    EXPECT_TRUE(ed.toggles.insert);
    EXPECT_EQ(ed.screen.shape, ed.screen.insert_shape);
    EXPECT_EQ(t.harness().cells(22, 66, 3), "xWI");  // Enter mode x, word wrap, insert
    // Pressing each toggle twice restores its first state: blank indicators, the normal cursor
    // shape and Enter mode to_margin.
    EditingTable u({"|a"}, "Ins Ins Alt-X Alt-X");
    EXPECT_EQ(u.ed().screen.shape, u.ed().screen.normal_shape);
    EXPECT_EQ(u.harness().cells(22, 66, 3), "   ");
    EXPECT_EQ(u.ed().toggles.enter_mode, EnterMode::to_margin);
}

}  // namespace
}  // namespace kalmir
