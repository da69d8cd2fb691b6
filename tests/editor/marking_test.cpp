// The marking keys through the edit loop, and the marked area following line insertions
// and deletions. An area is written "P= 2.1-4.$": its kind, "=" complete or "~" begun, and
// its two ends as line.column ("$" the end of the line); "-" when nothing is marked.
#include "editor/blocks/marking.h"

#include <gtest/gtest.h>

#include "editor/blocks/block_messages.h"
#include "editor/core/command_check.h"
#include "tests/editor/editing_table.h"

namespace kalmir {
namespace {

using testing::EditingTable;
using testing::Lines;
using testing::message_line;
using testing::TableSetup;

// Writes the marked area in the notation above; line numbers are offsets from the current file's
// first record, so with the Start line there the first text line is 1.
std::string shown_area(const Editor& ed) {
    const MarkedArea& m = ed.mark;
    if (!m.active()) return "-";
    const RecordIndex first = ed.cur().first;
    auto pos = [&](TextPosition p) {
        return std::to_string(p.record - first) + "." +
               (p.column == end_of_line_column ? "$" : std::to_string(p.column.value));
    };
    // The kind letter is the MarkType value itself taken as a character.
    return std::string(1, static_cast<char>(m.type)) + (m.complete ? "= " : "~ ") + pos(m.start) +
           "-" + pos(m.end);
}

// The ruler line every table in this file is set up with.
const TableSetup wide{.ruler = "L                                                          R"};

const Lines ten = {"l1 one", "l2 two",   "l3 three", "l4 four", "l5 five",
                   "l6 six", "l7 seven", "l8 eight", "l9 nine", "l10 ten"};
Lines ten_with_cursor(int line, int column) {
    Lines out = ten;
    std::string& l = out[static_cast<std::size_t>(line - 1)];
    l.resize(std::max(l.size(), static_cast<std::size_t>(column - 1)), ' ');
    l.insert(static_cast<std::size_t>(column - 1), "|");
    return out;
}

// One run of keys from a cursor position, with the area it should leave, the message line it
// should show and the number of beeps heard.
struct MarkCase {
    const char* what;
    int line, column;  // where the cursor starts
    const char* keys;
    const char* area;
    // Empty means the function key line is expected on the message line.
    std::string_view message = {};
    int beeps = 0;
};

const MarkCase mark_cases[] = {
    {"Alt L once marks the cursor line and is begun", 2, 1, "Alt-L", "P~ 2.1-2.$"},
    {"a second Alt L extends the area", 2, 1, "Alt-L Down*2 Alt-L", "P= 2.1-4.$"},
    {"a second Alt L above moves the start", 4, 1, "Alt-L Up*2 Alt-L", "P= 2.1-4.$"},
    {"Alt L again on a complete area moves the end on the cursor's side", 2, 1,
     "Alt-L Down*3 Alt-L Up Alt-L", "P= 2.1-4.$"},
    {"a second mark on the first leaves the area begun", 3, 5, "Ctrl-B Ctrl-B", "B~ 3.5-3.5"},
    {"Ctrl B at column 40 of line 3 and column 10 of line 8: columns 10..40", 3, 40,
     "Ctrl-B Down*5 Home Right*9 Ctrl-B", "B= 3.10-8.40"},
    {"Ctrl L marks a string across lines", 2, 4, "Ctrl-L Down Right Ctrl-L", "S= 2.4-3.5"},
    {"Ctrl L on a line area makes it a string without asking", 2, 4, "Alt-L Down Ctrl-L",
     "S= 2.1-3.4"},
    {"Alt L on a begun string asks; N leaves it", 2, 4, "Ctrl-L Down Alt-L n", "S~ 2.4-2.4"},
    {"other keys do not answer the question", 2, 4, "Ctrl-L Down Alt-L x Esc n", "S~ 2.4-2.4"},
    {"the question waits on the message line", 2, 4, "Ctrl-L Down Alt-L", "S~ 2.4-2.4",
     different_blocking_type},
    {"Y keeps the kind and takes the cursor line as the new end", 2, 4, "Ctrl-L Down Alt-L y",
     "S= 2.4-3.$"},
    {"a block given a whole line ends on the last column", 2, 4, "Ctrl-B Down Alt-L y",
     "B= 2.4-3.111"},
    {"Alt E on a line area beeps and asks; N puts the area back",
     2,
     1,
     "Alt-L Down Alt-L Alt-E n",
     "P= 2.1-3.$",
     {},
     1},
    {"the overlay question waits on the message line", 2, 1, "Alt-L Alt-[", "P~ 2.1-2.$",
     immediate_data_overlay, 1},
    {"Y turns it into an erase area that acts at once (and is gone when done)",
     2,
     1,
     "Alt-L Down Alt-L Down Alt-E Y",
     "-",
     {},
     1},
    {"Alt F with nothing marked announces the fill", 2, 3, "Alt-F", "F~ 2.3-2.3",
     beginning_block_fill},
    {"the second corner of a box mark acts at once: one column wide, it asks for the line's "
     "character",
     2, 3, "Alt-[ Down Alt-[", "[= 2.3-3.3", block_message::line_chart_prompt},
    {"Alt U removes the area", 2, 1, "Alt-L Down Alt-L Alt-U", "-"},
};

TEST(Marking, TheMarkingKeys) {
    for (const MarkCase& c : mark_cases) {
        // A fresh table for each case, so no area carries over from the previous keys.
        EditingTable t(ten_with_cursor(c.line, c.column), c.keys, wide);
        EXPECT_EQ(shown_area(t.ed()), c.area) << c.what;
        EXPECT_EQ(t.message(), message_line(c.message.empty() ? function_key_line : c.message))
            << c.what;
        EXPECT_EQ(t.harness().console.beeps(), c.beeps) << c.what;
    }
}

TEST(Marking, TheIndicatorBlinksWhileBegunAndIsSteadyWhenComplete) {
    // Each row gives the keys, the letter expected at column 63 of the command row and whether it
    // blinks; after Alt-U that place shows a space.
    for (const auto& [keys, letter, blinking] :
         {std::tuple{"Alt-L", 'P', true}, std::tuple{"Alt-L Down Alt-L", 'P', false},
          std::tuple{"Ctrl-B", 'B', true}, std::tuple{"Alt-L Alt-U", ' ', false}}) {
        EditingTable t(ten_with_cursor(2, 1), keys, wide);
        const platform::Cell cell = t.harness().screen().at(screen_row::command, 63);
        EXPECT_EQ(cell.ch, static_cast<std::uint8_t>(letter)) << keys;
        // Bit 0x80 of the cell's attribute is the one tested for blinking.
        EXPECT_EQ((cell.attr & 0x80) != 0, blinking) << keys;
    }
}

TEST(Marking, TheMarkedPartIsDrawnReversed) {
    EditingTable t(ten_with_cursor(2, 3), "Ctrl-B Down Right*2 Ctrl-B", wide);
    const auto& s = t.harness().screen();
    // The attribute of an unmarked cell, used as the plain one to compare against.
    const std::uint8_t plain = s.at(2, 1).attr;
    for (int row : {3, 4}) {  // text row 1 shows the Start line
        EXPECT_EQ(s.at(row, 2).attr, plain) << row;
        EXPECT_NE(s.at(row, 3).attr, plain) << row;
        EXPECT_NE(s.at(row, 5).attr, plain) << row;
        EXPECT_EQ(s.at(row, 6).attr, plain) << row;
    }
}

struct FollowCase {
    const char* what;
    const char* keys;  // from a string area 3.4-5.6 with the cursor on line 1
    const char* area;
};

const FollowCase follow_cases[] = {
    {"a line opened above the area moves it down", "F2", "S= 4.4-6.6"},
    {"a line opened on its first line makes it grow", "Down*2 F2", "S= 3.4-6.6"},
    {"a line opened below its last line leaves it alone", "Down*4 F2", "S= 3.4-5.6"},
    {"a line opened above its first line (Ctrl I) moves it down", "Down*2 Ctrl-I", "S= 4.4-6.6"},
    {"a line deleted above moves it up", "F5", "S= 2.4-4.6"},
    {"its first line deleted: the next line's beginning is the start", "Down*2 F5", "S= 3.1-4.6"},
    {"a line inside deleted", "Down*3 F5", "S= 3.4-4.6"},
    {"its last line deleted: it ends at the end of the line above", "Down*4 F5", "S= 3.4-4.$"},
    {"a line below deleted", "Down*5 F5", "S= 3.4-5.6"},
    {"every line deleted one by one: the area goes", "Down*2 F5 F5 F5", "-"},
    {"Ctrl W brings a line back below a line inside: it grows", "Down*3 F6 Ctrl-W", "S= 3.4-6.6"},
};

TEST(Marking, TheAreaFollowsLinesInsertedAndDeleted) {
    for (const FollowCase& c : follow_cases) {
        // The setup keys and the case's keys run as one string in a single table.
        const std::string keys =
            std::string("Down*2 Right*3 Ctrl-L Down*2 Right*2 Ctrl-L ") + "Ctrl-Home " + c.keys;
        EditingTable t(ten_with_cursor(1, 1), keys, wide);
        EXPECT_EQ(shown_area(t.ed()), c.area) << c.what;
    }
}

TEST(Marking, ARectangleKeepsItsColumnsWhenItsFirstLineGoes) {
    EditingTable t(ten_with_cursor(3, 4), "Ctrl-B Down*2 Right*2 Ctrl-B Up*2 F5", wide);
    EXPECT_EQ(shown_area(t.ed()), "B= 3.4-4.6");
}

TEST(Marking, AnAreaInAnotherFileStaysUntilAltU) {
    // file A holds a complete area; in file B a marking key is refused, Alt U removes it
    for (const auto& [keys, area_in_a, message] :
         {std::tuple{"Alt-L Down Alt-L Shift-F1 Ctrl-B", "P= 1.1-2.$", old_block_still_operative},
          std::tuple{"Alt-L Down Alt-L Shift-F1 Alt-U Shift-F1", "-", std::string_view{}},
          // leaving the file completes a begun area where it is, wherever the cursor went
          std::tuple{"Alt-L Down*2 Shift-F1", "P= 1.1-1.$", std::string_view{}}}) {
        // The extra setup adds B.TXT and makes file 0 current again, so the keys begin in A.
        EditingTable t({"|a1", "a2", "a3"}, keys, wide, [](testing::EditorHarness& h) {
            h.add_file("B.TXT", {"b1", "b2"});
            h.ed->files.current = 0;
        });
        // The area is read with A current, so its lines count from A's first record.
        t.ed().files.current = 0;
        EXPECT_EQ(shown_area(t.ed()), area_in_a) << keys;
        // Only the first case has a message to check; the others leave it empty.
        if (!message.empty()) {
            EXPECT_EQ(t.message(), message_line(message)) << keys;
        }
    }
}

}  // namespace
}  // namespace kalmir
