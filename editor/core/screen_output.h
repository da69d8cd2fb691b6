#pragma once
// The screen's output back ends. Direct mode stores characters and attributes in the cell
// screen (the video memory); BIOS mode does the same one character at a time with the
// cursor set for each, as the BIOS write call needs; ANSI mode sends cursor positions,
// colours and characters through the DOS standard output for ANSI.SYS to show. Everything
// above this layer draws through these calls only.
#include <cstdint>
#include <string>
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

// The ANSI.SYS sequences the ANSI mode sends.
// ESC "[rr;ccH" with the 1-based row and column as two digits each.
std::string ansi_cursor_sequence(int row, int col);
// ESC "[0;3f;4b" then ";1" for intensity and ";5" for blink, then "m".
std::string ansi_attribute_sequence(std::uint8_t attr);
// The byte ANSI mode writes for a text byte: DOS would act on BEL, BS, TAB, LF, CR and
// ESC instead of showing them, so those show as a small square.
std::uint8_t ansi_printable(std::uint8_t ch);

}  // namespace kalmir
