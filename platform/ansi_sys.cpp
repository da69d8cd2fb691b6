/*
 * Emulates the console driver as a byte-at-a-time state machine over a CellScreen. write feeds
 * each byte through ground, escape, CSI and quoted-string states. Ground bytes are printed or act
 * as controls, and a CSI sequence gathers numeric parameters until its final byte is dispatched.
 * The cursor lives in the CellScreen, while the attribute, saved position, pending replies and
 * beep count live in the driver. Callers collect replies and beeps with the take functions, which
 * empty them.
 */
#include "platform/ansi_sys.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace platform {
namespace {

constexpr std::uint8_t esc = 0x1B;
constexpr int max_param_value = 9999;

// The adapter's colour numbers and the ANSI ones differ in the order of red and blue;
// the map "04261537" works both ways.
constexpr std::string_view colour_map = "04261537";

std::uint8_t ansi_to_adapter(int ansi) {
    return static_cast<std::uint8_t>(colour_map[static_cast<std::size_t>(ansi) & 7] - '0');
}

}  // namespace

void AnsiSys::write(CellScreen& screen, std::string_view bytes) {
    for (char c : bytes) {
        auto ch = static_cast<std::uint8_t>(c);
        switch (state_) {
            case State::ground:
                control_or_char(screen, ch);
                break;
            case State::escape:
                if (ch == '[') {
                    state_ = State::csi;
                    // Parameters are cleared at the start of every sequence, so values never carry
                    // over from the previous one.
                    params_.fill(0);
                    param_count_ = 0;
                    private_marker_ = false;
                } else {
                    // The driver drops an ESC that starts no sequence.
                    state_ = State::ground;
                    control_or_char(screen, ch);
                }
                break;
            case State::csi:
                csi_byte(screen, ch);
                break;
            case State::csi_string:
                // Quoted text of a key reassignment: skipped; the keyboard is not remapped.
                if (ch == '"') state_ = State::csi;
                break;
        }
    }
}

std::string AnsiSys::take_replies() {
    return std::exchange(replies_, {});
}

int AnsiSys::take_beeps() {
    return std::exchange(beeps_, 0);
}

void AnsiSys::control_or_char(CellScreen& screen, std::uint8_t ch) {
    switch (ch) {
        case '\r':
            screen.cursor_col = 0;
            return;
        case '\n':
            line_feed(screen);
            return;
        case '\b':
            if (screen.cursor_col > 0) --screen.cursor_col;
            return;
        case 0x07:
            ++beeps_;
            return;
        case '\t':
            // Writes at least one space and stops on a multiple of 8: from column 3 it fills 3 to
            // 7 and stops at 8; from column 8 it runs to 16.
            do {
                put_char(screen, ' ');
            } while (screen.cursor_col % 8 != 0);
            return;
        case esc:
            if (installed_) {
                state_ = State::escape;
                return;
            }
            // Without the driver, ESC is printed like any other byte.
            break;
        default:
            break;
    }
    put_char(screen, ch);
}

void AnsiSys::put_char(CellScreen& screen, std::uint8_t ch) {
    screen.cursor_row = std::clamp(screen.cursor_row, 0, screen_rows - 1);
    screen.cursor_col = std::clamp(screen.cursor_col, 0, screen_cols - 1);
    screen.put(screen.cursor_row, screen.cursor_col, ch, attr_);
    // The cursor wraps at once, so a character in the bottom-right corner scrolls the
    // screen.
    if (++screen.cursor_col == screen_cols) {
        screen.cursor_col = 0;
        line_feed(screen);
    }
}

void AnsiSys::line_feed(CellScreen& screen) {
    if (screen.cursor_row >= screen_rows - 1) {
        screen.cursor_row = screen_rows - 1;
        // At the bottom row the whole screen scrolls up one line, passing the current attribute.
        screen.scroll_up(0, 0, screen_rows - 1, screen_cols - 1, 1, attr_);
    } else {
        ++screen.cursor_row;
    }
}

int AnsiSys::param(std::size_t i, int fallback) const {
    // A missing or zero parameter takes the fallback, so "ESC[0A" and "ESC[A" both move up one
    // row.
    return i < param_count_ && params_[i] != 0 ? params_[i] : fallback;
}

