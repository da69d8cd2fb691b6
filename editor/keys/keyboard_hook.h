#pragma once
// The keyboard hook: sees every key event before the BIOS keyboard buffer does and makes the
// editor's special keys from the Ctrl and Alt combinations the BIOS has no code for (Ctrl 1,
// Ctrl =, Ctrl ~, NumLock, Scroll Lock, ...). A special key is posted in the keyboard
// state's one pending slot; every other key goes on to the BIOS, which turns it into a key
// code (or drops it, as it drops key releases).
#include <cstdint>
#include <optional>

#include "editor/state/keyboard_state.h"
#include "platform/key_event.h"

namespace kalmir {

// Special codes the hook posts (the key reader hands them out as 0xFF00 + code).
namespace special {
inline constexpr std::uint8_t saved_macro_1 = 0x01;  // 0x01..0x0A: Ctrl 1 .. Ctrl 0
inline constexpr std::uint8_t crosshairs = 0x0C;     // Ctrl =
inline constexpr std::uint8_t paragraph_up = 0x0E;
inline constexpr std::uint8_t paragraph_down = 0x0F;
inline constexpr std::uint8_t drag_toggle = 0x10;
inline constexpr std::uint8_t split_line = 0x11;
inline constexpr std::uint8_t number_pad_off = 0x12;
inline constexpr std::uint8_t where_are_we = 0x13;
inline constexpr std::uint8_t number_pad_on = 0x14;
inline constexpr std::uint8_t date_stamp = 0x15;
inline constexpr std::uint8_t time_stamp = 0x16;
inline constexpr std::uint8_t box_corner = 0x17;  // Alt [
inline constexpr std::uint8_t draw_box = 0x18;    // Ctrl [
inline constexpr std::uint8_t hard_space = 0x19;
inline constexpr std::uint8_t alt_numpad_switch = 0x25;  // Scroll Lock
inline constexpr std::uint8_t replace_start = 0x41;
inline constexpr std::uint8_t find_next = 0x42;
inline constexpr std::uint8_t ask_replace = 0x43;
inline constexpr std::uint8_t ask_find_next = 0x44;
inline constexpr std::uint8_t soft_period = 0xFA;
inline constexpr std::uint8_t quit_all = 0xFF;  // Ctrl Scroll Lock / Ctrl Break; also NoOp
}  // namespace special

// Runs the hook on one key event. Returns the key code the BIOS would put in its buffer, or
// nothing when the hook kept the key (posting a special key or swallowing it) or the BIOS
// has no code for it. manage_numlock is the defaults record's NumLock setting read as "the
// editor manages NumLock" (override 0).
std::optional<platform::KeyCode> keyboard_hook(KeyboardState& kb, const platform::KeyEvent& ev,
                                               bool manage_numlock);

}  // namespace kalmir
