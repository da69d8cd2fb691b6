// The display back ends: ANSI sequences, the ANSI.SYS check, and that direct, BIOS and ANSI
// modes leave the same picture on the screen.
#include "editor/screen/screen_output.h"
#include "app/command_table.h"

#include <gtest/gtest.h>

#include "editor/core/startup.h"
#include "editor/screen/screen.h"
#include "tests/support/editor_harness.h"
#include "tests/support/screen_cells.h"

namespace kalmir {
namespace {

using testing::cell_chars;
using testing::EditorHarness;

TEST(AnsiSequences, CursorPositionIsOneBasedWithTwoDigitsEach) {
    EXPECT_EQ(ansi_cursor_sequence(0, 0), "\x1B[01;01H");
    EXPECT_EQ(ansi_cursor_sequence(9, 19), "\x1B[10;20H");
    EXPECT_EQ(ansi_cursor_sequence(24, 79), "\x1B[25;80H");
}

TEST(AnsiSequences, ColoursGoThroughTheDigitMapWithIntensityAndBlink) {
    EXPECT_EQ(ansi_attribute_sequence(0x17), "\x1B[0;37;44m");
    EXPECT_EQ(ansi_attribute_sequence(0x07), "\x1B[0;37;40m");
    EXPECT_EQ(ansi_attribute_sequence(0x1F), "\x1B[0;37;44;1m");
    EXPECT_EQ(ansi_attribute_sequence(0xC6), "\x1B[0;33;41;5m");  // brown on red, blinking
    EXPECT_EQ(ansi_attribute_sequence(0x9E), "\x1B[0;33;44;1;5m");
}

TEST(AnsiSequences, BytesDosWouldActOnAreShownAsSquares) {
    for (std::uint8_t c : {0x00, 0x07, 0x08, 0x09, 0x0A, 0x0D, 0x1B})
        EXPECT_EQ(ansi_safe_char(c), 0xFE) << int(c);
    for (std::uint8_t c : {0x01, 0x16, 0x20, 0x41, 0xFA, 0xC4})
        EXPECT_EQ(ansi_safe_char(c), c) << int(c);
}

class DisplayModes : public ::testing::TestWithParam<DisplayMode> {
  protected:
    void SetUp() override {
        h.ed->defaults.set_display_mode(GetParam());
        ASSERT_TRUE(init_screen(*h.ed));
        h.console.enter_full_screen();
        h.ed->screen.active = true;
    }
    EditorHarness h;
};

TEST_P(DisplayModes, TextLandsOnTheScreenInItsAttribute) {
    put_text(*h.ed, 3, 5, "Hello", 0x1F);
    put_chars(*h.ed, 4, 0, 0xCD, 3, 0x17);
    EXPECT_EQ(cell_chars(h.screen(), 3, 5, 5), "Hello");
    EXPECT_EQ(h.screen().at(3, 9).attr, 0x1F);
    EXPECT_EQ(cell_chars(h.screen(), 4, 0, 4), "\xCD\xCD\xCD ");
}

TEST_P(DisplayModes, TextIsCutAtTheRightEdge) {
    put_text(*h.ed, 2, 78, "abc", 0x17);
    EXPECT_EQ(cell_chars(h.screen(), 2, 78, 2), "ab");
    EXPECT_EQ(h.screen().at(3, 0).ch, ' ');
}

TEST_P(DisplayModes, CursorShapesChangeExceptInAnsiMode) {
    const auto before = h.screen().cursor_shape;
    cursor_insert(*h.ed);
    if (GetParam() == DisplayMode::ansi)
        EXPECT_EQ(h.screen().cursor_shape, before);
    else
        EXPECT_EQ(h.screen().cursor_shape, (platform::CursorShape{3, 7}));
}

INSTANTIATE_TEST_SUITE_P(AllModes, DisplayModes,
                         ::testing::Values(DisplayMode::direct, DisplayMode::bios,
                                           DisplayMode::ansi));

TEST(AnsiMode, SendsPositionAndColourThenTheText) {
    EditorHarness h;
    h.ed->defaults.set_display_mode(DisplayMode::ansi);
    ASSERT_TRUE(init_screen(*h.ed));
    h.console.enter_full_screen();
    const std::size_t mark = h.console.stdout_bytes().size();
    put_text(*h.ed, 22, 1, "ab", 0x47);
    put_text(*h.ed, 22, 10, "c", 0x47);  // same colour: only the position is sent
    EXPECT_EQ(h.console.stdout_bytes().substr(mark), "\x1B[0;37;41m\x1B[23;02Hab\x1B[23;11Hc");
}

TEST(AnsiMode, NeverWritesTheBottomRightCorner) {
    EditorHarness h;
    h.ed->defaults.set_display_mode(DisplayMode::ansi);
    ASSERT_TRUE(init_screen(*h.ed));
    h.console.enter_full_screen();
    put_text(*h.ed, 24, 77, "xyz", 0x17);
    EXPECT_EQ(cell_chars(h.screen(), 24, 77, 3), "xy ");
    EXPECT_EQ(h.screen().at(0, 0).ch, ' ');  // nothing scrolled
}

TEST(AnsiMode, MissingDriverPrintsTheBoxAndEndsTheProgram) {
    EditorHarness h;
    h.console.set_ansi_sys_installed(false);
    const std::vector<std::string> args{"/ansi"};
    const kalmir::CommandTable commands = build_command_table();
    EXPECT_EQ(run_kalmir(args, h.sys, commands), 0);
    EXPECT_FALSE(h.console.full_screen());
    const std::string& out = h.console.stdout_bytes();
    const std::string box = "\r\n\r\n\xDA" + std::string(31, '\xC4') +
                            "\xBF\r\n\xB3   ANSI.SYS is not INSTALLED   \xB3\r\n\xC0" +
                            std::string(31, '\xC4') + "\xD9\r\n";
    ASSERT_GE(out.size(), box.size());
    EXPECT_EQ(out.substr(out.size() - box.size()), box);
    EXPECT_EQ(out.find("Reading File"), std::string::npos);  // ends before any loading
}

TEST(AnsiMode, DriverPresentLetsTheProgramGoOn) {
    EditorHarness h;
    h.ed->defaults.set_display_mode(DisplayMode::ansi);
    EXPECT_TRUE(init_screen(*h.ed));
    EXPECT_FALSE(h.console.read_console_byte());  // the whole reply was taken
}

TEST(DirectMode, KeepsTheAttributeFoundOnTheScreen) {
    EditorHarness h;
    h.console.screen().at(0, 0).attr = 0x1E;
    ASSERT_TRUE(init_screen(*h.ed));
    EXPECT_EQ(h.ed->screen.caller_attr, 0x1E);
}

TEST(Monochrome, UsesTheMonochromeCursorShapes) {
    EditorHarness h;
    h.console.set_colour_adapter(false);
    ASSERT_TRUE(init_screen(*h.ed));
    EXPECT_EQ(h.ed->screen.normal_shape, (platform::CursorShape{11, 12}));
    EXPECT_EQ(h.ed->screen.insert_shape, (platform::CursorShape{4, 9}));
    EXPECT_EQ(h.ed->screen.literal_shape, (platform::CursorShape{0, 6}));
}

}  // namespace
}  // namespace kalmir
