#pragma once
// ScreenState: what the screen module keeps between calls: the attributes chosen at start, the
// cursor shapes of the adapter, where the cursor belongs, the message counter, the full-redraw flag
// and the caches that let the per-turn refresh redraw only what changed (the "Row" field, the ruler
// cell under the cursor).
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "editor/text/columns.h"
#include "platform/cell_screen.h"
#include "platform/display_mode.h"

namespace kalmir {

using platform::DisplayMode;

struct ScreenState {
    bool colour = true;  // colour adapter (0xB800) rather than monochrome (0xB000)
    // Editing screen drawn: from then on messages go to the message line, not to the DOS
    // standard output.
    bool active = false;

    // Attributes (low bytes of the defaults record's fields).
    std::uint8_t text_attr = 0x17;
    std::uint8_t menu_attr = 0x60;
    std::uint8_t field_attr = 0x47;
    std::uint8_t border_attr = 0x09;
    std::uint8_t caller_attr = 0x07;  // the attribute found on the screen at start
    // Display attribute of printer-marker codes 1..12 (index code - 1).
    std::array<std::uint8_t, 12> code_attributes{};

    // Cursor shapes of the adapter (start and end scan lines).
    platform::CursorShape normal_shape{6, 7};
    platform::CursorShape insert_shape{3, 7};
    platform::CursorShape literal_shape{0, 4};
    platform::CursorShape shape{6, 7};  // the shape last chosen (shown unless hidden)
    bool cursor_hidden = false;
    // Where the cursor belongs (row and column from 0); present_screen puts it there.
    int cursor_row = 24;
    ScreenColumn cursor_col{0};

    int message_counter = 0;
    std::string message_text;          // what the message line shows
    std::uint8_t message_attr = 0x17;  // and in which attribute
    std::string command_text;          // what the command-line area shows
    bool full_redraw = false;
    bool banner_showing = false;  // the start-up banner stands on the first text row
    int row_shown = -1;           // the line number the "Row" field shows (-1: not drawn)
    std::optional<ScreenColumn> ruler_marked_col;  // the ruler cell shown reversed
    int ruler_hscroll = -1;                        // the horizontal scroll the ruler was drawn for
    bool ruler_with_stops = true;                  // false while TAB mode shows the bare scale
    bool crosshairs_shown = false;
};

}  // namespace kalmir
