#pragma once
// One key as the keyboard delivers it: the 16-bit code the BIOS keyboard service would
// return, plus the physical key and the shift state, so that each program's own keyboard
// hook can make the combinations the BIOS has no code for (Ctrl 1, Ctrl =, NumLock, ...).
#include <cstdint>

namespace platform {

// scan code in the high byte, character in the low byte
using KeyCode = std::uint16_t;

// Bits of the BIOS shift-state byte.
namespace shift_bit {
inline constexpr std::uint8_t right_shift = 0x01;
inline constexpr std::uint8_t left_shift = 0x02;
inline constexpr std::uint8_t ctrl = 0x04;
inline constexpr std::uint8_t alt = 0x08;
inline constexpr std::uint8_t scroll_lock = 0x10;
inline constexpr std::uint8_t num_lock = 0x20;
inline constexpr std::uint8_t caps_lock = 0x40;
inline constexpr std::uint8_t insert = 0x80;
inline constexpr std::uint8_t shift = right_shift | left_shift;
}  // namespace shift_bit

enum class KeyAction : std::uint8_t { press, repeat, release };

struct KeyEvent {
    KeyCode code = 0;  // what the BIOS would return; 0 when it has no code for the combination
    std::uint8_t scan =
        0;  // the physical key as an XT make code (0x45 NumLock, 0x4C keypad 5, ...)
    std::uint8_t shift = 0;  // BIOS shift-state byte when the key came
    KeyAction action = KeyAction::press;
    bool keypad = false;  // the key sits on the numeric keypad
    bool pasted = false;  // the key is a character of pasted text
    // Scripted input only: the user waits here until the program waits for a key, so that a
    // program that merely polls (a running keystroke replay) finds nothing typed.
    bool wait = false;

    bool ctrl() const { return shift & shift_bit::ctrl; }
    bool alt() const { return shift & shift_bit::alt; }
    bool shifted() const { return shift & shift_bit::shift; }
    std::uint8_t scan_of_code() const { return static_cast<std::uint8_t>(code >> 8); }
    std::uint8_t char_of_code() const { return static_cast<std::uint8_t>(code & 0xFF); }
    friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

}  // namespace platform
