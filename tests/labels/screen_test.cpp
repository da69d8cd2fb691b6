/*
 * Checks the screen layer: how the intense, reverse and blinking attributes are derived from one
 * normal attribute, and how text, clearing, cursor moves and boxes behave in each of the three
 * output modes. Direct mode writes into the console's cells and leaves the cursor and standard
 * output alone. BIOS mode also moves the cursor to the last character written. ANSI mode turns
 * each call into escape sequences on standard output and sets no cursor shape. The UiTest fixture
 * supplies the Ui under test and a console whose cells, cursor and output bytes the tests read
 * back.
 */
#include "labels/screen.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace marquet {
namespace {

using testing::UiTest;

struct AttrCase {
    Attr normal, intense, reverse, blinking;
};

TEST(Attributes, DerivedFromTheNormalAttribute) {
    // Intense sets 0x08, blinking sets 0x80, and reverse swaps the three foreground bits with the
    // three background bits: 0x4E reverses to 0x6C and already has 0x08, so intense leaves it
    // unchanged.
    const AttrCase cases[] = {
        {0x17, 0x1F, 0x71, 0x97},
        {0x07, 0x0F, 0x70, 0x87},
        {0x9F, 0x9F, 0xF9, 0x9F},  // reverse keeps blink and intensity in place
        {0x4E, 0x4E, 0x6C, 0xCE},
    };
    for (const auto& c : cases) {
        Palette p{c.normal};
        EXPECT_EQ(p.intense(), c.intense) << int(c.normal);
        EXPECT_EQ(p.reverse(), c.reverse) << int(c.normal);
        EXPECT_EQ(p.blinking(), c.blinking) << int(c.normal);
    }
    // Style letter B sets both blink and intensity on 0x17, giving 0x9F; N leaves it as it is.
    EXPECT_EQ(styled(0x17, 'B'), 0x9F);
    EXPECT_EQ(styled(0x17, 'N'), 0x17);
}

TEST(Attributes, NormalDependsOnAdapterAndGreenOption) {
    // Only the first pair of arguments gives 0x17; the other three give 0x07.
    EXPECT_EQ(normal_attribute(true, false), 0x17);
    EXPECT_EQ(normal_attribute(true, true), 0x07);
    EXPECT_EQ(normal_attribute(false, false), 0x07);
    EXPECT_EQ(normal_attribute(false, true), 0x07);
}

class DirectScreen : public UiTest {};

TEST_F(DirectScreen, TextGoesIntoCellsAndWrapsPastTheLastColumn) {
    // Row 3 has two cells from column 78, so c and d go on at columns 0 and 1 of row 4.
    ui.screen.put_text("abcd", 3, 78, 0x17);
    EXPECT_EQ(cell(3, 78), (platform::Cell{'a', 0x17}));
    EXPECT_EQ(cell(4, 0).ch, 'c');
    EXPECT_EQ(cell(4, 1).ch, 'd');
    // The last cell of the last row has nowhere to wrap to, so y and z are dropped.
    ui.screen.put_text("xyz", 24, 79, 0x17);  // only x fits on the screen
    EXPECT_EQ(cell(24, 79).ch, 'x');
    EXPECT_EQ(console.screen().cursor_row, 0);  // direct writes leave the cursor alone
    EXPECT_TRUE(console.stdout_bytes().empty());
}

TEST_F(DirectScreen, ClearAreaFillsTheRectangleAndIgnoresAnInvertedOne) {
    ui.screen.put_text("xxxxxx", 5, 0, 0x07);
    // Argument order is top row, left column, bottom row, right column, as the blanks at columns 2
    // and 3 show; the next two calls have left past right and top past bottom and change nothing.
    ui.screen.clear_area(5, 2, 5, 3, 0x70);
    EXPECT_EQ(text_at(5, 0, 6), "xx  xx");
    EXPECT_EQ(cell(5, 2).attr, 0x70);
    ui.screen.clear_area(5, 4, 5, 1, 0x70);
    ui.screen.clear_area(6, 0, 5, 79, 0x70);
    EXPECT_EQ(text_at(5, 0, 6), "xx  xx");
}

TEST_F(DirectScreen, CursorColumnAbove79ContinuesOnTheNextRow) {
    // Column 85 is 5 past column 80, which is column 0 of the next row, so the cursor lands at row
    // 4, column 5.
    ui.screen.set_cursor(3, 85);
    EXPECT_EQ(console.screen().cursor_row, 4);
    EXPECT_EQ(console.screen().cursor_col, 5);
}

TEST_F(DirectScreen, CursorShapesFollowTheAdapter) {
    ui.screen.insert_cursor();
    EXPECT_EQ(console.screen().cursor_shape, (platform::CursorShape{3, 7}));
    ui.screen.hide_cursor();
    EXPECT_TRUE(console.screen().cursor_shape.hidden());
    console.set_colour_adapter(false);
    // A second Ui on the console switched to a monochrome adapter, whose cursor shapes differ from
    // the colour ones.
    Ui mono(console, OutputMode::direct, Palette{0x07}, clock);
    mono.screen.normal_cursor();
    EXPECT_EQ(console.screen().cursor_shape, (platform::CursorShape{12, 13}));
    mono.screen.insert_cursor();
    EXPECT_EQ(console.screen().cursor_shape, (platform::CursorShape{6, 13}));
}

TEST_F(DirectScreen, ScreenTextAppliesStyleLetters) {
    // Each entry is row, column, style letter and text; lowercase b is taken as blink.
    constexpr ScreenText table[] = {
        {1, 2, 'N', "plain"}, {2, 2, 'H', "bright"}, {3, 2, 'R', "rev"}, {4, 2, 'b', "blink"}};
    ui.screen.show_screen_text(table, 0x17);
    EXPECT_EQ(cell(1, 2), (platform::Cell{'p', 0x17}));
    EXPECT_EQ(cell(2, 2).attr, 0x1F);
    EXPECT_EQ(cell(3, 2).attr, 0x71);
    EXPECT_EQ(cell(4, 2).attr, 0x97);
}

TEST_F(DirectScreen, BoxCharactersGoInTheirOrder) {
    // The eight characters go clockwise from the top-left corner: corner, top, corner, right side,
    // corner, bottom, corner, left side; columns 10 to 20 make 11 cells per row.
    ui.screen.draw_box(2, 10, 5, 20, "12345678", 0x17);
    EXPECT_EQ(text_at(2, 10, 11), "12222222223");
    EXPECT_EQ(text_at(3, 10, 11), "8         4");
    EXPECT_EQ(text_at(5, 10, 11), "76666666665");
}

class BiosScreen : public UiTest {
  protected:
    BiosScreen() : UiTest(OutputMode::bios) {}
};

TEST_F(BiosScreen, TheCursorStaysOnTheLastCharacterWritten) {
    ui.screen.put_text("hello", 7, 10, 0x17);
    EXPECT_EQ(text_at(7, 10, 5), "hello");
    // The cursor stays on column 14, the final o, not after it.
    EXPECT_EQ(console.screen().cursor_row, 7);
    EXPECT_EQ(console.screen().cursor_col, 14);
}

class AnsiScreen : public UiTest {
  protected:
    AnsiScreen() : UiTest(OutputMode::ansi) {}
};

TEST_F(AnsiScreen, OneColourSequencePerRunOfEqualAttributesAndNoCursorWhereTheTextGoesOn) {
    ui.screen.put_text("ab", 2, 3, 0x17);
    ui.screen.put_text("c", 2, 5, 0x17);
    ui.screen.put_text("d", 2, 6, 0x1F);
    ui.screen.put_text("ef", 2, 79, 0x1F);  // goes on in the next row
    // Sequences count rows and columns from 1, so row 2, column 3 is 03;04. c follows b directly
    // and needs no sequence; d only changes the colour; f wraps from the last column and gets a
    // cursor sequence for the next row.
    EXPECT_EQ(console.stdout_bytes(),
              "\x1b[0;37;44m\x1b[03;04Habc\x1b[0;37;44;1md\x1b[03;80He\x1b[04;01Hf");
}

TEST_F(AnsiScreen, ClearingUsesTheDriverAndNeverWritesTheBottomRightCorner) {
    ui.screen.clear_screen(0x17);
    ui.screen.clear_rows(23, 24, 0x17);
    ui.screen.put_text("xy", 24, 78, 0x17);
    // y would fall on the bottom-right cell, so it is not written.
    EXPECT_EQ(console.stdout_bytes(),
              "\x1b[0;37;44m\x1b[2J\x1b[24;01H\x1b[K\x1b[25;01H\x1b[K\x1b[25;79Hx");
}

TEST_F(AnsiScreen, ControlCharactersAreShownAsASquare) {
    ui.screen.put_text("\x1b\r", 0, 0, 0x17);
    // Both control bytes come out as the same single byte after the colour and cursor sequences.
    EXPECT_EQ(console.stdout_bytes(), "\x1b[0;37;44m\x1b[01;01H\xFE\xFE");
}

TEST_F(AnsiScreen, NoCursorShapeIsSetAndTheCursorMovesByEscapeSequence) {
    platform::CursorShape before = console.screen().cursor_shape;
    ui.screen.hide_cursor();
    ui.screen.insert_cursor();
    EXPECT_EQ(console.screen().cursor_shape, before);
    // Column 80 is column 0 of the next row, so row 1, column 80 is sent as 03;01.
    ui.screen.set_cursor(1, 80);
    EXPECT_EQ(console.stdout_bytes(), "\x1b[03;01H");
}

}  // namespace
}  // namespace marquet
