// Panels, menu boxes, saved screen regions and the crosshairs.
#include <algorithm>
#include <string>

#include "editor/screen/screen.h"
#include "editor/screen/screen_output.h"
#include "editor/state/editor.h"

namespace kalmir {

// Appends one entry: the column byte, the row byte, the code byte with blink in bit 7, the text,
// and a NUL. For example, add(3, 5, code, "Hi") appends 3, 5, code, 'H', 'i', 0. Column and row
// are cut to 8 bits.
PanelBuilder& PanelBuilder::add(int col, int row, AttrCode code, std::string_view text,
                                bool blink) {
    bytes_.push_back(static_cast<std::uint8_t>(col));
    bytes_.push_back(static_cast<std::uint8_t>(row));
    bytes_.push_back(
        static_cast<std::uint8_t>(static_cast<std::uint8_t>(code) | (blink ? 0x80 : 0)));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    bytes_.push_back(0);
    return *this;
}

// Returns a copy with the closing 0 added, so the builder can keep adding entries and be read
// again.
std::vector<std::uint8_t> PanelBuilder::bytes() const {
    std::vector<std::uint8_t> out = bytes_;
    out.push_back(0);
    return out;
}

std::size_t draw_panel(Editor& ed, std::span<const std::uint8_t> panel, std::uint8_t base_attr) {
    std::size_t i = 0;
    while (i < panel.size()) {
        // A 0 byte where an entry would start closes the panel; the returned count includes it,
        // which lets a caller step to the next stored panel.
        if (panel[i] == 0) return i + 1;
        if (i + 3 > panel.size()) break;  // a damaged entry ends the panel
        const int col = panel[i];
        const int row = panel[i + 1];
        const std::uint8_t code = panel[i + 2];
        i += 3;
        const std::size_t start = i;
        while (i < panel.size() && panel[i] != 0)
            ++i;
        const std::string_view text(reinterpret_cast<const char*>(panel.data() + start), i - start);
        // Bits 0..6 of the code byte select the attribute code, and bit 7 requests blinking.
        put_text(ed, row, col, text,
                 derive_attribute(base_attr, attr_code_from_byte(code), (code & 0x80) != 0));
        // If the text ran to the end of the span without a NUL, the loop ends and the whole span
        // size is returned.
        if (i < panel.size()) ++i;  // the NUL after the text
    }
    return panel.size();
}

// With no file open the cursor counts as column 1, so the box goes to the right: a width of 20
// places it at column 58.
ScreenPos menu_origin(const Editor& ed, int box_width) {
    const ScreenColumn cursor_col = ed.files.empty() ? ScreenColumn{1} : ed.cur().cursor_col;
    if (cursor_col >= ScreenColumn{40}) return {2, 2};
    return {2, 78 - box_width};
}

// Grid row r takes bytes r*width up to (r+1)*width. Drawing stops when the text runs out, so the
// last row drawn may be short.
void draw_box_text(Editor& ed, ScreenPos origin, int width, int height,
                   std::span<const std::uint8_t> text, std::uint8_t attr) {
    if (width <= 0) return;
    for (int r = 0; r < height; ++r) {
        const std::size_t from = static_cast<std::size_t>(r) * static_cast<std::size_t>(width);
        if (from >= text.size()) break;
        const std::size_t n =
            std::min<std::size_t>(static_cast<std::size_t>(width), text.size() - from);
        std::string row(reinterpret_cast<const char*>(text.data() + from), n);
        std::replace(row.begin(), row.end(), '\0', ' ');
        put_text(ed, origin.row + r, origin.col, row, attr);
    }
}

// The corners are clamped into the screen, and cells are stored row by row from left to right.
// That order is the one restore_region walks with a single index.
SavedRegion save_region(const Editor& ed, int top, int left, int bottom, int right) {
    SavedRegion region;
    region.top = std::clamp(top, 0, platform::screen_rows - 1);
    region.left = std::clamp(left, 0, platform::screen_cols - 1);
    region.bottom = std::clamp(bottom, 0, platform::screen_rows - 1);
    region.right = std::clamp(right, 0, platform::screen_cols - 1);
    const auto& screen = ed.sys.console.screen();
    for (int row = region.top; row <= region.bottom; ++row)
        for (int col = region.left; col <= region.right; ++col)
            region.cells.push_back(screen.at(row, col));
    return region;
}

// The cells are read in the order save_region stored them; a region with top greater than bottom
// draws nothing.
void restore_region(Editor& ed, const SavedRegion& region) {
    const int width = region.right - region.left + 1;
    if (width <= 0) return;
    std::size_t i = 0;
    for (int row = region.top; row <= region.bottom; ++row) {
        // One write per run of cells of the same attribute.
        int col = region.left;
        while (col <= region.right) {
            const std::uint8_t attr = region.cells[i].attr;
            std::string run;
            const int run_start = col;
            while (col <= region.right && region.cells[i].attr == attr) {
                run += static_cast<char>(region.cells[i].ch);
                ++i;
                ++col;
            }
            put_text(ed, row, run_start, run, attr);
        }
    }
}

// The cursor row is reversed across columns 1..window_columns, and the column over rows
// first_text..message. The crossing cell is skipped in the column pass so it is reversed only
// once, since a second reversal would undo it.
void reverse_crosshairs(Editor& ed) {
    if (ed.display.ansi()) return;
    const int row = ed.screen.cursor_row;
    const int col = ed.screen.cursor_col.value;
    for (int c = 1; c <= window_columns; ++c)
        reverse_cell(ed, row, c);
    for (int r = screen_row::first_text; r <= screen_row::message; ++r)
        if (r != row) reverse_cell(ed, r, col);
    // The flag tracks whether the crosshairs are currently showing, because each call flips the
    // cells.
    ed.screen.crosshairs_shown = !ed.screen.crosshairs_shown;
}

}  // namespace kalmir
