#pragma once
// The 16-bit key codes the label program works with: scan code x 256 + character, as the
// keyboard BIOS delivers them, plus the two codes its own keyboard hook makes.
#include <cstdint>

#include "platform/key_event.h"

namespace marquet {

using platform::KeyCode;

namespace key {
inline constexpr KeyCode enter = 0x1C0D;
inline constexpr KeyCode esc = 0x011B;
inline constexpr KeyCode tab = 0x0F09;
inline constexpr KeyCode shift_tab = 0x0F00;
inline constexpr KeyCode backspace = 0x0E08;
inline constexpr KeyCode f1 = 0x3B00;
inline constexpr KeyCode f2 = 0x3C00;
inline constexpr KeyCode f3 = 0x3D00;
inline constexpr KeyCode f4 = 0x3E00;
inline constexpr KeyCode f5 = 0x3F00;
inline constexpr KeyCode f6 = 0x4000;
inline constexpr KeyCode f7 = 0x4100;
inline constexpr KeyCode f8 = 0x4200;
inline constexpr KeyCode f9 = 0x4300;
inline constexpr KeyCode f10 = 0x4400;
inline constexpr KeyCode home = 0x4700;
inline constexpr KeyCode up = 0x4800;
inline constexpr KeyCode left = 0x4B00;
inline constexpr KeyCode right = 0x4D00;
inline constexpr KeyCode end = 0x4F00;
inline constexpr KeyCode down = 0x5000;
inline constexpr KeyCode ins = 0x5200;
inline constexpr KeyCode del = 0x5300;
inline constexpr KeyCode ctrl_left = 0x7300;
inline constexpr KeyCode ctrl_right = 0x7400;
// Made by the program's keyboard hook; they never reach the operating system.
inline constexpr KeyCode ctrl_c = 0x2EFF;
inline constexpr KeyCode ctrl_break = 0x46FF;
}  // namespace key

constexpr std::uint8_t char_of(KeyCode code) {
    return static_cast<std::uint8_t>(code & 0xFF);
}
constexpr std::uint8_t scan_of(KeyCode code) {
    return static_cast<std::uint8_t>(code >> 8);
}

}  // namespace marquet
