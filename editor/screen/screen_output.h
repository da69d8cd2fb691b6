#pragma once
// The editor's drawing calls, through the display of its display mode
// (platform/dos_display.h): everything above this layer draws through these calls only.
#include <cstdint>
#include <string_view>

#include "platform/cell_screen.h"

namespace kalmir {

struct Editor;

// Writes bytes at (row, col), cut at the right edge of the screen.
void put_text(Editor& ed, int row, int col, std::string_view bytes, std::uint8_t attr);
// Writes one character count times.
void put_chars(Editor& ed, int row, int col, std::uint8_t ch, int count, std::uint8_t attr);
// Blanks the whole screen in attr.
void clear_screen(Editor& ed, std::uint8_t attr);
// Blanks rows 1..21, columns 1..78.
void clear_text_window(Editor& ed, std::uint8_t attr);
// Scrolls rows 1..21, columns 1..78 one row up (+1) or down (-1), the new row blank in
// attr. Returns false in ANSI mode, which cannot scroll a part of the screen: the caller
// redraws the rows instead.
bool scroll_text_window(Editor& ed, int direction, std::uint8_t attr);
// Reverses the attribute of one cell in place (direct and BIOS modes only).
void reverse_cell(Editor& ed, int row, int col);
// Sets the hardware cursor position now.
void move_cursor(Editor& ed, int row, int col);
// Sets the cursor shape (ignored in ANSI mode).
void set_cursor_shape(Editor& ed, platform::CursorShape shape);

}  // namespace kalmir
