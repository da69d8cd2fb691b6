#pragma once
// The screen's output back ends. Direct mode stores characters and attributes in the cell
// screen (the video memory); BIOS mode does the same one character at a time with the
// cursor set for each, as the BIOS write call needs; ANSI mode sends cursor positions,
// colours and characters through the DOS standard output for ANSI.SYS to show. Everything
// above this layer draws through these calls only.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ansi_output.h"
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

// The ANSI.SYS sequences the ANSI mode sends are shared with the label program.
using platform::ansi_attribute_sequence;
using platform::ansi_cursor_sequence;
using platform::ansi_safe_char;

}  // namespace kalmir
