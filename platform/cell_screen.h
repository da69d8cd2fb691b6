#pragma once
// The 80 x 25 text screen both programs draw on: a character and an attribute per cell,
// as in the video memory of a PC, plus the cursor. Back ends show it; tests read it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

inline constexpr int screen_rows = 25;
inline constexpr int screen_cols = 80;

struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// Start and end scan line, as set through the BIOS; bit 5 of the start hides the cursor.
struct CursorShape {
    std::uint8_t start = 6;
    std::uint8_t end = 7;
    bool hidden() const { return start & 0x20; }
    friend bool operator==(const CursorShape&, const CursorShape&) = default;
};

class CellScreen {
  public:
    CellScreen() { clear(0x07); }

    // The cell at a position on the screen (the caller keeps to the screen).
    Cell& at(int row, int col) { return cells_[index(row, col)]; }
    const Cell& at(int row, int col) const { return cells_[index(row, col)]; }

    // Positions outside the screen are ignored, so a caller cannot corrupt memory.
    void put(int row, int col, std::uint8_t ch, std::uint8_t attr);
    void fill(int row, int col, int count, std::uint8_t ch, std::uint8_t attr);
    void put_text(int row, int col, std::string_view text, std::uint8_t attr);
    void set_attr(int row, int col, std::uint8_t attr);
    void clear(std::uint8_t attr) { fill_rect(0, 0, screen_rows - 1, screen_cols - 1, attr); }
    // BIOS scroll semantics: the rectangle moves up (down) by lines, blank rows enter in
    // attr; lines 0 (or more than the height) blanks the whole rectangle.
    void scroll_up(int top, int left, int bottom, int right, int lines, std::uint8_t attr) {
        if (lines > 0)
            scroll(top, left, bottom, right, lines, attr);
        else
            fill_rect(top, left, bottom, right, attr);
    }
    void scroll_down(int top, int left, int bottom, int right, int lines, std::uint8_t attr) {
        if (lines > 0)
            scroll(top, left, bottom, right, -lines, attr);
        else
            fill_rect(top, left, bottom, right, attr);
    }
    void fill_rect(int top, int left, int bottom, int right, std::uint8_t attr);

    int cursor_row = 0;
    int cursor_col = 0;
    CursorShape cursor_shape{};

    // One row as UTF-8 text (code page 437 shown as Unicode), for tests and the terminal.
    std::string row_text(int row) const;
    std::string text() const;  // all rows, each followed by "\n"

    friend bool operator==(const CellScreen&, const CellScreen&) = default;

  private:
    static std::size_t index(int row, int col) {
        return static_cast<std::size_t>(row) * screen_cols + static_cast<std::size_t>(col);
    }
    void scroll(int top, int left, int bottom, int right, int lines, std::uint8_t attr);
    std::array<Cell, screen_rows * screen_cols> cells_{};
};

}  // namespace platform
