#include "editor/screen/screen_output.h"

#include <algorithm>

#include "editor/screen/screen_attributes.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

using platform::screen_cols;
using platform::screen_rows;

constexpr char esc = '\x1B';

platform::CellScreen& cells(Editor& ed) {
    return ed.sys.console.screen();
}
bool ansi(const Editor& ed) {
    return ed.screen.mode == DisplayMode::ansi;
}

void select_ansi_attribute(Editor& ed, std::string& out, std::uint8_t attr) {
    if (ed.screen.ansi_attr == attr) return;
    out += ansi_attribute_sequence(attr);
    ed.screen.ansi_attr = attr;
}

// ANSI mode: position, colour and characters in one write. The bottom-right corner is
// never written: ANSI.SYS would scroll the screen after it.
void ansi_write(Editor& ed, int row, int col, std::string_view bytes, std::uint8_t attr) {
    std::string out;
    select_ansi_attribute(ed, out, attr);
    out += ansi_cursor_sequence(row, col);
    for (char c : bytes) {
        if (row == screen_rows - 1 && col == screen_cols - 1) break;
        out += static_cast<char>(ansi_safe_char(static_cast<std::uint8_t>(c)));
        ++col;
    }
    ed.sys.console.write_stdout(out);
}

}  // namespace

void put_text(Editor& ed, int row, int col, std::string_view bytes, std::uint8_t attr) {
    if (row < 0 || row >= screen_rows || col < 0 || col >= screen_cols) return;
    bytes = bytes.substr(0, static_cast<std::size_t>(screen_cols - col));
    if (bytes.empty()) return;
    auto& screen = cells(ed);
    switch (ed.screen.mode) {
        case DisplayMode::direct:
            for (char c : bytes)
                screen.put(row, col++, static_cast<std::uint8_t>(c), attr);
            break;
        case DisplayMode::bios:
            for (char c : bytes) {
                screen.cursor_row = row;
                screen.cursor_col = col;
                screen.put(row, col++, static_cast<std::uint8_t>(c), attr);
            }
            break;
        case DisplayMode::ansi:
            ansi_write(ed, row, col, bytes, attr);
            break;
    }
}

void put_chars(Editor& ed, int row, int col, std::uint8_t ch, int count, std::uint8_t attr) {
    if (count <= 0) return;
    count = std::min(count, screen_cols);
    put_text(ed, row, col, std::string(static_cast<std::size_t>(count), static_cast<char>(ch)),
             attr);
}

void clear_screen(Editor& ed, std::uint8_t attr) {
    if (ansi(ed)) {
        std::string out;
        select_ansi_attribute(ed, out, attr);
        out += esc;
        out += "[2J";
        ed.sys.console.write_stdout(out);
        return;
    }
    cells(ed).fill_rect(0, 0, screen_rows - 1, screen_cols - 1, attr);
}

void clear_text_window(Editor& ed, std::uint8_t attr) {
    if (ansi(ed)) {
        for (int row = 1; row <= 21; ++row)
            put_chars(ed, row, 1, ' ', 78, attr);
        return;
    }
    cells(ed).fill_rect(1, 1, 21, 78, attr);
}

bool scroll_text_window(Editor& ed, int direction, std::uint8_t attr) {
    if (ansi(ed)) return false;
    if (direction > 0)
        cells(ed).scroll_up(1, 1, 21, 78, 1, attr);
    else
        cells(ed).scroll_down(1, 1, 21, 78, 1, attr);
    return true;
}

void reverse_cell(Editor& ed, int row, int col) {
    if (ansi(ed) || row < 0 || row >= screen_rows || col < 0 || col >= screen_cols) return;
    auto& cell = cells(ed).at(row, col);
    if (ed.screen.mode == DisplayMode::bios) {
        cells(ed).cursor_row = row;
        cells(ed).cursor_col = col;
    }
    cell.attr = reverse_attribute(cell.attr);
}

void move_cursor(Editor& ed, int row, int col) {
    if (ansi(ed)) {
        ed.sys.console.write_stdout(ansi_cursor_sequence(row, col));
        return;
    }
    cells(ed).cursor_row = row;
    cells(ed).cursor_col = col;
}

void set_cursor_shape(Editor& ed, platform::CursorShape shape) {
    if (ansi(ed)) return;
    cells(ed).cursor_shape = shape;
}

}  // namespace kalmir
