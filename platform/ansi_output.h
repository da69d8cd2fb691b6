#pragma once
// The byte sequences both programs send to the ANSI.SYS driver in their ANSI display mode
// (through platform/dos_display.h).
#include <cstdint>
#include <string>

namespace platform {

// ESC [ rr ; cc H with the row and column plus one, two decimal digits each.
std::string ansi_cursor_sequence(int row, int col);
// ESC [ 0 ; 3f ; 4b [;1] [;5] m for an adapter attribute.
std::string ansi_attribute_sequence(std::uint8_t attr);
// ESC [ 2 J: clear the screen in the colour last selected.
inline constexpr const char* ansi_clear_screen = "\x1b[2J";
// ESC [ K: clear from the cursor to the end of its row in the colour last selected.
inline constexpr const char* ansi_erase_line = "\x1b[K";
// ESC [ 6 n: the device status request; the driver answers with the cursor position.
inline constexpr const char* ansi_status_request = "\x1b[6n";
// The byte written for a screen character: the few that the console driver would act on
// (bell, backspace, tab, line feed, carriage return, escape, and NUL) become a small
// square, so that text shown in ANSI mode can never move the cursor or start a sequence.
std::uint8_t ansi_safe_char(std::uint8_t ch);

}  // namespace platform
