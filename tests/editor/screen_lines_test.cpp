// The frame, the title, the message line with its timing, the status row and the ruler.
#include <gtest/gtest.h>

#include "editor/screen/screen.h"
#include "tests/support/screen_fixture.h"

namespace kalmir {
namespace {

using testing::ScreenFixture;

// Adds two helpers for the message line, which is row 23 between the frame columns 0 and 79.
class ScreenLines : public ScreenFixture {
  protected:
    // Reads only the 78 inner cells of row 23, so the frame cells never take part in a comparison.
    std::string message() const { return chars(23, 1, 78); }
    // Builds the expected message cells by padding the text with blanks to 78. Longer text would
    // be cut to 78 by resize, which matches how the line itself cuts messages.
    std::string padded(std::string_view s) const {
        std::string out(s);
        out.resize(78, ' ');
        return out;
    }
};

TEST_F(ScreenLines, FrameSurroundsTheScreen) {
    open({"x"});
    EXPECT_EQ(chars(0, 0, 2), "\xC9\xCD");
    EXPECT_EQ(chars(0, 79, 1), "\xBB");
    // The sampled rows cover the window (1 to 21), the status row (22) and the message row (23).
    // Each of them keeps the frame cell at both ends.
    for (int row : {1, 11, 21, 22, 23}) {
        EXPECT_EQ(chars(row, 0, 1), "\xBA") << row;
        EXPECT_EQ(chars(row, 79, 1), "\xBA") << row;
    }
    EXPECT_EQ(chars(24, 0, 1), "\xD3");
    EXPECT_EQ(chars(24, 79, 1), "\xBD");
}

TEST_F(ScreenLines, TitleIsCentredWithTheNameReversed) {
    open({"x"}, "LETTER.TXT");
    // Worked centring: a 10-character name gives (76 - 10) / 2 = 33. The 14 cells (marker, blank,
    // name, blank, marker) therefore run from 33 to 46. Only the name cells, from start + 2 on,
    // are reversed (0x71), and the closing blank at start + 12 is plain again.
    const int start = (76 - 10) / 2;
    EXPECT_EQ(chars(0, start, 14), "\xB5 LETTER.TXT \xC6");
    EXPECT_EQ(attr(0, start), 0x17);
    EXPECT_EQ(attr(0, start + 2), 0x71);
    EXPECT_EQ(attr(0, start + 12), 0x17);
    EXPECT_EQ(chars(0, start - 1, 1), "\xCD");
}

TEST_F(ScreenLines, FiftyCharacterNameIsCentredAndALongerOneNotShown) {
    // A 50-character name gives (76 - 50) / 2 = 13, so the title fills 13..66 and columns 12 and
    // 67 keep the frame fill.
    const std::string name50 = "C:\\LETTERS\\1991\\MARCH\\CUSTOMERS\\" + std::string(18, 'A');
    ASSERT_EQ(name50.size(), 50u);
    open({"x"}, name50);
    EXPECT_EQ(chars(0, 13, 54), "\xB5 " + name50 + " \xC6");
    EXPECT_EQ(chars(0, 12, 1), "\xCD");
    EXPECT_EQ(chars(0, 67, 1), "\xCD");

    // At 51 characters no title is drawn at all: the whole row between the corners is frame fill.
    file().name = name50 + "B";
    draw_title(ed());
    EXPECT_EQ(chars(0, 1, 78), std::string(78, '\xCD'));

    // A 5-character name gives (76 - 5) / 2 = 35, so the title takes 35..43. Columns 1..34 and
    // 44..78 must be fill again, which shows that redrawing the title clears what the longer title
    // left.
    file().name = "A.TXT";  // a shorter name leaves nothing of the longer one behind
    draw_title(ed());
    EXPECT_EQ(chars(0, 1, 34), std::string(34, '\xCD'));
    EXPECT_EQ(chars(0, 35, 9), "\xB5 A.TXT \xC6");
    EXPECT_EQ(chars(0, 44, 35), std::string(35, '\xCD'));
}

TEST_F(ScreenLines, StartsWithTheFunctionKeyLineInPlain) {
    open({"x"});
    EXPECT_EQ(message(), padded(function_key_line));
    EXPECT_EQ(attr(23, 1), 0x17);
}

TEST_F(ScreenLines, AMessageStaysUntilTheKeyAfterItHasBeenHandled) {
    open({"x"});
    // A shown message is bright (0x1F), while the function key line is plain (0x17).
    show_message(ed(), "String not found");
    EXPECT_EQ(message(), padded("String not found"));
    EXPECT_EQ(attr(23, 1), 0x1F);  // bright
    // The refresh count stands for keys: the message survives the refresh made while waiting for a
    // key and goes on the refresh after that key is handled.
    refresh_screen(ed());          // waiting for the first key
    EXPECT_EQ(message(), padded("String not found"));
    refresh_screen(ed());  // the first key has been handled
    EXPECT_EQ(message(), padded(function_key_line));
}

TEST_F(ScreenLines, ACounterOfFiveKeepsTheMessageForThreeMoreKeys) {
    open({"x"});
    show_message(ed(), "Look at this");
    // Worked count: with the counter at 5, three refreshes still keep the message and the fourth
    // brings back the function key line.
    set_message_counter(ed(), 5);
    for (int turn = 0; turn < 3; ++turn) {  // waiting for keys 1, 2 and 3
        refresh_screen(ed());
        EXPECT_EQ(message(), padded("Look at this")) << turn;
    }
    refresh_screen(ed());
    EXPECT_EQ(message(), padded(function_key_line));
}

TEST_F(ScreenLines, LongMessagesAreCutToTheLine) {
    open({"x"});
    // Only 78 characters fit, and the frame cell at column 79 is not overwritten.
    show_message(ed(), std::string(90, 'm'));
    EXPECT_EQ(message(), std::string(78, 'm'));
    EXPECT_EQ(chars(23, 79, 1), "\xBA");
}

TEST_F(ScreenLines, MessagesBeforeTheScreenGoToTheConsole) {
    // No screen has been opened yet, so the text goes to stdout followed by CR LF.
    show_message(ed(), "... New File ...");
    EXPECT_EQ(h.console.stdout_bytes(), "... New File ...\r\n");
}

TEST_F(ScreenLines, StatusIndicatorsShowTheToggles) {
    // The toggles are set before open so that the first status drawing already shows them. The
    // field covers columns 60..69, and cell 67 gets attribute 0x47.
    ed().toggles.insert = true;
    ed().toggles.word_wrap = true;
    ed().toggles.enter_mode = EnterMode::add_at_indent;
    ed().toggles.alt_numpad = false;
    open({"x"});
    EXPECT_EQ(chars(22, 60, 10), std::string("  ") + char(ed().defaults.fill_char()) + "   xWI ");
    EXPECT_EQ(attr(22, 67), 0x47);

    // A block mark that is begun but not complete shows B at column 63 with the blink bit set
    // (0x47 | 0x80 = 0xC7). Caps lock from the console's shift state shows C at column 69.
    ed().mark.type = MarkType::block;  // begun: blinking
    ed().mark.complete = false;
    h.console.set_shift_state(platform::shift_bit::caps_lock);
    show_status(ed());
    EXPECT_EQ(chars(22, 63, 1), "B");
    EXPECT_EQ(attr(22, 63), 0xC7);
    EXPECT_EQ(chars(22, 69, 1), "C");
    // Redrawing only the mark indicator after completing the mark drops the blink bit, giving
    // 0x47.
    ed().mark.complete = true;
    show_indicator(ed(), Indicator::mark);
    EXPECT_EQ(attr(22, 63), 0x47);
}

TEST_F(ScreenLines, RowFieldShowsTheCursorLine) {
    std::vector<std::string> lines(40, "t");
    open(lines);
    // The row field takes 8 cells from column 71 and is padded with blanks.
    EXPECT_EQ(chars(22, 71, 8), "Row 1   ");
    // Worked: the first text line sits on screen row 2 and reads Row 1. With the window 10 lines
    // further down and the cursor on screen row 5, the field reads 10 + 5 - 1 = 14.
    file().window_top += 10;
    file().cursor_row = 5;
    refresh_screen(ed());
    EXPECT_EQ(chars(22, 71, 8), "Row 14  ");
}

TEST_F(ScreenLines, RulerShowsTheScaleTheStopsAndTheCursorColumn) {
    open({"x"});
    // Factory ruler: L at 5, T at 15, 35, 55, R at 74.
    EXPECT_EQ(chars(24, 1, 20),
              "\xFA\xFA\xFA\xFAL\xFA\xFA\xFA\xFA"
              "1\xFA\xFA\xFA\xFAT\xFA\xFA\xFA\xFA"
              "2");
    // Fives columns without a digit or a stop, here 25, hold the byte 0x04. The tens digit stands
    // on the tens column, as 7 does on column 70.
    EXPECT_EQ(chars(24, 25, 1), "\x04");
    EXPECT_EQ(chars(24, 74, 1), "R");
    EXPECT_EQ(chars(24, 70, 1), "7");
    // The cursor starts on the left margin: that cell is reversed.
    EXPECT_EQ(attr(24, 5), 0x71);
    // Moving the cursor to column 10 moves the reversed ruler cell from 5 to 10 and leaves the
    // digit 1 in that cell.
    file().cursor_col = ScreenColumn{10};
    refresh_screen(ed());
    EXPECT_EQ(attr(24, 5), 0x17);
    EXPECT_EQ(attr(24, 10), 0x71);
    EXPECT_EQ(chars(24, 10, 1), "1");
}

TEST_F(ScreenLines, RulerScrollsWithTheWindowAndShowsTwoDigitTens) {
    h.set_ruler("");  // margins at the ends of the line
    open({"x"});
    // Column 100 lies beyond the 78 visible columns, so the window scrolls. Every position is then
    // shifted left by hscroll, and the two-digit tens "10" ends on column 100's cell.
    file().cursor_col = ScreenColumn{100};  // scroll so that column 100 shows
    refresh_screen(ed());
    const int hs = file().hscroll;
    EXPECT_EQ(chars(24, 99 - hs, 2), "10");
    EXPECT_EQ(chars(24, 98 - hs, 1), "\xFA");
    EXPECT_EQ(chars(24, 95 - hs, 1), "\x04");
}

TEST_F(ScreenLines, BareRulerLeavesOutTheStops) {
    open({"x"});
    // With false, the stops are left out: columns 5 and 15 show the plain fives byte instead of L
    // and T.
    draw_ruler(ed(), false);
    EXPECT_EQ(chars(24, 5, 1), "\x04");
    EXPECT_EQ(chars(24, 15, 1), "\x04");
}

TEST_F(ScreenLines, BannerStandsOnTheFirstRowUntilDismissed) {
    // The 77-character banner fills row 1 from column 1 to 77. It is written after the edit screen
    // opens, and it is still there after a full window redraw.
    EXPECT_EQ(startup_banner().size(), 77u);
    // The mode is set before init_screen so that the screen is set up for direct output.
    h.ed->defaults.set_display_mode(DisplayMode::direct);
    ASSERT_TRUE(init_screen(*h.ed));
    h.add_file("A.TXT", {"x"});
    open_edit_screen(ed());
    EXPECT_EQ(chars(1, 1, 77), std::string(startup_banner()));
    redraw_window(ed());
    EXPECT_EQ(chars(1, 1, 77), std::string(startup_banner()));
    dismiss_startup_banner(ed());
    // Once the banner is dismissed, row 1 shows the Start line again, which begins with the same
    // byte seen in the window tests.
    EXPECT_EQ(chars(1, 1, 1), "\xC3");
}

}  // namespace
}  // namespace kalmir
