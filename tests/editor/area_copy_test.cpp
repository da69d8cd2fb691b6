// Copy, move and delete of marked areas through the edit loop, and the whoops ring. The
// lines are in the notation of editing_table.h ("|" the cursor, "<n>" a printer marker);
// an area set before the keys and the area left afterwards are written as in
// marking_test.cpp ("B= 1.3-2.5", "-" nothing marked).
#include <gtest/gtest.h>

#include "editor/blocks/block_areas.h"
#include "editor/blocks/column_reformat.h"
#include "editor/blocks/line_areas.h"
#include "editor/editing/line_editing.h"
#include "editor/state/abort.h"
#include "tests/editor/editing_table.h"

namespace kalmir {
namespace {

using testing::EditingTable;
using testing::Lines;
using testing::message_line;
using testing::TableSetup;

// The area installed before the keys run, as case line numbers and columns. complete false means
// only one corner is set, as in the one-character block case.
struct Area {
    MarkType type = MarkType::none;
    int first = 0, left = 0, last = 0, right = 0;
    bool complete = true;
};

// Renders the mark as the type's own character, then "=" if complete or "~" if not, then start and
// end as line.column counted from the file's first record, with "$" for the end-of-line column. An
// inactive mark gives "-". A lines area over the first two lines shows as "P= 1.1-2.$".
std::string shown_area(const Editor& ed) {
    const MarkedArea& m = ed.mark;
    if (!m.active()) return "-";
    const RecordIndex first = ed.cur().first;
    auto pos = [&](TextPosition p) {
        return std::to_string(p.record - first) + "." +
               (p.column == end_of_line_column ? "$" : std::to_string(p.column.value));
    };
    return std::string(1, static_cast<char>(m.type)) + (m.complete ? "= " : "~ ") + pos(m.start) +
           "-" + pos(m.end);
}

// Margins 1 and 111, the whole text field.
const TableSetup wide{.ruler = "L" + std::string(109, ' ') + "R"};

// One table row: the text before, an optional area, the keys in key notation, the text after, and
// the expected message, area and special lines.
struct AreaCase {
    const char* what;
    Lines before;
    Area area;
    const char* keys;
    Lines after;
    std::string_view message = {};
    const char* area_after = nullptr;     // checked when given
    std::vector<int> special_lines = {};  // lines made Begin NO Reformat lines first
};

// Runs one case. The setup callback first turns the listed lines into Begin NO Reformat lines,
// then installs the area, all before the keys are fed. Afterwards the lines and the message line
// are compared, and the shown area only when area_after is given; an empty message expects the
// function key line.
void check(const AreaCase& c) {
    EditingTable t(c.before, c.keys, wide, [&](testing::EditorHarness& h) {
        for (int n : c.special_lines)
            make_special(h.ed->lines[h.line(n)], SpecialLineType::begin_no_reformat);
        // With no area type the mark stays as the editor starts, so cases such as "Alt-L Alt-D"
        // mark with keys alone.
        if (c.area.type == MarkType::none) return;
        MarkedArea& m = h.ed->mark;
        m.type = c.area.type;
        m.complete = c.area.complete;
        // h.line turns the case's line numbers into record positions, matching the numbers
        // shown_area reports.
        m.start = {h.line(c.area.first), TextColumn{c.area.left}};
        m.end = {h.line(c.area.last), TextColumn{c.area.right}};
    });
    EXPECT_EQ(t.lines(), c.after) << c.what;
    EXPECT_EQ(t.message(), message_line(c.message.empty() ? function_key_line : c.message))
        << c.what;
    if (c.area_after) {
        EXPECT_EQ(shown_area(t.ed()), c.area_after) << c.what;
    }
}

// Area takes plain ints, so a lines area ends on this value to reach the end-of-line column.
constexpr int eol = end_of_line_column.value;
// This empty message is written where a case must also give area_after; check reads it as the
// function key line.
const std::string_view fkeys = {};

// Lines areas and strings: Alt C copies below the cursor line, Ctrl C splits the cursor line and
// copies between the halves, Alt M and Ctrl M move, and Alt D deletes. For the string copy from
// 1.3 to 3.2 over "abcdef", "ghijkl", "mnopqr", the copy is "  cdef", "ghijkl", "mn": two blanks
// stand for columns 1 and 2, and the last line is cut after column 2.
const AreaCase line_cases[] = {
    {"Alt L once, then Alt D: the one line is deleted",
     {"a", "|b", "c"},
     {},
     "Alt-L Alt-D",
     {"a", "|c"},
     fkeys,
     "-"},
    {"Alt C on the area's last line puts the copy directly below it",
     {"a", "|b", "c"},
     {MarkType::lines, 1, 1, 2, eol},
     "Alt-C",
     {"a", "|b", "a", "b", "c"},
     fkeys,
     "P= 1.1-2.$"},
    {"Alt C on the first line of a two-line area is refused",
     {"|a", "b", "c"},
     {MarkType::lines, 1, 1, 2, eol},
     "Alt-C",
     {"|a", "b", "c"},
     improper_target},
    {"a copy above the area moves the area down",
     {"|x", "a", "b"},
     {MarkType::lines, 2, 1, 3, eol},
     "Alt-C",
     {"|x", "a", "b", "a", "b"},
     fkeys,
     "P= 4.1-5.$"},
    {"a string's copy is blanked left of its start and cut after its end",
     {"abcdef", "ghijkl", "mnopqr", "e|nd"},
     {MarkType::string, 1, 3, 3, 2},
     "Alt-C",
     {"abcdef", "ghijkl", "mnopqr", "e|nd", "  cdef", "ghijkl", "mn"},
     fkeys,
     "S= 1.3-3.2"},
    {"Ctrl C splits the cursor line and copies between its halves",
     {"abc|def", "x", "y"},
     {MarkType::lines, 2, 1, 3, eol},
     "Ctrl-C",
     {"abc|", "x", "y", "   def", "x", "y"},
     fkeys,
     "P= 5.1-6.$"},
    {"Ctrl C left of a string on its first line: the string goes down with its text",
     {"a|bcdef"},
     {MarkType::string, 1, 4, 1, 5},
     "Ctrl-C",
     {"a|", "   de", " bcdef"},
     fkeys,
     "S= 3.4-3.5"},
    {"Ctrl C inside the area is refused",
     {"a|bc", "d"},
     {MarkType::string, 1, 1, 2, 1},
     "Ctrl-C",
     {"a|bc", "d"},
     improper_target},
    {"Alt M moves the lines below the cursor line",
     {"a", "b", "c", "|d"},
     {MarkType::lines, 1, 1, 1, eol},
     "Alt-M",
     {"b", "c", "|d", "a"},
     fkeys,
     "-"},
    {"Ctrl M moves a string to the cursor",
     {"xy|z", "abcd"},
     {MarkType::string, 2, 2, 2, 3},
     "Ctrl-M",
     {"xy|", " bc", "  z", "a  d"},
     fkeys,
     "-"},
    {"Alt D on a string inside one line leaves blanks",
     {"ab|cdef"},
     {MarkType::string, 1, 3, 1, 5},
     "Alt-D",
     {"ab|   f"},
     fkeys,
     "-"},
    {"Alt D on a string over lines blanks its ends and removes the lines between",
     {"abcdef", "ghijkl", "mn|opqr"},
     {MarkType::string, 1, 3, 3, 3},
     "Alt-D",
     {"ab", "  | pqr"}},
    {"ends left empty are removed too",
     {"abc", "def", "g|hi"},
     {MarkType::string, 1, 1, 2, 3},
     "Alt-D",
     {"g|hi"}},
    {"one line marked with Alt L is enough for Alt R",
     {"|one   two"},
     {},
     "Alt-L Alt-R",
     {"|one two"},
     fkeys,
     "-"},
    {"nothing marked", {"|a"}, {}, "Alt-C", {"|a"}, block_not_defined},
    {"Alt D with nothing marked", {"|a"}, {}, "Alt-D", {"|a"}, block_not_defined},
};

TEST(AreaCopy, LineAreasAndStrings) {
    for (const AreaCase& c : line_cases)
        check(c);
}

const AreaCase block_cases[] = {
    {"Alt C inserts the block at the cursor, adding lines past the end",
     {"abcdef", "ghijkl", "mn|opqr"},
     {MarkType::block, 1, 1, 2, 2},
     "Alt-C",
     {"abcdef", "ghijkl", "mn|abopqr", "  gh"},
     fkeys,
     "B= 1.1-2.2"},
    {"Ctrl C overlays it",
     {"abcdef", "ghijkl", "mn|opqr"},
     {MarkType::block, 1, 1, 2, 2},
     "Ctrl-C",
     {"abcdef", "ghijkl", "mn|abqr", "  gh"},
     fkeys,
     "B= 1.1-2.2"},
    {"a block with one corner set is one character",
     {"abc", "x|yz"},
     {MarkType::block, 1, 2, 1, 2, false},
     "Ctrl-C",
     {"abc", "x|bz"}},
    {"Ctrl M two columns left of itself leaves its two rightmost columns blank",
     {"|abcdef", "ghijkl"},
     {MarkType::block, 1, 3, 2, 5},
     "Ctrl-M",
     {"|cde  f", "ijk  l"},
     fkeys,
     "-"},
    {"Alt M on its own lines to the right: the target closes up with the text",
     {"abcd|ef"},
     {MarkType::block, 1, 1, 1, 2},
     "Alt-M",
     {"cd|abef"},
     fkeys,
     "-"},
    {"Alt M to other lines removes the lines it leaves empty",
     {"ab", "cd", "|xyz"},
     {MarkType::block, 1, 1, 2, 2},
     "Alt-M",
     {"|abxyz", "cd"},
     fkeys,
     "-"},
    {"Alt C left of itself on its lines moves the marking with the text",
     {"x|yab", "zzcd"},
     {MarkType::block, 1, 3, 2, 4},
     "Alt-C",
     {"x|abyab", "zcdzcd"},
     fkeys,
     "B= 1.5-2.6"},
    {"Alt C left of itself on lines partly its own alters the source",
     {"  ab", "x|ycd"},
     {MarkType::block, 1, 3, 2, 4},
     "Alt-C",
     {"  ab", "x|abycd", " cd"},
     source_of_copy_altered},
    {"a copy onto its own corner does nothing",
     {"a|bc"},
     {MarkType::block, 1, 2, 1, 3},
     "Alt-C",
     {"a|bc"},
     fkeys,
     "B= 1.2-1.3"},
    {"a move onto its own corner only unmarks",
     {"a|bc"},
     {MarkType::block, 1, 2, 1, 3},
     "Ctrl-M",
     {"a|bc"},
     fkeys,
     "-"},
    {"an insert inside its own columns on its lines is refused",
     {"ab|cd", "efgh"},
     {MarkType::block, 1, 2, 2, 3},
     "Alt-C",
     {"ab|cd", "efgh"},
     improper_target},
    {"a target rectangle past the text field is refused",
     {std::string(104, ' ') + "|", "abc"},
     {MarkType::block, 2, 1, 2, 8},
     "Ctrl-C",
     {std::string(104, ' ') + "|", "abc"},
     improper_target},
    {"a line without room for the block is refused",
     {"0123456789", "|" + std::string(106, 'x')},
     {MarkType::block, 1, 1, 1, 10},
     "Alt-C",
     {"0123456789", "|" + std::string(106, 'x')},
     line_too_full_for_insertion},
    {"a special line in the target is refused",
     {"ab", "cd", "|x", "zz"},
     {MarkType::block, 1, 1, 2, 2},
     "Alt-C",
     {"ab", "cd", "|x", "<Begin NO Reformat>"},
     special_line_in_block,
     nullptr,
     {4}},
    {"Alt D closes the rectangle up",
     {"abcdef", "gh|ijkl"},
     {MarkType::block, 1, 2, 2, 3},
     "Alt-D",
     {"adef", "gj|kl"},
     fkeys,
     "-"},
    {"Alt D on a rectangle covering whole short lines removes them",
     {"abc", "de", "f|g", "hij"},
     {MarkType::block, 2, 1, 3, 2},
     "Alt-D",
     {"abc", "h|ij"}},
    {"printer markers travel with the block and those it covers go",
     {"a<1>bc<2>d", "|w<3>xyz"},
     {MarkType::block, 1, 2, 1, 3},
     "Ctrl-C",
     {"a<1>bc<2>d", "|<1>bcyz"}},
};

TEST(AreaCopy, Blocks) {
    for (const AreaCase& c : block_cases)
        check(c);
}

// Seven markers would end up on the target line. The last one, <9> before "e", is dropped and
// block_markers_lost is shown.
TEST(AreaCopy, MarkersThatDoNotFitAreDroppedAndSaid) {
    // six slots a line: the target keeps five outside the block, two come in
    check({"one marker too many",
           {"<1>a<3>b", "|xy<1>a<3>b<5>c<7>d<9>e"},
           {MarkType::block, 1, 1, 1, 2},
           "Ctrl-C",
           {"<1>a<3>b", "|<1>a<3>b<1>a<3>b<5>c<7>de"},
           block_markers_lost});
}

const AreaCase whoops_cases[] = {
    {"Alt D keeps the area's lines; Ctrl W brings them back in their order",
     {"|a", "b", "c", "d"},
     {MarkType::lines, 1, 1, 2, eol},
     "Alt-D Ctrl-W Ctrl-W",
     {"|c", "a", "b", "d"}},
    {"after F5 twice on the same row both lines come back",
     {"|a", "b", "c"},
     {},
     "F5 F5 Ctrl-W Ctrl-W",
     {"|c", "a", "b"}},
    {"after F6 the line as it was", {"ab|cd"}, {}, "F6 Ctrl-W", {"ab|", "abcd"}},
    {"after a reformat its lines",
     {"|one", "two"},
     {},
     "Ctrl-R Ctrl-W Ctrl-W",
     {"|one two", "one", "two"}},
    {"Ctrl C keeps the line it splits",
     {"ab|cd", "x"},
     {MarkType::lines, 2, 1, 2, eol},
     "Ctrl-C Ctrl-W",
     {"ab|", "abcd", "x", "  cd", "x"}},
    {"eleven saves: ten come back, then the ring is empty",
     {"|1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "x"},
     {},
     "F5*11 Ctrl-W*11",
     {"|x", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"},
     undo_buffer_empty},
};

TEST(AreaCopy, TheWhoopsRing) {
    for (const AreaCase& c : whoops_cases)
        check(c);
}

// Ctrl R, J, V with a block marked: the entry on the cursor row marks the new margins.
const AreaCase column_cases[] = {
    {"a narrower column takes more lines, opened below the block",
     {"|one two three  AA", "four five six  BB"},
     {MarkType::block, 1, 1, 2, 13},
     R"(Ctrl-R "x" Right*7 "x" Enter)",
     {"|one two        AA", "three          BB", "four five", "six"},
     fkeys,
     "-"},
    {"a wider one leaves the block's last lines blank",
     {"|aa", "bb", "cc"},
     {MarkType::block, 1, 1, 3, 2},
     R"(Ctrl-R "x" Right*8 "x" Enter)",
     {"|aa bb cc", "", ""}},
    {"nothing typed keeps the block's own columns",
     {"|one   two", "x"},
     {MarkType::block, 1, 1, 2, 9},
     "Ctrl-J Enter",
     {"|one two x", ""}},
    {"the entry waits on the cursor row",
     {"|one   two"},
     {MarkType::block, 1, 1, 1, 9},
     "Ctrl-V",
     {"|one   two"},
     column_reformat_prompt},
    {"Esc changes nothing",
     {"|one   two"},
     {MarkType::block, 1, 1, 1, 9},
     "Ctrl-R Esc",
     {"|one   two"},
     fkeys,
     "B= 1.1-1.9"},
    {"a column of one character changes nothing",
     {"|one   two"},
     {MarkType::block, 1, 1, 1, 9},
     R"(Ctrl-R "x" Enter)",
     {"|one   two"}},
    {"a block with a special line is refused",
     {"|one", "two"},
     {MarkType::block, 1, 1, 2, 3},
     "Ctrl-R",
     {"|one", "<Begin NO Reformat>"},
     special_line_in_block,
     nullptr,
     {2}},
};

// In the first column case the entry sets margins at columns 1 and 9: "x", then seven Rights, then
// "x". The 13-column block text then refills at width 9 into "one two", "three", "four five",
// "six". The two extra lines are opened below the block, while "AA" and "BB" keep their rows.
TEST(AreaCopy, ColumnReformat) {
    for (const AreaCase& c : column_cases)
        check(c);
}

// Each of the three commands, given a five-line area in a file of seven lines, must stop with
// buffer_nearly_full and leave the text as it was.
TEST(AreaCopy, ABlockLargerThanTheFreeRoomLeavesTheTextUnchanged) {
    for (const char* command : {"copy_below_cursor", "copy_at_cursor", "move_below_cursor"}) {
        // A 12-record buffer with seven lines in use leaves less room than the five lines the area
        // would add.
        testing::EditorHarness h({.records = 12});
        h.add_file("T.TXT", {"1", "2", "3", "4", "5", "6", "7"});
        MarkedArea& m = h.ed->mark;
        m.type = MarkType::lines;
        m.complete = true;
        m.start = {h.line(1), TextColumn{1}};
        m.end = {h.line(5), end_of_line_column};
        h.ed->cur().go_to_line(h.line(7), 10);
        std::string message;
        // The refusal arrives as an AbortToLoop carrying its message. If nothing is thrown,
        // message stays empty and the check fails.
        try {
            h.commands.run(*h.ed, command);
        } catch (const AbortToLoop& a) {
            message = a.message;
        }
        EXPECT_EQ(message, buffer_nearly_full) << command;
        EXPECT_EQ(h.file_lines(), (Lines{"1", "2", "3", "4", "5", "6", "7"})) << command;
    }
}

}  // namespace
}  // namespace kalmir