void AnsiSys::csi_byte(CellScreen& screen, std::uint8_t ch) {
    if (ch >= '0' && ch <= '9') {
        if (param_count_ == 0) param_count_ = 1;
        int& p = params_[param_count_ - 1];
        // The cap of 9999 keeps a long run of digits from overflowing the int.
        p = std::min(p * 10 + (ch - '0'), max_param_value);
    } else if (ch == ';') {
        // A leading ";" opens both the first and the second parameter, so ";5" leaves 5 in the
        // second; separators beyond max_params are ignored.
        if (param_count_ == 0) param_count_ = 1;
        if (param_count_ < max_params) ++param_count_;
    } else if (ch == '"') {
        state_ = State::csi_string;
    } else if (ch == '=' || ch == '?') {
        private_marker_ = true;
    } else if (ch >= 0x40 && ch <= 0x7E) {
        state_ = State::ground;
        dispatch(screen, ch);
    } else if (ch < 0x20) {
        // A control character breaks the sequence off and acts as itself.
        state_ = State::ground;
        control_or_char(screen, ch);
    }
}

void AnsiSys::dispatch(CellScreen& screen, std::uint8_t final_byte) {
    int& row = screen.cursor_row;
    int& col = screen.cursor_col;
    switch (final_byte) {
        case 'H':
        case 'f':
            // Coordinates are clamped into the screen, so any value past an edge lands on the last
            // row or column.
            row = std::clamp(param(0, 1), 1, screen_rows) - 1;
            col = std::clamp(param(1, 1), 1, screen_cols) - 1;
            break;
        case 'A':
            row = std::max(row - param(0, 1), 0);
            break;
        case 'B':
            row = std::min(row + param(0, 1), screen_rows - 1);
            break;
        case 'C':
            col = std::min(col + param(0, 1), screen_cols - 1);
            break;
        case 'D':
            col = std::max(col - param(0, 1), 0);
            break;
        case 'J':  // the driver knows only "erase display", which also homes the cursor
            screen.clear(attr_);
            row = col = 0;
            break;
        case 'K':
            screen.fill(row, col, screen_cols - col, ' ', attr_);
            break;
        case 'm':
            select_graphic_rendition();
            break;
        case 'n':
            // Only status request 6 is answered; the reply waits in replies_ until take_replies.
            if (param(0, 0) == 6) {
                char reply[32];
                std::snprintf(reply, sizeof reply, "\x1b[%02d;%02dR", row + 1, col + 1);
                replies_ += reply;
            }
            break;
        case 's':
            saved_row_ = row;
            saved_col_ = col;
            break;
        case 'u':
            row = saved_row_;
            col = saved_col_;
            break;
        default:
            break;  // modes (h, l) and key reassignment (p) change nothing here
    }
}

void AnsiSys::select_graphic_rendition() {
    if (private_marker_) return;
    // At least one parameter is read, so "ESC[m" sees params_[0] as 0 and resets the attribute.
    std::size_t count = std::max<std::size_t>(param_count_, 1);
    for (std::size_t i = 0; i < count; ++i) {
        int p = params_[i];
        if (p == 0) {
            attr_ = 0x07;
        } else if (p == 1) {
            attr_ |= 0x08;
        } else if (p == 5) {
            attr_ |= 0x80;
        } else if (p == 7) {
            // Swaps the foreground and background colours and keeps the intensity and blink bits:
            // 0x1E becomes 0x69.
            attr_ = static_cast<std::uint8_t>((attr_ & 0x88) | (attr_ & 0x07) << 4 |
                                              (attr_ >> 4 & 0x07));
        } else if (p == 8) {
            // Sets the foreground colour to the background colour and drops the intensity bit,
            // keeping background and blink.
            attr_ = static_cast<std::uint8_t>((attr_ & 0xF0) | (attr_ >> 4 & 0x07));
        } else if (p >= 30 && p <= 37) {
            // Colour codes replace only their three colour bits, so bold and blink set earlier in
            // the same sequence stay.
            attr_ = static_cast<std::uint8_t>((attr_ & 0xF8) | ansi_to_adapter(p - 30));
        } else if (p >= 40 && p <= 47) {
            attr_ = static_cast<std::uint8_t>((attr_ & 0x8F) | ansi_to_adapter(p - 40) << 4);
        }
    }
}

}  // namespace platform
