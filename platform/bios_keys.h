#pragma once
// The PC keyboard as the BIOS sees it: one record per physical key with the XT scan code
// and the 16-bit code the keyboard service returns plain, with Shift, with Ctrl and with
// Alt (US layout). The key notation and the terminal key decoder both build their
// KeyEvents from this one table.
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/key_codes.h"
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

}  // namespace platform
