#pragma once
// Panels, menu boxes and screen regions. A panel is data: a list of entries, each a
// position (column byte, row byte), an attribute-code byte (the code in bits 0..6, bit 7
// blink) and NUL-terminated text; a 0 byte where the next entry would start ends the list.
// Menu boxes are drawn from a stored width x height character grid (NULs show as blanks).
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "editor/screen/screen_attributes.h"
#include "platform/cell_screen.h"

namespace kalmir {

struct Editor;

struct ScreenPos {
    int row = 0;
    int col = 0;
    friend bool operator==(const ScreenPos&, const ScreenPos&) = default;
};

// Builds the bytes of a panel.
class PanelBuilder {
  public:
    PanelBuilder& add(int col, int row, AttrCode code, std::string_view text, bool blink = false);
    // The entries and the closing 0 byte.
    std::vector<std::uint8_t> bytes() const;

  private:
    std::vector<std::uint8_t> bytes_;
};

// Draws a panel; each entry's attribute is derived from base by its code. Returns the
// number of bytes read, the closing 0 included (panels may be stored back to back).
std::size_t draw_panel(Editor& ed, std::span<const std::uint8_t> panel, std::uint8_t base_attr);

// Where a menu box of the given width goes: row 2, column 2 when the cursor stands at
// column 40 or further right, otherwise column 78 - width.
ScreenPos menu_origin(const Editor& ed, int box_width);
// Draws a width x height grid of characters row by row from origin; NUL shows as a blank.
void draw_box_text(Editor& ed, ScreenPos origin, int width, int height,
                   std::span<const std::uint8_t> text, std::uint8_t attr);

// A saved rectangle of the cell screen (rows and columns inclusive).
struct SavedRegion {
    int top = 0, left = 0, bottom = -1, right = -1;
    std::vector<platform::Cell> cells;
};
SavedRegion save_region(const Editor& ed, int top, int left, int bottom, int right);
// Writes the saved cells back through the display mode's output.
void restore_region(Editor& ed, const SavedRegion& region);

// Reverses the attribute of every cell of the cursor's row (columns 1..78) and column
// (rows 1..23); called again it restores them. Nothing is drawn in ANSI mode.
void reverse_crosshairs(Editor& ed);

}  // namespace kalmir
