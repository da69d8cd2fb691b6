#pragma once
// Chart panels: a framed grid of characters over the text window with a cursor the arrow keys
// move, from which the user picks one with F10 (Esc leaves). The fill-character chart of all
// 256 codes (Alt G), the line chart of line drawing, and the box definition panel (Alt #),
// which shows the line chart beside a picture of the box and takes Alt with a number-pad
// digit to place the character under the chart cursor.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "editor/blocks/box_definition.h"
#include "editor/screen/screen_panel.h"
#include "platform/key_event.h"

namespace kalmir {

struct Editor;

// Rows of characters, each row as long as it needs: codes holds them row after row, and
// row r begins at codes[row_starts[r]].
struct Chart {
    std::span<const std::uint8_t> codes;  // what each place picks
    std::string shown;                    // what each place shows (same length)
    std::vector<std::size_t> row_starts;  // ascending, from 0
    ScreenPos first;  // screen place of the first character; the characters stand two apart

    // Rows of `columns` places each.
    static Chart grid(std::span<const std::uint8_t> codes, std::string shown, int columns);
    // Rows of the given lengths.
    static Chart rows_of(std::span<const std::uint8_t> codes, std::string shown,
                         std::span<const int> lengths);

    int rows() const { return static_cast<int>(row_starts.size()); }
    int row_of(std::size_t i) const;
    int row_length(int r) const;
    int widest() const;
};

// Where the chart cursor goes for a key; nullopt when the key does not move it.
std::optional<std::size_t> chart_move(const Chart& chart, std::size_t at, platform::KeyCode key);

// Draws the chart with the cursor on place `at`, waits for keys and moves the cursor until F10
// (the place under the cursor) or Esc (nothing). Any other key goes to `other_key` with the
// place under the cursor; it returns true to end the chart with nothing chosen.
std::optional<std::size_t> run_chart(
    Editor& ed, const Chart& chart, std::size_t at = 0,
    const std::function<bool(platform::KeyCode, std::size_t)>& other_key = {});

// The chart of all 256 codes, 8 rows of 32, with its prompt; F10 gives the new fill
// character (the codes shown as blanks give a blank), Esc nothing.
std::optional<std::uint8_t> choose_fill_character(Editor& ed);
// The line chart with its prompt; F10 gives the character under the cursor, Esc nothing.
std::optional<std::uint8_t> choose_line_character(Editor& ed);

// The number-pad digit of Alt with a number-pad key (also Alt with a top-row digit, which a
// terminal delivers more readily); nullopt for other keys.
std::optional<int> alt_pad_digit(platform::KeyCode key);

// The box definition panel: the picture of the box follows each Alt digit; F10 and Esc both
// leave, the definition keeping the changes made. Returns the definition as left.
BoxDefinition edit_box_definition(Editor& ed, BoxDefinition box);

}  // namespace kalmir
