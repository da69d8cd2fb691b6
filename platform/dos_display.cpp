/*
 * Routes each screen operation by display mode. Direct and BIOS modes write the console's cell
 * screen. ANSI mode builds escape sequences in a string and sends them through write_stdout in one
 * call. In ANSI mode, ansi_attr_, ansi_row_ and ansi_col_ record what the driver last received, so
 * select_colour and ansi_write can skip repeated colours and cursor moves. A value of -1 means
 * unknown and forces the next sequence. Operations that read or change cells in place (scroll,
 * set_attribute, cursor shape, border) do nothing or return false in ANSI mode.
 */
#include "platform/dos_display.h"

#include <algorithm>
#include <string>

#include "platform/ansi_output.h"

namespace platform {
namespace {

constexpr int last_row = screen_rows - 1;
constexpr int last_col = screen_cols - 1;

bool on_screen(int row, int col) {
    return row >= 0 && row < screen_rows && col >= 0 && col < screen_cols;
}

}  // namespace

void DosDisplay::set_mode(DisplayMode mode) {
    mode_ = mode;
    // A new mode may follow other output, so the next ANSI write must send both colour and
    // position again.
    forget_ansi_state();
}

void DosDisplay::put_text(int row, int col, std::string_view bytes, std::uint8_t attr) {
    if (!on_screen(row, col)) return;
    // The text is cut at the row end: from col 75 at most 5 bytes are kept.
    bytes = bytes.substr(0, static_cast<std::size_t>(screen_cols - col));
    if (bytes.empty()) return;
    switch (mode_) {
        case DisplayMode::direct:
            for (char c : bytes)
                cells().put(row, col++, static_cast<std::uint8_t>(c), attr);
            break;
        case DisplayMode::bios:
            // the BIOS writes at the cursor, which is set for each character
            for (char c : bytes) {
                cells().cursor_row = row;
                cells().cursor_col = col;
                cells().put(row, col++, static_cast<std::uint8_t>(c), attr);
            }
            break;
        case DisplayMode::ansi:
            ansi_write(row, col, bytes, attr);
            break;
    }
}

void DosDisplay::put_chars(int row, int col, std::uint8_t ch, int count, std::uint8_t attr) {
    if (count <= 0) return;
    // Capping the count keeps the temporary string small; put_text cuts at the row end anyway.
    count = std::min(count, screen_cols);
    put_text(row, col, std::string(static_cast<std::size_t>(count), static_cast<char>(ch)), attr);
}

void DosDisplay::clear_area(int top, int left, int bottom, int right, std::uint8_t attr) {
    top = std::max(top, 0);
    left = std::max(left, 0);
    bottom = std::min(bottom, last_row);
    right = std::min(right, last_col);
    if (bottom < top || right < left) return;
    if (ansi()) {
        ansi_clear(top, left, bottom, right, attr);
        return;
    }
    cells().fill_rect(top, left, bottom, right, attr);
}

void DosDisplay::clear_screen(std::uint8_t attr) {
    clear_area(0, 0, last_row, last_col, attr);
}

bool DosDisplay::scroll(int top, int left, int bottom, int right, int direction,
                        std::uint8_t attr) {
    if (ansi()) return false;
    // A direction of 0 scrolls nothing but still reports success.
    if (direction > 0)
        cells().scroll_up(top, left, bottom, right, 1, attr);
    else if (direction < 0)
        cells().scroll_down(top, left, bottom, right, 1, attr);
    return true;
}

Cell DosDisplay::cell(int row, int col) const {
    // Off-screen positions read as a default blank cell with attribute 0x07.
    if (!on_screen(row, col)) return {};
    return console_.screen().at(row, col);
}

void DosDisplay::set_attribute(int row, int col, std::uint8_t attr) {
    if (ansi() || !on_screen(row, col)) return;
    if (mode_ == DisplayMode::bios) {
        cells().cursor_row = row;
        cells().cursor_col = col;
    }
    cells().at(row, col).attr = attr;
}

void DosDisplay::move_cursor(int row, int col) {
    if (ansi()) {
        std::string out;
        place_cursor(out, row, col);
        console_.write_stdout(out);
        return;
    }
    cells().cursor_row = row;
    cells().cursor_col = col;
}

void DosDisplay::set_cursor_shape(CursorShape shape) {
    if (!ansi()) cells().cursor_shape = shape;
}

void DosDisplay::set_border(std::uint8_t attr) {
    if (!ansi()) console_.set_border(attr);
}

bool DosDisplay::ansi_sys_present() {
    std::string out;
    place_cursor(out, 9, 19);
    out += ansi_status_request;
    console_.write_stdout(out);
    // ANSI.SYS answers with an escape sequence; a console without it answers nothing
    auto first = console_.read_console_byte();
    // Only a first byte of ESC counts as an answer. The rest of the reply is drained up to its
    // closing 'R' so that later console reads do not see it.
    const bool present = first && *first == 0x1B;
    if (present)
        while (auto b = console_.read_console_byte())
            if (*b == 'R') break;
    return present;
}

void DosDisplay::forget_ansi_state() {
    ansi_attr_ = -1;
    ansi_row_ = -1;
    ansi_col_ = -1;
}

void DosDisplay::select_colour(std::string& out, std::uint8_t attr) {
    if (ansi_attr_ == attr) return;
    out += ansi_attribute_sequence(attr);
    ansi_attr_ = attr;
}

void DosDisplay::place_cursor(std::string& out, int row, int col) {
    out += ansi_cursor_sequence(row, col);
    ansi_row_ = row;
    ansi_col_ = col;
}

void DosDisplay::ansi_write(int row, int col, std::string_view bytes, std::uint8_t attr) {
    std::string out;
    select_colour(out, attr);
    // The cursor sequence is skipped when the text continues where the last write ended. For
    // example, 5 bytes written at (3,10) leave the driver at (3,15).
    if (row != ansi_row_ || col != ansi_col_) place_cursor(out, row, col);
    for (char c : bytes) {
        if (row == last_row && col == last_col) break;
        out += static_cast<char>(ansi_safe_char(static_cast<std::uint8_t>(c)));
        ++col;
    }
    // after the last column the driver's cursor has gone on to the next row
    ansi_row_ = col < screen_cols ? row : -1;
    ansi_col_ = col < screen_cols ? col : -1;
    console_.write_stdout(out);
}

void DosDisplay::ansi_clear(int top, int left, int bottom, int right, std::uint8_t attr) {
    if (top == 0 && left == 0 && bottom == last_row && right == last_col) {
        std::string out;
        select_colour(out, attr);
        out += ansi_clear_screen;  // also homes the driver's cursor
        ansi_row_ = 0;
        ansi_col_ = 0;
        console_.write_stdout(out);
        return;
    }
    // Erase line clears from the cursor to the end of the row, so it fits only rectangles that
    // reach column 79.
    if (right == last_col) {
        std::string out;
        select_colour(out, attr);
        for (int r = top; r <= bottom; ++r) {
            place_cursor(out, r, left);
            out += ansi_erase_line;
        }
        console_.write_stdout(out);
        return;
    }
    // Narrower rectangles are written as spaces through ansi_write, so the tracked cursor and
    // colour stay correct.
    const std::string blanks(static_cast<std::size_t>(right - left + 1), ' ');
    for (int r = top; r <= bottom; ++r)
        ansi_write(r, left, blanks, attr);
}

}  // namespace platform
