/*
 * Builds the cursor-positioning and colour sequences that ANSI mode sends, and filters screen
 * bytes so that none of them acts as a control.
 */
#include "platform/ansi_output.h"

namespace platform {
namespace {

// The ANSI colour number for each adapter colour number.
constexpr char ansi_colour_digits[] = "04261537";

void append_two_digits(std::string& out, int value) {
    // Writes the value modulo 100 as two digits, zero padded: 5 gives "05".
    out += static_cast<char>('0' + (value / 10) % 10);
    out += static_cast<char>('0' + value % 10);
}

}  // namespace

std::string ansi_cursor_sequence(int row, int col) {
    std::string out = "\x1b[";
    append_two_digits(out, row + 1);
    out += ';';
    append_two_digits(out, col + 1);
    out += 'H';
    return out;
}

std::string ansi_attribute_sequence(std::uint8_t attr) {
    // The leading 0 resets bold and blink, so each sequence sets the whole attribute afresh.
    std::string out = "\x1b[0;3";
    out += ansi_colour_digits[attr & 7];
    out += ";4";
    out += ansi_colour_digits[(attr >> 4) & 7];
    if (attr & 0x08) out += ";1";
    if (attr & 0x80) out += ";5";
    out += 'm';
    return out;
}

std::uint8_t ansi_safe_char(std::uint8_t ch) {
    switch (ch) {
        case 0x00:
        case 0x07:
        case 0x08:
        case 0x09:
        case 0x0A:
        case 0x0D:
        case 0x1B:
            return 0xFE;
        default:
            return ch;
    }
}

}  // namespace platform
