#pragma once
// Turns the 80 x 25 cell screen into the bytes a terminal needs to show it: only the cells
// that changed since the last frame, the PC's 16 colours (exact RGB on a truecolor
// terminal, else the 16 ANSI colours), blink, code page 437 as UTF-8, and the cursor with
// its shape. Knows nothing of file descriptors: the terminal console sends what it builds,
// in one write per frame.
#include <cstdint>
#include <string>

#include "platform/cell_screen.h"

namespace platform {

struct RenderOptions {
    bool truecolor = false;
    // Show the blink bit as a bright background, as a PC can be set to do, instead of as
    // blinking text.
    bool blink_as_bright_background = false;
    // The terminal knows DECSCUSR (the Linux console does not).
    bool cursor_shapes = true;
};

class FrameRenderer {
  public:
    explicit FrameRenderer(RenderOptions options = {}) : options_(options) {}

    // The terminal's contents are unknown (start, resize, after a stop): the next frame
    // clears it and draws every cell.
    void invalidate() {
        valid_ = false;
        cursor_style_ = -1;
    }

    // Appends to out what brings the terminal from the last frame to screen. One screen row
    // may be left out (dropped_row, or -1 for none) when the terminal has only 24 rows; the
    // rows below it move up by one.
    void render(const CellScreen& screen, int dropped_row, std::string& out);

    // A clear screen with the message that the window is too small for 80 x 24.
    static void too_small_message(int cols, int rows, std::string& out);

    // The SGR sequence for a PC attribute.
    std::string attribute_sequence(std::uint8_t attr) const;
    // The DECSCUSR number for a cursor shape: 1 block, 3 underline, 5 bar.
    static int cursor_style(const CursorShape& shape);

  private:
    void move_to(int row, int col, std::string& out);

    RenderOptions options_;
    bool valid_ = false;
    CellScreen shown_;
    int shown_dropped_row_ = -1;
    int attr_ = -1;  // the attribute the terminal writes in now; -1 unknown
    int row_ = -1;   // where the terminal's cursor is now; -1 unknown
    int col_ = -1;
    int cursor_row_ = -1;  // the cursor as last shown
    int cursor_col_ = -1;
    bool cursor_visible_ = false;
    int cursor_style_ = -1;
};

// The row to leave out on a 24-row terminal: a blank bottom or top row if there is one,
// else the top border, unless the cursor is on it (then the bottom row).
int row_to_drop(const CellScreen& screen);

}  // namespace platform
