/*
 * A thin drawing layer in which each call passes straight to ed.display. The text-window calls fix
 * the rectangle to rows first_text..last_text and columns 1..window_columns, so callers give only
 * an attribute or a direction. scroll_text_window hands back the display's answer, which tells the
 * caller whether it must redraw the rows itself. reverse_cell reads the cell's current attribute
 * back from the display and writes the reverse of it, so two calls on the same cell restore it.
 */
#include "editor/screen/screen_output.h"

#include "editor/screen/screen.h"
#include "editor/screen/screen_attributes.h"
#include "editor/state/editor.h"

namespace kalmir {

void put_text(Editor& ed, int row, int col, std::string_view bytes, std::uint8_t attr) {
    ed.display.put_text(row, col, bytes, attr);
}

void put_chars(Editor& ed, int row, int col, std::uint8_t ch, int count, std::uint8_t attr) {
    ed.display.put_chars(row, col, ch, count, attr);
}

void clear_screen(Editor& ed, std::uint8_t attr) {
    ed.display.clear_screen(attr);
}

void clear_text_window(Editor& ed, std::uint8_t attr) {
    ed.display.clear_area(screen_row::first_text, 1, screen_row::last_text, window_columns, attr);
}

bool scroll_text_window(Editor& ed, int direction, std::uint8_t attr) {
    return ed.display.scroll(screen_row::first_text, 1, screen_row::last_text, window_columns,
                             direction, attr);
}

void reverse_cell(Editor& ed, int row, int col) {
    ed.display.set_attribute(row, col, reverse_attribute(ed.display.cell(row, col).attr));
}

void move_cursor(Editor& ed, int row, int col) {
    ed.display.move_cursor(row, col);
}

void set_cursor_shape(Editor& ed, platform::CursorShape shape) {
    ed.display.set_cursor_shape(shape);
}

}  // namespace kalmir
