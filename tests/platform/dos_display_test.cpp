// The display both programs draw through: the ANSI.SYS sequences it sends, that the three
// modes leave the same cells, the bytes it saves in ANSI mode, and what only the direct and
// BIOS modes can do.
#include "platform/dos_display.h"

#include <gtest/gtest.h>

#include "platform/ansi_output.h"
#include "platform/virtual_console.h"

namespace platform {
namespace {

// Rows and columns are zero-based in the call and one-based, padded to two digits, in the
// sequence.
TEST(AnsiSequences, CursorPositionIsOneBasedWithTwoDigitsEach) {
    EXPECT_EQ(ansi_cursor_sequence(0, 0), "\x1B[01;01H");
    EXPECT_EQ(ansi_cursor_sequence(9, 19), "\x1B[10;20H");
    EXPECT_EQ(ansi_cursor_sequence(24, 79), "\x1B[25;80H");
}

// The low three bits and bits 4 to 6 of the attribute go through the digit map 04261537, bit 3
// adds ;1 and bit 7 adds ;5. For 0xC6, foreground 6 maps to 3 and background 4 maps to 1, giving
// 33 and 41 with ;5.
TEST(AnsiSequences, ColoursGoThroughTheDigitMapWithIntensityAndBlink) {
    EXPECT_EQ(ansi_attribute_sequence(0x17), "\x1B[0;37;44m");
    EXPECT_EQ(ansi_attribute_sequence(0x07), "\x1B[0;37;40m");
    EXPECT_EQ(ansi_attribute_sequence(0x70), "\x1B[0;30;47m");
    EXPECT_EQ(ansi_attribute_sequence(0x1F), "\x1B[0;37;44;1m");
    EXPECT_EQ(ansi_attribute_sequence(0xC6), "\x1B[0;33;41;5m");  // brown on red, blinking
    EXPECT_EQ(ansi_attribute_sequence(0x9E), "\x1B[0;33;44;1;5m");
}

// Bytes the DOS console would act on as control characters become 0xFE. Other low bytes, such as
// 0x01 and 0x16, pass unchanged.
TEST(AnsiSequences, BytesDosWouldActOnAreShownAsSquares) {
    for (std::uint8_t c :
         std::initializer_list<std::uint8_t>{0x00, 0x07, 0x08, 0x09, 0x0A, 0x0D, 0x1B})
        EXPECT_EQ(ansi_safe_char(c), 0xFE) << int(c);
    for (std::uint8_t c : std::initializer_list<std::uint8_t>{0x01, 0x16, 0x20, 0x41, 0xFA, 0xC4})
        EXPECT_EQ(ansi_safe_char(c), c) << int(c);
}

// Each test in this suite runs once per DisplayMode, on a console already in full-screen mode so
// that ANSI output reaches the screen.
class Display : public ::testing::TestWithParam<DisplayMode> {
  protected:
    Display() { console.enter_full_screen(); }
    VirtualConsole console;
    DosDisplay display{console, GetParam()};
};

// A little of everything a screen is drawn with.
void draw_sample(DosDisplay& d) {
    // Covers a full clear, text, repeated characters, text cut at the right edge, area clears
    // including the last column, and a control character on the bottom row.
    d.clear_screen(0x17);
    d.put_text(3, 5, "Hello", 0x1F);
    d.put_chars(4, 0, 0xCD, 3, 0x17);
    d.put_text(2, 78, "abc", 0x70);  // cut at the edge of the row
    d.clear_area(10, 70, 11, 79, 0x07);
    d.clear_area(12, 2, 12, 4, 0x47);
    d.put_text(24, 0, "bottom row\x07", 0x17);
}

TEST_P(Display, EveryModeLeavesTheSameCells) {
    draw_sample(display);
    // A second console drawn in direct mode is the reference. In ANSI mode its characters are
    // first passed through ansi_safe_char, because that mode shows control bytes as squares.
    VirtualConsole direct_console;
    DosDisplay direct(direct_console, DisplayMode::direct);
    draw_sample(direct);
    for (int r = 0; r < screen_rows; ++r) {
        for (int c = 0; c < screen_cols; ++c) {
            Cell expected = direct_console.screen().at(r, c);
            if (GetParam() == DisplayMode::ansi) expected.ch = ansi_safe_char(expected.ch);
            ASSERT_EQ(console.screen().at(r, c), expected) << r << "," << c;
        }
    }
}

TEST_P(Display, OnlyTheAnsiModeWritesTheStandardOutputAndCannotScroll) {
    draw_sample(display);
    // Only ANSI mode writes standard output, and only ANSI mode reports false from scroll.
    EXPECT_EQ(console.stdout_bytes().empty(), GetParam() != DisplayMode::ansi);
    EXPECT_EQ(display.scroll(1, 1, 21, 78, 1, 0x17), GetParam() != DisplayMode::ansi);
}

TEST_P(Display, CursorShapeAndAttributesChangeExceptInAnsiMode) {
    const CursorShape before = console.screen().cursor_shape;
    display.put_text(5, 5, "x", 0x17);
    display.set_cursor_shape({3, 7});
    display.set_attribute(5, 5, 0x71);
    // ANSI mode cannot change the cursor shape or recolour a cell in place, so both stay as they
    // were.
    if (GetParam() == DisplayMode::ansi) {
        EXPECT_EQ(console.screen().cursor_shape, before);
        EXPECT_EQ(console.screen().at(5, 5).attr, 0x17);
    } else {
        EXPECT_EQ(console.screen().cursor_shape, (CursorShape{3, 7}));
        EXPECT_EQ(display.cell(5, 5), (Cell{'x', 0x71}));
    }
}

INSTANTIATE_TEST_SUITE_P(AllModes, Display,
                         ::testing::Values(DisplayMode::direct, DisplayMode::bios,
                                           DisplayMode::ansi));

// BIOS mode writes at the cursor, so after "hello" from column 10 the cursor rests on the o at
// column 14.
TEST(BiosDisplay, TheCursorStaysOnTheLastCharacterWritten) {
    VirtualConsole console;
    DosDisplay display(console, DisplayMode::bios);
    display.put_text(7, 10, "hello", 0x17);
    EXPECT_EQ(console.screen().cursor_row, 7);
    EXPECT_EQ(console.screen().cursor_col, 14);
    display.set_attribute(2, 3, 0x70);  // read and written at the cursor
    EXPECT_EQ(console.screen().cursor_row, 2);
    EXPECT_EQ(console.screen().cursor_col, 3);
}

class AnsiDisplay : public ::testing::Test {
  protected:
    AnsiDisplay() { console.enter_full_screen(); }
    // What was sent since the last call.
    std::string sent() {
        std::string out = console.stdout_bytes().substr(seen_);
        seen_ = console.stdout_bytes().size();
        return out;
    }
    VirtualConsole console;
    DosDisplay display{console, DisplayMode::ansi};
    std::size_t seen_ = 0;
};

TEST_F(AnsiDisplay, ColourOnlyWhenItChangesAndCursorOnlyWhereTheTextDoesNotGoOn) {
    display.put_text(2, 3, "ab", 0x17);
    display.put_text(2, 5, "c", 0x17);   // goes on where "ab" ended
    display.put_text(2, 6, "d", 0x1F);   // a new colour, same place
    display.put_text(2, 10, "e", 0x1F);  // further right: the cursor moves
    display.put_text(3, 7, "f", 0x1F);   // another row
    // The colour is sent first and again only when it changes. c follows ab and d follows c
    // without a position, while e at column 10 and f on row 3 each need one.
    EXPECT_EQ(sent(), "\x1b[0;37;44m\x1b[03;04Habc\x1b[0;37;44;1md\x1b[03;11He\x1b[04;08Hf");
}

TEST_F(AnsiDisplay, TextThatReachesTheLastColumnIsFollowedByACursorPosition) {
    // xy fills columns 78 and 79, so the next write cannot rely on the cursor being where the text
    // ended.
    display.put_text(5, 78, "xy", 0x17);
    display.put_text(6, 0, "z", 0x17);  // the driver's cursor has wrapped: position again
    EXPECT_EQ(sent(), "\x1b[0;37;44m\x1b[06;79Hxy\x1b[07;01Hz");
    EXPECT_EQ(console.screen().at(6, 0).ch, 'z');
}

TEST_F(AnsiDisplay, ClearingUsesTheDriverAndNeverWritesTheBottomRightCorner) {
    display.clear_screen(0x17);
    display.clear_area(23, 0, 24, 79, 0x17);
    display.put_text(24, 78, "xy", 0x17);
    display.clear_area(1, 1, 2, 3, 0x70);
    // A full clear uses 2J, and a full-width row uses K from column 1. The y of "xy" would fill
    // the bottom-right corner, so it is not sent and nothing scrolls. A partial-width area is
    // cleared by writing spaces row by row.
    EXPECT_EQ(sent(),
              "\x1b[0;37;44m\x1b[2J\x1b[24;01H\x1b[K\x1b[25;01H\x1b[K\x1b[25;79Hx"
              "\x1b[0;30;47m\x1b[02;02H   \x1b[03;02H   ");
    EXPECT_EQ(console.screen().at(0, 0).ch, ' ');  // nothing scrolled
    EXPECT_EQ(console.screen().at(24, 78).ch, 'x');
}

TEST_F(AnsiDisplay, ControlCharactersAreShownAsASquare) {
    display.put_text(0, 0, "\x1b\r", 0x17);
    // ESC and CR each become 0xFE, so they can neither start a sequence nor move the driver's
    // cursor.
    EXPECT_EQ(sent(), "\x1b[0;37;44m\x1b[01;01H\xFE\xFE");
}

TEST_F(AnsiDisplay, AfterSomethingElseWroteTheColourAndPositionAreSentAgain) {
    display.put_text(1, 1, "a", 0x17);
    sent();
    console.write_stdout("\x1b[10;10H");
    // forget_ansi_state makes the next write send both colour and position, even though they match
    // what was last sent before the foreign write.
    display.forget_ansi_state();
    display.put_text(1, 2, "b", 0x17);
    EXPECT_EQ(sent(), "\x1b[10;10H\x1b[0;37;44m\x1b[02;03Hb");
}

TEST_F(AnsiDisplay, TheDriverIsFoundByItsAnswerToAStatusRequest) {
    EXPECT_TRUE(display.ansi_sys_present());
    // The probe sends a cursor position and a status request. Presence is decided from the reply,
    // and all of the reply is consumed.
    EXPECT_EQ(sent(), "\x1b[10;20H\x1b[6n");
    EXPECT_FALSE(console.read_console_byte());  // the whole reply was taken
    console.set_ansi_sys_installed(false);
    EXPECT_FALSE(display.ansi_sys_present());
}

}  // namespace
}  // namespace platform
