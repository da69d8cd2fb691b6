/*
 * Tests the grid that lays a list of names out on screen, cursor movement within it, and the two
 * pickers built on it. list_grid_layout picks columns and rows for a count of items of a given
 * width and places the grid. list_grid_move maps a key to the next index with wrap-around.
 * pick_from_list and pick_from_menu read keys from the UiTest console and return the chosen index,
 * or -1.
 */
#include "labels/pickers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui_fixture.h"

namespace marquet {
namespace {

struct GridCase {
    int count, width, max_columns;
    int columns, rows, left, top;
};

TEST(ListGrid, AsNearSquareAsTheColumnsAllow) {
    // All expected numbers fit these rules: columns is the square root rounded up, capped by
    // max_columns and by what fits in 80 columns; rows is count over columns, rounded up; left is
    // (80 − columns × cell − 2) / 2; top is (25 − rows) / 2. Example: 10 items give 4 columns, 3
    // rows, left (80 − 40 − 2) / 2 = 19 and top (25 − 3) / 2 = 11.
    const GridCase cases[] = {
        {147, 8, 7, 7, 21, 4, 2},  // a full list of setup files
        {10, 8, 7, 4, 3, 19, 11}, {1, 8, 7, 1, 1, 34, 12},
        {9, 8, 7, 3, 3, 24, 11},  {30, 12, 5, 5, 6, 4, 9},     // max columns bind before the square
        {5, 8, 2, 2, 3, 29, 11},  {200, 8, 50, 7, 29, 4, -2},  // more than fits: the widest grid
                                                               // the screen holds
    };
    for (const auto& c : cases) {
        ListGrid g = list_grid_layout(c.count, c.width, c.max_columns);
        EXPECT_EQ(g.columns, c.columns) << c.count;
        EXPECT_EQ(g.rows, c.rows) << c.count;
        // In every case the cell is the item width plus 2.
        EXPECT_EQ(g.cell, c.width + 2);
        EXPECT_EQ(g.left, c.left) << c.count;
        EXPECT_EQ(g.top, c.top) << c.count;
    }
}

TEST(ListGrid, MovesWrapAroundItemsAndColumns) {
    // 10 items in 4 columns:  0 1 2 3 / 4 5 6 7 / 8 9
    ListGrid g = list_grid_layout(10, 8, 7);
    ASSERT_EQ(g.columns, 4);
    // Right from the last item wraps to the first, and left from the first wraps to the last.
    EXPECT_EQ(list_grid_move(g, 10, 9, key::right), 0);
    EXPECT_EQ(list_grid_move(g, 10, 0, key::left), 9);
    EXPECT_EQ(list_grid_move(g, 10, 1, key::down), 5);
    EXPECT_EQ(list_grid_move(g, 10, 9, key::down), 1);  // bottom of its column: back to the top
    EXPECT_EQ(list_grid_move(g, 10, 6, key::down), 2);  // column 2 has no third row
    // Up from the top of column 1 goes to its bottom item, 9.
    EXPECT_EQ(list_grid_move(g, 10, 1, key::up), 9);
    EXPECT_EQ(list_grid_move(g, 10, 3, key::up), 7);
    // Home is not a move key here, so the index stays the same.
    EXPECT_EQ(list_grid_move(g, 10, 3, key::home), 3);
}

class PickerTest : public testing::UiTest {
  protected:
    std::vector<std::string> names{"ALPHA", "BETA", "GAMMA", "DELTA", "EPSILON",
                                   "ZETA",  "ETA",  "THETA", "IOTA",  "KAPPA"};
};

TEST_F(PickerTest, StartsOnTheCurrentNameAndChoosesWithEnter) {
    press({key::down, key::right, key::enter});
    // The picker starts on GAMMA (2); Down gives 6 and Right gives 7, THETA, which Enter chooses.
    EXPECT_EQ(pick_from_list(ui, names, 8, "GAMMA", 7, 0x17), 7);
    ListGrid g = list_grid_layout(10, 8, 7);
    EXPECT_EQ(text_at(g.row_of(7), g.col_of(7), 8), "THETA");
    EXPECT_EQ(cell(g.row_of(7), g.col_of(7)).attr, 0x71);  // the selected item is reversed
    EXPECT_EQ(cell(g.row_of(2), g.col_of(2)).attr, 0x17);
    EXPECT_EQ(cell(g.top - 1, g.left - 1).ch, 0xDA);  // inside a single-line box
}

TEST_F(PickerTest, EscGivesMinusOneAndOtherKeysTheBell) {
    // F3 is not a picker key, so it beeps once and the picker goes on reading until Esc.
    press({key::f3, key::esc});
    EXPECT_EQ(pick_from_list(ui, names, 8, "nothing", 7, 0x17), -1);
    EXPECT_EQ(console.beeps(), 1);
    // An empty list gives -1 even with no keys left queued.
    EXPECT_EQ(pick_from_list(ui, std::vector<std::string>{}, 8, "", 7, 0x17), -1);
}

TEST_F(PickerTest, MenuWrapsAndF10Chooses) {
    const std::string_view items[] = {" one ", " two ", " three "};
    // The menu starts on item 0; Up wraps to 2, Up again goes to 1, and F10 chooses it.
    press({key::up, key::up, key::f10});
    EXPECT_EQ(pick_from_menu(ui, 10, 27, 0, items, 0x17), 1);
    // Item i is drawn on row 10 + i, so the chosen item 1 is reversed on row 11.
    EXPECT_EQ(cell(11, 27).attr, 0x71);
    EXPECT_EQ(text_at(12, 27, 7), " three");
    // Starting on the last item, Down wraps to 0 before Esc cancels.
    press({key::down, key::esc});
    EXPECT_EQ(pick_from_menu(ui, 10, 27, 2, items, 0x17), -1);
}

}  // namespace
}  // namespace marquet
