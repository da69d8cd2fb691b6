// The text window: lines, special lines, the marked area, printer markers, scrolling.
#include <gtest/gtest.h>

#include "editor/screen/screen.h"
#include "tests/support/screen_fixture.h"

namespace kalmir {
namespace {

using testing::ScreenFixture;

// Uses ScreenFixture unchanged.
class TextWindow : public ScreenFixture {};

// The window runs from row 1 to row 21: the Start line on row 1, then the text lines, then the End
// line, with blank rows to the bottom.
TEST_F(TextWindow, ShowsStartTheLinesEndAndBlankRowsBelow) {
    open({"First line", "Second line"});
    EXPECT_EQ(chars(1, 1, 3), "\xC3\xC4\xC4");  // Start
    EXPECT_NE(chars(1, 1, 22).find(" Start "), std::string::npos);
    EXPECT_EQ(chars(2, 1, 10), "First line");
    EXPECT_EQ(chars(3, 1, 11), "Second line");
    EXPECT_NE(chars(4, 1, 22).find(" End "), std::string::npos);
    EXPECT_EQ(chars(5, 1, 78), std::string(78, ' '));
    EXPECT_EQ(chars(21, 1, 78), std::string(78, ' '));
    EXPECT_EQ(attr(2, 1), 0x17);
}

TEST_F(TextWindow, LinesMarkedAsWholeLinesAreReversed) {
    open({"one", "two", "three"});
    ed().mark.type = MarkType::lines;
    ed().mark.complete = true;
    ed().mark.start = {h.line(2), TextColumn{1}};
    ed().mark.end = {h.line(3), end_of_line_column};
    redraw_window(ed());
    EXPECT_EQ(attr(2, 1), 0x17);
    EXPECT_EQ(attr(3, 1), 0x71);
    EXPECT_EQ(attr(3, 78), 0x71);
    EXPECT_EQ(attr(4, 40), 0x71);
    EXPECT_EQ(attr(5, 1), 0x17);
}

TEST_F(TextWindow, BlockMarkCoversItsColumnsOnEachLine) {
    // The block takes columns 3..5 on both lines, inclusive at each end. Only attributes change;
    // the characters stay as they were.
    open({"abcdefghij", "abcdefghij", "abcdefghij"});
    ed().mark.type = MarkType::block;
    ed().mark.complete = true;
    ed().mark.start = {h.line(1), TextColumn{3}};
    ed().mark.end = {h.line(2), TextColumn{5}};
    redraw_window(ed());
    for (int row : {2, 3}) {
        EXPECT_EQ(attr(row, 2), 0x17);
        EXPECT_EQ(attr(row, 3), 0x71);
        EXPECT_EQ(attr(row, 5), 0x71);
        EXPECT_EQ(attr(row, 6), 0x17);
    }
    EXPECT_EQ(attr(4, 3), 0x17);
    EXPECT_EQ(chars(2, 1, 10), "abcdefghij");
}

TEST_F(TextWindow, StringMarkRunsFromItsStartAcrossLinesToItsEnd) {
    // The first row is reversed from column 8 to the right edge, the middle row in full, and the
    // last row up to column 2 inclusive.
    open({"abcdefghij", "abcdefghij", "abcdefghij"});
    ed().mark.type = MarkType::string;
    ed().mark.complete = true;
    ed().mark.start = {h.line(1), TextColumn{8}};
    ed().mark.end = {h.line(3), TextColumn{2}};
    redraw_window(ed());
    EXPECT_EQ(attr(2, 7), 0x17);
    EXPECT_EQ(attr(2, 8), 0x71);
    EXPECT_EQ(attr(2, 78), 0x71);
    EXPECT_EQ(attr(3, 1), 0x71);
    EXPECT_EQ(attr(3, 78), 0x71);
    EXPECT_EQ(attr(4, 2), 0x71);
    EXPECT_EQ(attr(4, 3), 0x17);
}

TEST_F(TextWindow, PrinterMarkersColourTheirCharacterAndBlinkInsideTheMark) {
    open({"bold here"});
    RecordView r = ed().lines[h.line(1)];
    // Column 6 receives both markers and shows 0x48, the same colour as the marker at column 1.
    add_marker(r, {1, 1});  // emphasize on: 0x48
    add_marker(r, {6, 3});  // underline on: 0x09
    add_marker(r, {6, 1});  // a later slot at the same column decides the colour
    redraw_window(ed());
    EXPECT_EQ(attr(2, 1), 0x48);
    EXPECT_EQ(attr(2, 2), 0x17);
    EXPECT_EQ(attr(2, 6), 0x48);
    EXPECT_EQ(chars(2, 1, 9), "bold here");

    ed().mark.type = MarkType::lines;
    ed().mark.complete = true;
    ed().mark.start = {h.line(1), TextColumn{1}};
    ed().mark.end = {h.line(1), end_of_line_column};
    redraw_window(ed());
    // Inside the mark, a marker cell keeps its colour and adds the blink bit (0x48 | 0x80 = 0xC8),
    // while the other cells are simply reversed.
    EXPECT_EQ(attr(2, 1), 0xC8);
    EXPECT_EQ(attr(2, 2), 0x71);
}

TEST_F(TextWindow, MarkersAreNotDrawnOnSpecialLines) {
    open({"x"});
    // The Start line's marker slots hold nothing that may be drawn.
    EXPECT_EQ(attr(1, 1), 0x17);
}

TEST_F(TextWindow, ScrollingMovesTheRowsAndDrawsTheNewOne) {
    // Thirty lines are more than the window's rows can show, so scrolling has lines to bring in.
    std::vector<std::string> lines;
    for (int i = 1; i <= 30; ++i)
        lines.push_back("line " + std::to_string(i));
    for (DisplayMode mode : {DisplayMode::direct, DisplayMode::bios, DisplayMode::ansi}) {
        SCOPED_TRACE(static_cast<int>(mode));
        h.ed->files.files.clear();
        open(lines, "LONG.TXT", mode);
        file().window_top += 1;
        scroll_window(ed(), +1);
        EXPECT_EQ(chars(1, 1, 6), "line 1");
        EXPECT_EQ(chars(21, 1, 7), "line 21");
        file().window_top -= 1;
        scroll_window(ed(), -1);
        EXPECT_EQ(chars(1, 1, 3), "\xC3\xC4\xC4");
        EXPECT_EQ(chars(21, 1, 7), "line 20");
    }
}

TEST_F(TextWindow, HorizontalScrollFollowsTheCursorInStepsOfTheDisplacement) {
    h.set_ruler("");  // margins at the ends of the line
    open({std::string(100, 'a') + "end"});
    RecordView r = ed().lines[h.line(1)];
    // Every text column c holds the digit c % 10, so a cell shows which text column it comes from.
    for (int c = 1; c <= 103; ++c)
        r.at(TextColumn{c}) = static_cast<std::uint8_t>('0' + c % 10);
    // Worked: screen column 79 is past the 78 visible columns. hscroll becomes 3 and the cursor's
    // screen column becomes 79 - 3 = 76, so screen column 1 shows text column 4 and column 78
    // shows text column 81.
    file().cursor_col = ScreenColumn{79};  // text column 79, just right of the window
    refresh_screen(ed());
    EXPECT_EQ(file().hscroll, 3);
    EXPECT_EQ(file().cursor_col, ScreenColumn{76});
    EXPECT_EQ(chars(2, 1, 3), "456");           // text columns 4..
    EXPECT_EQ(chars(2, 78, 1), "1");            // ..81
    EXPECT_EQ(chars(1, 1, 3), "\xC3\xC4\xC4");  // special lines keep their first column
    EXPECT_EQ(h.screen().cursor_col, 76);

    // Screen column 0 with hscroll 3 is text column 3. That is within the unscrolled window, so
    // hscroll returns to 0 and the cursor sits at column 3.
    file().cursor_col = ScreenColumn{0};  // text column 3: back to the start
    refresh_screen(ed());
    EXPECT_EQ(file().hscroll, 0);
    EXPECT_EQ(file().cursor_col, ScreenColumn{3});
    EXPECT_EQ(chars(2, 1, 3), "123");
}

TEST_F(TextWindow, HorizontalScrollStopsAtTheEndOfTheTextField) {
    h.set_ruler("");  // margins at the ends of the line
    open({"x"});
    // Column 200 is beyond the text field. hscroll stops at 33, so the last visible column is text
    // column 111, and the cursor is held at screen column 78.
    file().cursor_col = ScreenColumn{200};
    refresh_screen(ed());
    EXPECT_EQ(file().hscroll, 111 - 78);
    EXPECT_EQ(file().cursor_col, ScreenColumn{78});
}

TEST_F(TextWindow, CursorStaysBetweenStartAndEnd) {
    open({"a", "b"});
    // Row 1 is moved to row 2, the first text line. Row 9 is moved to row 3, the last text line,
    // since the End line sits on row 4; the console cursor follows.
    file().cursor_row = 1;  // the Start line
    refresh_screen(ed());
    EXPECT_EQ(file().cursor_row, 2);
    file().cursor_row = 9;  // far below End
    refresh_screen(ed());
    EXPECT_EQ(file().cursor_row, 3);
    EXPECT_EQ(h.screen().cursor_row, 3);
}

}  // namespace
}  // namespace kalmir
