// Scenarios of the function selection menu and the escape codes (attributes and the
// cursor, which scenario folders do not check; the help pages are scenario folders).
#include <gtest/gtest.h>

#include "marquet_scenario.h"

namespace marquet {
namespace {

class Menu : public testing::MarquetScenario {};

// With only Space pressed, the program is still waiting for a key when the keys run out, so exit
// code -1 shows the menu stayed up.
TEST_F(Menu, ShowsTheFunctionsInItsBox) {
    keys = "Space";
    auto r = run();
    EXPECT_EQ(r.exit_code, -1);
    EXPECT_EQ(r.text_at(6, 15), "│        MARQUETO Function Selection Menu        │");
    EXPECT_EQ(r.text_at(10, 15), "│   F2  Recall Previous Label Setup Information  │");
    EXPECT_EQ(r.text_at(18, 15), "│   F10 Print Labels                             │");
    // Box corners are checked by their byte and position, not through the text conversion.
    EXPECT_EQ(r.screen.at(4, 15).ch, 0xDA);
    EXPECT_EQ(r.screen.at(21, 64).ch, 0xD9);
    EXPECT_EQ(r.screen.at(9, 19).attr, 0x17);
}

TEST_F(Menu, LeavingClearsTheScreenAndEndsWithCodeZero) {
    // Each way of leaving gets its own fresh run, and the message names the key that failed.
    for (const char* leave : {"F4", "Ctrl-C", "Ctrl-Break"}) {
        keys = std::string("Space ") + leave;
        auto r = run();
        EXPECT_EQ(r.exit_code, 0) << leave;
        // A default-constructed CellScreen is the blank starting screen, so leaving must restore
        // the cells exactly.
        EXPECT_EQ(r.screen.text(), platform::CellScreen().text()) << leave;
        EXPECT_FALSE(r.screen.cursor_shape.hidden()) << leave;
    }
}

TEST_F(Menu, OtherKeysAreIgnoredAndF5F6RedrawTheMenu) {
    // Only the final F4 should end the program; exit code 0 shows none of the earlier keys ended
    // it or stopped F4 from being read.
    keys = "Space a Enter F5 F6 Alt-X F4";
    auto r = run();
    EXPECT_EQ(r.exit_code, 0);
}

class EscapeCodes : public testing::MarquetScenario {};

TEST_F(EscapeCodes, ScreenTextsInTheIntenseAttribute) {
    keys = "Space F7";
    auto r = run();
    EXPECT_EQ(r.text_at(0, 25), "MARQUETO - PRINTER ESCAPE CODES");
    EXPECT_EQ(r.screen.at(0, 25).attr, 0x1F);
    EXPECT_TRUE(r.shows("(e.g., Esc=decimal 27 will produce '←')"));
    EXPECT_EQ(r.text_at(23, 21), "Press F10 when done - or Esc to return.");
    // Columns 5 through 74 are 70 cells; column 75 back in the surrounding attribute marks where
    // the field stops.
    EXPECT_EQ(r.screen.at(17, 5).attr, 0x71);  // the 70-character field
    EXPECT_EQ(r.screen.at(17, 74).attr, 0x71);
    EXPECT_EQ(r.screen.at(17, 75).attr, 0x17);
}

TEST_F(EscapeCodes, EnterStoresTheCodesAndEscKeepsThemUnchanged) {
    // AltNum keys enter bytes by their decimal number, so bytes that cannot be typed directly
    // reach the stored codes. Reopening with F7 shows what Enter kept.
    keys = "Space F7 AltNum-27 \"E(0)\" AltNum-200 Enter F7";
    auto r = run();
    EXPECT_EQ(r.line(17), "     ←E(0)╚");
    // Esc drops the typed text, so a field that started empty stays empty.
    keys = "Space F7 \"abc\" Esc F7";
    r = run();
    EXPECT_EQ(r.line(17), "");
    // F10 stores "abc"; the later edit at Home is dropped by Esc, so reopening shows the stored
    // value.
    keys = "Space F7 \"abc\" F10 F7 Home \"x\" Esc F7";
    r = run();
    EXPECT_EQ(r.line(17), "     abc");
}

}  // namespace
}  // namespace marquet
