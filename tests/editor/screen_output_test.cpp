// The editor's screen in its display modes: the cursor shapes of the adapter, the ANSI.SYS
// check at start, the attribute found on the screen. The display itself is tested in
// tests/platform/dos_display_test.cpp.
#include <gtest/gtest.h>

#include "app/command_table.h"
#include "editor/core/startup.h"
#include "editor/screen/screen.h"
#include "tests/support/editor_harness.h"

namespace kalmir {
namespace {

using testing::EditorHarness;

// Runs each test once per display mode. The fixture sets up the screen in that mode, enters full
// screen and marks the screen active, so cursor calls reach the virtual console.
class DisplayModes : public ::testing::TestWithParam<DisplayMode> {
  protected:
    // The mode is set first so that init_screen prepares the screen for it. A failed init ends the
    // test before anything else runs.
    void SetUp() override {
        h.ed->defaults.set_display_mode(GetParam());
        ASSERT_TRUE(init_screen(*h.ed));
        h.console.enter_full_screen();
        h.ed->screen.active = true;
    }
    EditorHarness h;
};

// Switching to the insert cursor changes the shape to {3, 7} in the direct and BIOS modes. In ANSI
// mode the shape stays as it was.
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

// With /ansi and no ANSI.SYS reported, run_kalmir returns 1 and never enters full screen. Its
// stdout ends with the boxed notice, and no loading text appears.
TEST(AnsiMode, MissingDriverPrintsTheBoxAndEndsTheProgram) {
    EditorHarness h;
    h.console.set_ansi_sys_installed(false);
    const std::vector<std::string> args{"/ansi"};
    const kalmir::CommandTable commands = build_command_table();
    EXPECT_EQ(run_kalmir(args, h.sys, commands), 1) << "no editing: a failed start";
    EXPECT_FALSE(h.console.full_screen());
    const std::string& out = h.console.stdout_bytes();
    // The border uses 31 fill bytes, the width of the text line: 3 blanks, 25 characters and 3
    // blanks.
    const std::string box = "\r\n\r\n\xDA" + std::string(31, '\xC4') +
                            "\xBF\r\n\xB3   ANSI.SYS is not INSTALLED   \xB3\r\n\xC0" +
                            std::string(31, '\xC4') + "\xD9\r\n";
    // Asserting the length first keeps substr from being given a start past the end of the output.
    ASSERT_GE(out.size(), box.size());
    EXPECT_EQ(out.substr(out.size() - box.size()), box);
    EXPECT_EQ(out.find("Reading File"), std::string::npos);  // ends before any loading
}

TEST(DirectMode, KeepsTheAttributeFoundOnTheScreen) {
    EditorHarness h;
    // The attribute is placed in the top-left cell before init_screen, and the default mode takes
    // it over as caller_attr.
    h.console.screen().at(0, 0).attr = 0x1E;
    ASSERT_TRUE(init_screen(*h.ed));
    EXPECT_EQ(h.ed->screen.caller_attr, 0x1E);
}

TEST(Monochrome, UsesTheMonochromeCursorShapes) {
    EditorHarness h;
    // Without a colour adapter, all three cursor shapes take their monochrome values.
    h.console.set_colour_adapter(false);
    ASSERT_TRUE(init_screen(*h.ed));
    EXPECT_EQ(h.ed->screen.normal_shape, (platform::CursorShape{11, 12}));
    EXPECT_EQ(h.ed->screen.insert_shape, (platform::CursorShape{4, 9}));
    EXPECT_EQ(h.ed->screen.literal_shape, (platform::CursorShape{0, 6}));
}

}  // namespace
}  // namespace kalmir
