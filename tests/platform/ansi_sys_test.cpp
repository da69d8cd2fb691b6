/*
 * Tests the emulated console driver that turns a byte stream into cells of a CellScreen. It covers
 * cursor positioning, the attribute built from colour parameters, DOS control characters,
 * scrolling at the bottom-right corner, device status replies, split and malformed sequences, and
 * the behaviour when the driver is absent. Replies and beeps accumulate in the driver until
 * take_replies or take_beeps empties them. The last tests check that a VirtualConsole sends
 * standard output to the screen only in full-screen mode, and that it parses key notation.
 */
#include "platform/ansi_sys.h"

#include <gtest/gtest.h>

#include "platform/key_names.h"
#include "platform/virtual_console.h"

namespace platform {
namespace {

struct AnsiSysTest : ::testing::Test {
    CellScreen screen;
    AnsiSys ansi;
    void write(std::string_view bytes) { ansi.write(screen, bytes); }
};

TEST_F(AnsiSysTest, PositionsTheCursorAndWritesInTheCurrentAttribute) {
    // 0;37;44;1 is white on blue with intensity, attribute 0x1F. Positions are one-based, so
    // 10;20H puts x at row 9, column 19, and the cursor ends at column 20.
    write("\x1b[0;37;44;1m\x1b[2JHi\x1b[10;20Hx");
    EXPECT_EQ(screen.at(0, 0), (Cell{'H', 0x1F}));
    EXPECT_EQ(screen.at(0, 1), (Cell{'i', 0x1F}));
    EXPECT_EQ(screen.at(9, 19), (Cell{'x', 0x1F}));
    EXPECT_EQ(screen.at(24, 79), (Cell{' ', 0x1F}));  // the clear used the attribute
    EXPECT_EQ(screen.cursor_row, 9);
    EXPECT_EQ(screen.cursor_col, 20);
}

TEST_F(AnsiSysTest, ColourDigitsGoThroughTheMap) {
    // The sequence a program builds for each attribute: "ESC[0;3f;4b" with f and b from
    // "04261537", then ";1" for intensity and ";5" for blink.
    const std::string map = "04261537";
    // Every one of the 256 attributes is rebuilt from its sequence. For 0x17, foreground 7 maps to
    // 7 and background 1 maps to 4, giving 37 and 44.
    for (int a = 0; a < 256; ++a) {
        std::string seq = "\x1b[0;3";
        seq += map[a & 7];
        seq += ";4";
        seq += map[(a >> 4) & 7];
        if (a & 0x08) seq += ";1";
        if (a & 0x80) seq += ";5";
        seq += 'm';
        write(seq);
        EXPECT_EQ(ansi.attribute(), a) << seq;
    }
    // An empty parameter list resets to grey on black, 0x07.
    write("\x1b[m");
    EXPECT_EQ(ansi.attribute(), 0x07);
    write("\x1b[34;47;7m");  // reverse swaps the colours
    EXPECT_EQ(ansi.attribute(), 0x17);
}

TEST_F(AnsiSysTest, ControlCharactersActAsOnTheDosConsole) {
    // Backspace steps back so c overwrites b, and CR LF moves to the next row. The tab advances to
    // column 8, and BEL writes nothing but counts one beep.
    write("ab\bc\r\nd\te\a");
    EXPECT_EQ(screen.row_text(0).substr(0, 3), "ac ");
    EXPECT_EQ(screen.row_text(1).substr(0, 10), "d       e ");
    EXPECT_EQ(ansi.take_beeps(), 1);
    EXPECT_EQ(ansi.take_beeps(), 0);
}

TEST_F(AnsiSysTest, TheBottomRightCornerScrollsTheScreen) {
    // Writing the last cell scrolls everything up one row, so Z moves to row 23, "top" leaves the
    // screen, and the cursor wraps to the start of the bottom row.
    write("top\x1b[25;80HZ");
    EXPECT_EQ(screen.at(23, 79).ch, 'Z');
    EXPECT_EQ(screen.at(24, 79).ch, ' ');
    EXPECT_EQ(screen.row_text(0).substr(0, 3), "   ");
    EXPECT_EQ(screen.cursor_row, 24);
    EXPECT_EQ(screen.cursor_col, 0);
}

TEST_F(AnsiSysTest, AnswersTheDeviceStatusRequest) {
    write("\x1b[10;20H\x1b[6n");
    // The reply reports the cursor one-based and is handed out only once.
    EXPECT_EQ(ansi.take_replies(), "\x1b[10;20R");
    EXPECT_EQ(ansi.take_replies(), "");
}

TEST_F(AnsiSysTest, SequencesSplitAcrossWritesAndOddInput) {
    write("\x1b[");
    write("5;");
    write("3H*");
    EXPECT_EQ(screen.at(4, 2).ch, '*');
    // Out-of-range positions are clamped, huge numbers do not overflow, key reassignments
    // with quoted text and unknown sequences are swallowed.
    write("\x1b[99999;0H+\x1b[0;59;\"dir\";13p\x1b[=7h\x1b[?25l");
    // The 99999 row is clamped to the last row and column 0 to the first, so + lands at row 24,
    // column 0.
    EXPECT_EQ(screen.at(24, 0).ch, '+');
    EXPECT_EQ(screen.cursor_col, 1);
    write("\x1bQ");  // an ESC that starts nothing is dropped
    EXPECT_EQ(screen.at(24, 1).ch, 'Q');
}

TEST_F(AnsiSysTest, WithoutTheDriverEscapesAreShownAndNotAnswered) {
    // Without the driver every byte, ESC included, is shown as a character, and the ESC cell reads
    // as a left arrow in the row text.
    ansi.set_installed(false);
    write("\x1b[6n");
    EXPECT_EQ(screen.at(0, 0).ch, 0x1B);
    EXPECT_EQ(screen.row_text(0).substr(0, 6), "\u2190[6n");
    EXPECT_EQ(ansi.take_replies(), "");
}

TEST(VirtualConsoleAnsi, FullScreenOutputReachesTheScreenAndRepliesTheConsole) {
    VirtualConsole console;
    // Before full-screen mode the reply carries the starting position 01;01, while the screen
    // stays blank.
    console.write_stdout("\x1b[6n");  // before full-screen mode the driver answers too
    std::string early;
    while (auto b = console.read_console_byte())
        early += static_cast<char>(*b);
    EXPECT_EQ(early, "\x1b[01;01R");
    EXPECT_EQ(console.screen().at(0, 0), Cell{});  // but the screen is not written
    console.enter_full_screen();
    console.write_stdout("\x1b[10;20H\x1b[6n\x1b[0;37;44mX");
    EXPECT_EQ(console.screen().at(9, 19), (Cell{'X', 0x17}));
    std::string reply;
    while (auto b = console.read_console_byte())
        reply += static_cast<char>(*b);
    EXPECT_EQ(reply, "\x1b[10;20R");
    // The standard-output log keeps every byte, sequences included.
    EXPECT_EQ(console.stdout_bytes(), "\x1b[6n\x1b[10;20H\x1b[6n\x1b[0;37;44mX");

    VirtualConsole bare;
    bare.set_ansi_sys_installed(false);
    bare.enter_full_screen();
    bare.write_stdout("\x1b[6n");
    // With the driver off, a status request leaves nothing to read.
    EXPECT_FALSE(bare.read_console_byte());
}

TEST(VirtualConsoleKeys, KeysInNotation) {
    VirtualConsole console;
    // Named keys count one each, quoted text one per character, and *2 repeats, giving five keys
    // in all.
    console.push_keys("Ctrl-R \"ab\" Down*2");
    EXPECT_EQ(console.keys_left(), 5u);
    EXPECT_EQ(console.poll_key()->code, 0x1312);
    EXPECT_THROW(console.push_keys("Nonsense"), KeyNotationError);
}

}  // namespace
}  // namespace platform
