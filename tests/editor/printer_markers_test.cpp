// Printer-code markers: placing them from the F3 menu, the message that names them, finding
// and deleting them, the limit of slots per line, and their display.
#include "editor/format/printer_markers.h"

#include <gtest/gtest.h>

#include "editor/format/prc_menu.h"
#include "tests/editor/editing_table.h"

namespace kalmir {
namespace {

using testing::EditingTable;
using testing::Lines;
using testing::message_line;

// One editing scenario: the lines and keys given to EditingTable, the lines expected afterwards in
// the same notation, and the expected message.
struct Case {
    const char* name;
    Lines before;
    const char* keys;
    Lines after;
    std::string message = {};  // empty: the function-key line
};

// The case name is streamed into both expectations, so a failure inside a table of cases says
// which one it was.
void check(const Case& c) {
    EditingTable t(c.before, c.keys);
    EXPECT_EQ(t.lines(), c.after) << c.name;
    EXPECT_EQ(t.message(), message_line(c.message.empty() ? function_key_line : c.message))
        << c.name;
}

// The cases fix where a new marker goes among those already on the line. It goes after the markers
// of its own column and before any to its right. With the menu open, keys that are not menu keys
// are ignored until one is.
TEST(PrinterMarkers, PlacedFromTheMenu) {
    const Case cases[] = {
        {"F1 places Emphasize On at the cursor", {"ab|cd"}, "F3 F1", {"ab|<1>cd"}},
        {"Shift F3 places Double Strike Off", {"ab|cd"}, "F3 Shift-F3", {"ab|<6>cd"}},
        {"a new marker goes after those of its column", {"ab|<1>cd"}, "F3 F2", {"ab|<1><3>cd"}},
        {"and before those right of it", {"a|b<5>cd"}, "F3 F6", {"a|<11>b<5>cd"}},
        {"a marker past the text", {"ab  |"}, "F3 F4", {"ab  |<7>"}},
        {"Esc leaves the menu", {"ab|cd"}, "F3 Esc", {"ab|cd"}},
        {"other keys are passed over", {"ab|cd"}, "F3 \"x\" Up F1", {"ab|<1>cd"}},
        {"the markers at the cursor are shown first (the last placed first)",
         {"ab|<1><3>cd"},
         "F3",
         {"ab|<1><3>cd"},
         "Underline On / Emphasize On"},
    };
    for (const Case& c : cases)
        check(c);
}

// Six markers fill every slot of the line, so a seventh is refused with markers_full_message and
// the line stays as it was.
TEST(PrinterMarkers, TheSeventhOnALineIsRefused) {
    check({"six markers fill the line",
           {"a|<1><2><3><4><5><6>b"},
           "F3 F1",
           {"a|<1><2><3><4><5><6>b"},
           std::string(markers_full_message)});
}

// A successful F7 or Shift F7 moves the cursor onto the marker's column and names that marker in
// the message. The search crosses to other lines, including past a blank one. When nothing is
// found the cursor stays put.
TEST(PrinterMarkers, FoundForwardAndBackward) {
    const Case cases[] = {
        {"F7 to the next marker on the line",
         {"a|b<1>cd<3>e"},
         "F3 F7",
         {"ab|<1>cd<3>e"},
         "Emphasize On"},
        {"F7 to the first marker of a line below",
         {"a|b", "", "cd<3>e<5>f"},
         "F3 F7",
         {"ab", "", "cd|<3>e<5>f"},
         "Underline On"},
        {"F7 from the last marker finds nothing",
         {"a<1>b|c"},
         "F3 F7",
         {"a<1>b|c"},
         std::string(no_marker_found_message)},
        {"Shift F7 to the marker before on the line",
         {"a<1>bc<3>d|e"},
         "F3 Shift-F7",
         {"a<1>bc|<3>de"},
         "Underline On"},
        {"Shift F7 to the last marker of a line above",
         {"a<1>b<9>c", "d|e"},
         "F3 Shift-F7",
         {"a<1>b|<9>c", "de"},
         "SubScrpt  On"},
    };
    for (const Case& c : cases)
        check(c);
}

// F8 removes only the marker placed last at the cursor's column. F9 clears markers from the cursor
// line but leaves other lines alone.
TEST(PrinterMarkers, Deleted) {
    const Case cases[] = {
        {"F8 removes the one placed last at the cursor", {"ab|<1><3>cd"}, "F3 F8", {"ab|<1>cd"}},
        {"F8 without a marker at the cursor",
         {"a<1>b|cd"},
         "F3 F8",
         {"a<1>b|cd"},
         std::string(no_marker_here_message)},
        {"F9 clears the cursor line", {"a<1>b|<3>c", "d<5>e"}, "F3 F9", {"ab|c", "d<5>e"}},
    };
    for (const Case& c : cases)
        check(c);
}

// Three separate tables cover the three outcomes. Stopping right after F10 shows the question.
// Answering n changes nothing and leaves the file unmodified. Answering y clears the markers on
// every line and marks the file modified.
TEST(PrinterMarkers, DeleteAllAsksFirst) {
    EditingTable no({"a<1>b|c", "d<5>e"}, "F3 F10 n");
    EXPECT_EQ(no.lines(), (Lines{"a<1>b|c", "d<5>e"}));
    EXPECT_EQ(no.message(), message_line(function_key_line));
    EXPECT_FALSE(no.ed().cur().modified);
    EditingTable asked({"a<1>b|c", "d<5>e"}, "F3 F10");
    EXPECT_EQ(asked.message(), message_line(delete_all_markers_question));
    EditingTable yes({"a<1>b|c", "d<5>e"}, "F3 F10 y");
    EXPECT_EQ(yes.lines(), (Lines{"ab|c", "de"}));
    EXPECT_TRUE(yes.ed().cur().modified);
}

// The keys place two markers at one column and a third past the text. Where markers share a cell,
// the attribute comes from the last placed.
TEST(PrinterMarkers, ShownInTheColourOfTheirCode) {
    EditingTable t({"ab|cd"}, "F3 F1 F3 F2 Right Right F3 Shift-F5");
    const auto& screen = t.harness().screen();
    EXPECT_EQ(screen.at(2, 3).attr, 0x09);  // two markers: the last placed decides
    EXPECT_EQ(screen.at(2, 2).attr, 0x17);
    EXPECT_EQ(screen.at(2, 5).attr, 0x04);  // subscript off past the text
}

// With markers at 2, 5, 9 and 10 and the right margin at 10, inserting one column at 5 leaves 2
// where it is and moves 5 to 6 and 9 to 10. The marker at 10 cannot pass the margin, so it stays
// at 10. Deleting the column at 6 then leaves the marker at 6 and moves 10 back to 9.
TEST(PrinterMarkers, FollowEditsWithinTheMargins) {
    const Geometry g = Geometry::make(100, 6);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(g.record_size));
    RecordView r(bytes, g);
    make_blank(r);
    for (int column : {2, 5, 9, 10})
        add_marker(r, {static_cast<std::uint8_t>(column), 1});
    shift_markers(r, TextColumn{5}, 1, TextColumn{10});
    EXPECT_EQ(r.marker(0).column, 2);
    EXPECT_EQ(r.marker(1).column, 6);
    EXPECT_EQ(r.marker(2).column, 10);
    EXPECT_EQ(r.marker(3).column, 10);  // stays on the right margin
    shift_markers(r, TextColumn{6}, -1, TextColumn{10});
    EXPECT_EQ(r.marker(1).column, 6);  // at the deleted column: stays
    EXPECT_EQ(r.marker(2).column, 9);
}

}  // namespace
}  // namespace kalmir
