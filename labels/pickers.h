#pragma once
// Choosing one item with the arrow keys: from a grid of names (pick_from_list) or from a
// vertical menu (pick_from_menu).
#include <span>
#include <string>
#include <string_view>

#include "labels/attributes.h"
#include "labels/key_codes.h"
#include "labels/ui.h"

namespace marquet {

// Where the list picker puts its items: as near a square as the maximum number of columns
// allows (the fewest columns that are still at least as many as the rows), each cell the
// display width plus 2, centred on the screen inside a single-line box.
struct ListGrid {
    int columns = 1;
    int rows = 0;
    int cell = 0;  // screen columns per item
    int left = 0;  // screen column of the first cell
    int top = 0;   // screen row of the first row of items

    int row_of(int index) const { return top + index / columns; }
    int col_of(int index) const { return left + (index % columns) * cell + 1; }
};

ListGrid list_grid_layout(int count, int display_width, int max_columns);

// The item a key moves to: Right/Left to the next/previous item with wrap-around, Down/Up
// one row within the column, wrapping to its top or bottom. Other keys leave it.
int list_grid_move(const ListGrid& grid, int count, int index, KeyCode code);

// Returns the chosen item's number, or -1 for Esc (and for an empty list). The item equal
// to current is selected first.
int pick_from_list(Ui& ui, std::span<const std::string> items, int display_width,
                   std::string_view current, int max_columns, Attr attr);

// A vertical menu at (row, col): the current line reversed; Up and Down wrap around;
// Enter or F10 chooses; Esc gives -1.
int pick_from_menu(Ui& ui, int row, int col, int current, std::span<const std::string_view> items,
                   Attr attr);

}  // namespace marquet
