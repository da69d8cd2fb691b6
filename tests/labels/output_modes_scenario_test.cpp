// The three output modes draw the same screens: direct into the cells, through the BIOS,
// and as ANSI.SYS sequences that the console driver turns into the same cells.
#include <gtest/gtest.h>

#include "marquet_scenario.h"
#include "platform/ansi_output.h"

namespace marquet {
namespace {

class OutputModes : public testing::MarquetScenario {};

TEST_F(OutputModes, EveryModeShowsTheSameCells) {
    const char* journeys[] = {
        "",
        "F1",
        "F1 F10 F10",
        "F7 \"codes\" Left Ins \"X\"",
        "F8 3 Enter",
        R"(F8 3 Enter "10" Enter "9" Enter "30" Enter "28" Enter 2 Enter)",
        R"(F8 1 Enter 1 Enter "9" Enter "12" Enter 2 Enter 6 Enter 1 Enter "12" Enter y "AB" Down)",
        "F3 Enter",
        "F3 Home F6 \"nosuch\" Enter",
        "F9",
    };
    for (const char* journey : journeys) {
        args = {};
        keys = std::string("Space ") + journey;
        auto direct = run();
        args = {"/bios"};
        auto bios = run();
        args = {"/ansi"};
        keys = journey;  // no title screen in ANSI mode
        auto ansi = run();
        for (int r = 0; r < platform::screen_rows; ++r) {
            for (int c = 0; c < platform::screen_cols; ++c) {
                ASSERT_EQ(direct.screen.at(r, c), bios.screen.at(r, c))
                    << journey << " at " << r << "," << c;
                // control characters cannot go through the driver and show as a square
                platform::Cell shown = direct.screen.at(r, c);
                shown.ch = platform::ansi_safe_char(shown.ch);
                ASSERT_EQ(shown, ansi.screen.at(r, c)) << journey << " at " << r << "," << c;
            }
        }
    }
}

}  // namespace
}  // namespace marquet
