/*
 * Lays out a list of names in a centred grid and lets the user move a highlight over it, or over a
 * vertical menu, until Enter, F10 or Esc. list_grid_layout works out the column count, cell width
 * and screen origin, and list_grid_move turns an arrow key into the new index on that grid.
 * pick_from_list draws the box and every cell once, then redraws only the old and new selected
 * cells on each move. pick_from_menu does the same for one column of lines.
 */
#include "labels/pickers.h"

#include <algorithm>

#include "labels/screen.h"

namespace marquet {
namespace {

// Ceiling division, so a part-filled last row still counts: 7 items in 3 columns give 3 rows. The
// columns must be above 0.
int rows_for(int count, int columns) {
    return (count + columns - 1) / columns;
}

// Cuts or pads the item to exactly width characters, so the reversed highlight covers the whole
// cell and a normal redraw erases all of it.
std::string cell_text(std::string_view item, int width) {
    std::string text(item.substr(0, static_cast<std::size_t>(width)));
    text.resize(static_cast<std::size_t>(width), ' ');
    return text;
}

}  // namespace

ListGrid list_grid_layout(int count, int display_width, int max_columns) {
    ListGrid grid;
    // One blank column on each side of the text; a width below 1 counts as 1. col_of adds 1 to
    // skip the leading blank.
    grid.cell = std::max(display_width, 1) + 2;
    // No more columns than fit in 76 screen columns, and at least one: width 12 gives a cell of
    // 14, so at most 76/14 = 5 columns.
    int columns = std::clamp(max_columns, 1, std::max(76 / grid.cell, 1));
    // An empty list is laid out as one item, so the grid always has a row.
    count = std::max(count, 1);
    // Drops columns while one fewer would still be no fewer than its rows. With 10 items and 5
    // columns: 4 >= 3 rows, so 4; then 3 < 4 rows, so it stops at 4 columns and 3 rows.
    while (columns > 1 && columns - 1 >= rows_for(count, columns - 1))
        --columns;
    grid.columns = columns;
    grid.rows = rows_for(count, columns);
    // Centres the grid in 76 columns, one column in: 4 cells of 14 give (76-56)/2+1 = 11. The rows
    // are centred in 25 screen rows.
    grid.left = (76 - columns * grid.cell) / 2 + 1;
    grid.top = (25 - grid.rows) / 2;
    return grid;
}

int list_grid_move(const ListGrid& grid, int count, int index, KeyCode code) {
    // With no items there is nothing to move through, so the index comes back unchanged.
    if (count <= 0) return index;
    int cols = grid.columns;
    switch (code) {
        case key::right:
            return (index + 1) % count;
        case key::left:
            return (index + count - 1) % count;
        case key::down:
            // Past the last item Down returns to the top of the same column: with 10 items in 4
            // columns, index 9 gives 13, which is past the end, so 9 % 4 = 1.
            return index + cols < count ? index + cols : index % cols;
        case key::up: {
            // At the top row, Up walks down the column to its last filled cell: index 1 with 4
            // columns and 10 items goes 1, 5, 9, and stops because 13 is past the end.
            if (index - cols >= 0) return index - cols;
            int bottom = index % cols;
            while (bottom + cols < count)
                bottom += cols;
            return bottom;
        }
        default:
            return index;
    }
}

int pick_from_list(Ui& ui, std::span<const std::string> items, int display_width,
                   std::string_view current, int max_columns, Attr attr) {
    int count = static_cast<int>(items.size());
    if (count == 0) return -1;
    ListGrid grid = list_grid_layout(count, display_width, max_columns);
    // The box lies one row and one column outside the grid on every side.
    ui.screen.draw_box(grid.top - 1, grid.left - 1, grid.top + grid.rows,
                       grid.left + grid.columns * grid.cell, single_box, attr);
    for (int i = 0; i < count; ++i) {
        ui.screen.put_text(cell_text(items[static_cast<std::size_t>(i)], display_width),
                           grid.row_of(i), grid.col_of(i), attr);
    }
    auto found = std::find(items.begin(), items.end(), current);
    // When current is not in the list, the first item is selected.
    int selected = found == items.end() ? 0 : static_cast<int>(found - items.begin());
    for (;;) {
        const std::string& item = items[static_cast<std::size_t>(selected)];
        ui.screen.put_text(cell_text(item, display_width), grid.row_of(selected),
                           grid.col_of(selected), reverse_of(attr));
        KeyCode code = ui.keys.wait();
        if (code == key::enter || code == key::f10) return selected;
        if (code == key::esc) return -1;
        int next = list_grid_move(grid, count, selected, code);
        // Only keys that are not arrows beep; an arrow that stays on the same item, as in a
        // one-item grid, just redraws it.
        if (next == selected && code != key::right && code != key::left && code != key::up &&
            code != key::down) {
            ui.screen.beep();
            continue;
        }
        // The old cell gets its normal look back before the index moves; the new one is reversed
        // at the top of the loop.
        ui.screen.put_text(cell_text(item, display_width), grid.row_of(selected),
                           grid.col_of(selected), attr);
        selected = next;
    }
}

int pick_from_menu(Ui& ui, int row, int col, int current, std::span<const std::string_view> items,
                   Attr attr) {
    int count = static_cast<int>(items.size());
    if (count == 0) return -1;
    // An out-of-range current is clamped: -1 selects the first line and a number past the end
    // selects the last.
    int selected = std::clamp(current, 0, count - 1);
    for (int i = 0; i < count; ++i)
        ui.screen.put_text(items[static_cast<std::size_t>(i)], row + i, col, attr);
    for (;;) {
        ui.screen.put_text(items[static_cast<std::size_t>(selected)], row + selected, col,
                           reverse_of(attr));
        KeyCode code = ui.keys.wait();
        if (code == key::enter || code == key::f10) return selected;
        if (code == key::esc) return -1;
        if (code != key::up && code != key::down) {
            ui.screen.beep();
            continue;
        }
        ui.screen.put_text(items[static_cast<std::size_t>(selected)], row + selected, col, attr);
        // Adding count-1 modulo count steps back one without a negative remainder: from 0 with 4
        // lines it gives 3.
        selected = (selected + (code == key::down ? 1 : count - 1)) % count;
    }
}

}  // namespace marquet
