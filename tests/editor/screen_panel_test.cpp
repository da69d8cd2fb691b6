// Panels, menu boxes, saved regions and the crosshairs.
#include "editor/screen/screen_panel.h"

#include <gtest/gtest.h>

#include "tests/support/screen_fixture.h"

namespace kalmir {
namespace {

using testing::ScreenFixture;

// Uses ScreenFixture unchanged.
class Panels : public ScreenFixture {};

TEST_F(Panels, EntriesAreDrawnInTheirCodesAndTheListEndsAtAZero) {
    open({"x"});
    // Each entry is column, row, code, text and an optional blink flag, so the first entry lands
    // at row 3, column 10. Against the base 0x60: bright sets the intensity bit (0x68), reversed
    // swaps the nibbles (0x06), and plain with blink adds bit 7 (0xE0).
    auto panel = PanelBuilder()
                     .add(10, 3, AttrCode::bright, "TITLE")
                     .add(12, 5, AttrCode::reversed, "Entry")
                     .add(12, 6, AttrCode::plain, "Blink", true)
                     .bytes();
    // The returned count covers the three entries and their zero terminator but not the extra
    // byte, hence size - 1.
    panel.push_back(0xEA);  // whatever follows the list is not read
    const std::size_t used = draw_panel(ed(), panel, 0x60);
    EXPECT_EQ(used, panel.size() - 1);
    EXPECT_EQ(chars(3, 10, 5), "TITLE");
    EXPECT_EQ(attr(3, 10), 0x68);
    EXPECT_EQ(chars(5, 12, 5), "Entry");
    EXPECT_EQ(attr(5, 12), 0x06);
    EXPECT_EQ(attr(6, 12), 0xE0);
}

TEST_F(Panels, DamagedPanelEndsWithoutReadingPastItsBytes) {
    open({"x"});
    // The entry has column 10, row 3 and code 0, followed by text with neither NUL nor end byte.
    // The text is still drawn, and the whole vector counts as used.
    const std::vector<std::uint8_t> panel{10, 3, 0, 'a', 'b'};  // no NUL, no end
    EXPECT_EQ(draw_panel(ed(), panel, 0x60), panel.size());
    EXPECT_EQ(chars(3, 10, 2), "ab");
    // An entry cut after its position also reports every byte as used.
    const std::vector<std::uint8_t> cut{10, 3};
    EXPECT_EQ(draw_panel(ed(), cut, 0x60), cut.size());
}

TEST_F(Panels, MenusGoLeftWhenTheCursorIsRightOfTheMiddle) {
    open({"x"});
    // With a menu 28 wide, the cursor at column 39 puts the menu at column 50, and from column 40
    // on it goes to column 2. The row is 2 either way.
    file().cursor_col = ScreenColumn{39};
    EXPECT_EQ(menu_origin(ed(), 28), (ScreenPos{2, 50}));
    file().cursor_col = ScreenColumn{40};
    EXPECT_EQ(menu_origin(ed(), 28), (ScreenPos{2, 2}));
}

TEST_F(Panels, BoxTextShowsNulsAsBlanks) {
    open({"x"});
    // The length constructor keeps the embedded NUL, which a plain literal would end the string
    // at.
    const std::string grid = std::string("ab\0d", 4) + "efgh";
    // The grid is read as 2 rows of 4 bytes each, drawn from row 4, column 30, with attribute 0x60
    // on every cell.
    draw_box_text(ed(), {4, 30}, 4, 2,
                  std::span(reinterpret_cast<const std::uint8_t*>(grid.data()), grid.size()), 0x60);
    EXPECT_EQ(chars(4, 30, 4), "ab d");
    EXPECT_EQ(chars(5, 30, 4), "efgh");
    EXPECT_EQ(attr(5, 33), 0x60);
}

TEST_F(Panels, ShippedPrinterCodeMenuShowsItsDescriptions) {
    open({"x"});
    const auto& d = ed().defaults;
    // Uses the menu text, width, height and menu attribute from the editor's defaults. The two
    // descriptions checked sit on the menu's sixth row, at offsets 3 and 21.
    draw_box_text(ed(), {4, 36}, d.prc_menu_width(), d.prc_menu_height(),
                  d.field(dflt::prc_menu_text), ed().screen.menu_attr);
    EXPECT_EQ(chars(4 + 5, 36 + 3, 12), "Emphasize On");
    EXPECT_EQ(chars(4 + 5, 36 + 21, 12), "Emphasiz Off");
}

TEST_F(Panels, RestoringARegionBringsBackCharactersAndAttributes) {
    for (DisplayMode mode : {DisplayMode::direct, DisplayMode::ansi}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // The file list is cleared so that each mode opens its document afresh.
        h.ed->files.files.clear();
        open({"first", "second"}, "A.TXT", mode);
        const platform::CellScreen before = h.screen();
        const SavedRegion saved = save_region(ed(), 1, 1, 5, 30);
        // Thirty M bytes in a 10 by 3 box overwrite cells inside the saved area before it is
        // restored.
        draw_box_text(ed(), {2, 3}, 10, 3, std::vector<std::uint8_t>(30, 'M'), 0x60);
        restore_region(ed(), saved);
        EXPECT_EQ(h.screen().text(), before.text());
        EXPECT_EQ(attr(2, 3), before.at(2, 3).attr);
    }
}

TEST_F(Panels, CrosshairsReverseTheCursorRowAndColumnAndRestoreThem) {
    open({"x"});
    // The refresh puts the cursor on column 10 of screen row 2 before the screen is copied.
    file().cursor_col = ScreenColumn{10};
    refresh_screen(ed());
    const platform::CellScreen before = h.screen();
    // Reversal covers row 2 across columns 1..78 and column 10 from row 1 to row 23. The ruler
    // cell on row 24 and cells off both lines are untouched.
    reverse_crosshairs(ed());
    EXPECT_EQ(attr(2, 1), 0x71);
    EXPECT_EQ(attr(2, 78), 0x71);
    EXPECT_EQ(attr(2, 10), 0x71);  // the crossing is reversed once
    EXPECT_EQ(attr(1, 10), 0x71);
    EXPECT_EQ(attr(23, 10), 0x71);
    EXPECT_EQ(attr(24, 10), before.at(24, 10).attr);
    EXPECT_EQ(attr(5, 11), 0x17);
    // A second call undoes the first, so the whole screen must match the copy taken before.
    reverse_crosshairs(ed());
    EXPECT_EQ(h.screen(), before);
}

TEST_F(Panels, NoCrosshairsInAnsiMode) {
    open({"x"}, "A.TXT", DisplayMode::ansi);
    const platform::CellScreen before = h.screen();
    reverse_crosshairs(ed());
    EXPECT_EQ(h.screen(), before);
}

}  // namespace
}  // namespace kalmir
