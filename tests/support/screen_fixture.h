#pragma once
// A test fixture with the editing screen open on one file, in a display mode of the test's
// choice, built on the one EditorHarness.
#include <gtest/gtest.h>

#include "editor/screen/screen.h"
#include "tests/support/editor_harness.h"

namespace kalmir::testing {

class ScreenFixture : public ::testing::Test {
  protected:
    // Opens the editing screen on a file of these lines, banner already gone.
    void open(const std::vector<std::string>& lines, std::string name = "LETTER.TXT",
              DisplayMode mode = DisplayMode::direct) {
        h.ed->defaults.set_display_mode(mode);
        ASSERT_TRUE(init_screen(*h.ed));
        h.add_file(std::move(name), lines);
        open_edit_screen(*h.ed);
        dismiss_startup_banner(*h.ed);
        refresh_screen(*h.ed);
    }
    Editor& ed() { return *h.ed; }
    FileState& file() { return h.ed->cur(); }
    std::string chars(int row, int col, int n) const { return h.cells(row, col, n); }
    std::uint8_t attr(int row, int col) const { return h.screen().at(row, col).attr; }

    EditorHarness h;
};

}  // namespace kalmir::testing
