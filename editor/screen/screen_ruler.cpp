// The tab ruler on row 24: a scale of dots with diamonds at 5, 15, 25, ... and the tens of
// the column number at every tenth column, overlaid by the tab definition letters, shown
// for the text columns the window shows, with the cursor's column marked.
#include <string>

#include "editor/screen/screen.h"
#include "editor/screen/screen_output.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

constexpr std::uint8_t dot = 0xFA;
constexpr std::uint8_t diamond = 0x04;

// The scale character of text column c (1-based).
std::uint8_t scale_char(int c) {
    if (c % 10 == 5) return diamond;
    // The tens count ends on its multiple of ten: "1" at 10, "10" at 99..100.
    const int next_ten = (c + 9) / 10 * 10;  // the multiple of ten at or after c
    const std::string tens = std::to_string(next_ten / 10);
    const int first = next_ten - static_cast<int>(tens.size()) + 1;
    if (c >= first && next_ten - first < 9)
        return static_cast<std::uint8_t>(tens[static_cast<std::size_t>(c - first)]);
    return dot;
}

std::uint8_t ruler_char(const Editor& ed, TextColumn text_col, bool with_stops) {
    if (text_col < TextColumn{1} || text_col > ed.geometry.last_column()) return 0xC4;
    if (with_stops && text_col.value <= 256) {
        std::uint8_t mark = ed.defaults.tab_ruler(text_col.value);
        if (mark != ' ' && mark != 0) return mark;
    }
    return scale_char(text_col.value);
}

int hscroll(const Editor& ed) {
    return ed.files.empty() ? 0 : ed.cur().hscroll;
}

// The character of the ruler row at a screen column (the corners at 0 and 79).
std::uint8_t row_char(const Editor& ed, ScreenColumn screen_col) {
    if (screen_col.value <= 0) return 0xD3;
    if (screen_col.value >= 79) return 0xBD;
    return ruler_char(ed, text_column_at(screen_col, hscroll(ed)), ed.screen.ruler_with_stops);
}

void draw_cell(Editor& ed, ScreenColumn screen_col, std::uint8_t attr) {
    const char ch = static_cast<char>(row_char(ed, screen_col));
    put_text(ed, screen_row::ruler, screen_col.value, std::string_view(&ch, 1), attr);
}

}  // namespace

std::string ruler_text(const Editor& ed, TextColumn first_col, int count, bool with_stops) {
    std::string s;
    for (TextColumn c = first_col; c < first_col + count; ++c)
        s += static_cast<char>(ruler_char(ed, c, with_stops));
    return s;
}

void draw_ruler(Editor& ed, bool with_stops) {
    ed.screen.ruler_with_stops = with_stops;
    ed.screen.ruler_marked_col.reset();
    ed.screen.ruler_hscroll = hscroll(ed);
    put_text(ed, screen_row::ruler, 1,
             ruler_text(ed, TextColumn{hscroll(ed) + 1}, window_columns, with_stops),
             ed.screen.text_attr);
}

void mark_ruler_cursor(Editor& ed, ScreenColumn screen_col) {
    auto& marked = ed.screen.ruler_marked_col;
    if (marked == screen_col) return;
    if (marked) draw_cell(ed, *marked, ed.screen.text_attr);
    marked = screen_col;
    draw_cell(ed, screen_col, derive_attribute(ed.screen.text_attr, AttrCode::reversed));
}

}  // namespace kalmir
