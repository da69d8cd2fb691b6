#pragma once
// The PC keyboard as the BIOS sees it: one record per physical key with the XT scan code
// and the 16-bit code the keyboard service returns plain, with Shift, with Ctrl and with
// Alt (US layout). The key notation and the terminal key decoder both build their
// KeyEvents from this one table.
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/key_event.h"

namespace platform {

// Which lock key turns the Shift column on for a key (Caps Lock for letters, Num Lock for
// the keypad digits and point).
enum class LockKind : std::uint8_t { none, caps, num };

struct BiosKey {
    std::uint8_t scan;
    bool keypad;            // sits on the numeric keypad
    std::string_view name;  // notation name: "F1", "Up", "KP8", or the key's character
    char base = 0;          // the character the key types plain (0 for other keys)
    char shifted = 0;       // the character it types with Shift
    KeyCode plain = 0;
    KeyCode shift = 0;
    KeyCode ctrl = 0;  // 0: the BIOS has no code for the combination
    KeyCode alt = 0;
    LockKind lock = LockKind::none;
    bool modifier = false;  // Shift, Ctrl, Alt and the lock keys: no code of their own
};

// Every key of the table, main keys first, then the gray keys, then the keypad.
std::span<const BiosKey> bios_keys();

// The key with this scan code; keypad chooses between a gray key and its keypad twin.
const BiosKey* find_bios_key(std::uint8_t scan, bool keypad);
const BiosKey* find_bios_key_by_name(std::string_view name);
// The main-keyboard key that types ch (plain or with Shift), and whether Shift is needed.
const BiosKey* find_bios_key_by_char(char ch, bool* needs_shift = nullptr);

// The code the BIOS returns for the key under this shift-state byte (Alt before Ctrl
// before Shift; Caps Lock and Num Lock swap the Shift column in where they apply).
KeyCode bios_code(const BiosKey& key, std::uint8_t shift);

// A KeyEvent for the key pressed under this shift state.
KeyEvent bios_event(const BiosKey& key, std::uint8_t shift, KeyAction action = KeyAction::press);

// Well-known scan codes.
namespace scan {
inline constexpr std::uint8_t esc = 0x01;
inline constexpr std::uint8_t backspace = 0x0E;
inline constexpr std::uint8_t tab = 0x0F;
inline constexpr std::uint8_t enter = 0x1C;
inline constexpr std::uint8_t ctrl = 0x1D;
inline constexpr std::uint8_t left_shift = 0x2A;
inline constexpr std::uint8_t right_shift = 0x36;
inline constexpr std::uint8_t alt = 0x38;
inline constexpr std::uint8_t space = 0x39;
inline constexpr std::uint8_t caps_lock = 0x3A;
inline constexpr std::uint8_t f1 = 0x3B;
inline constexpr std::uint8_t f10 = 0x44;
inline constexpr std::uint8_t num_lock = 0x45;
inline constexpr std::uint8_t scroll_lock = 0x46;
inline constexpr std::uint8_t home = 0x47;
inline constexpr std::uint8_t up = 0x48;
inline constexpr std::uint8_t page_up = 0x49;
inline constexpr std::uint8_t keypad_minus = 0x4A;
inline constexpr std::uint8_t left = 0x4B;
inline constexpr std::uint8_t keypad_5 = 0x4C;
inline constexpr std::uint8_t right = 0x4D;
inline constexpr std::uint8_t keypad_plus = 0x4E;
inline constexpr std::uint8_t end = 0x4F;
inline constexpr std::uint8_t down = 0x50;
inline constexpr std::uint8_t page_down = 0x51;
inline constexpr std::uint8_t insert = 0x52;
inline constexpr std::uint8_t del = 0x53;
inline constexpr std::uint8_t f11 = 0x57;
inline constexpr std::uint8_t f12 = 0x58;
}  // namespace scan

}  // namespace platform
