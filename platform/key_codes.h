#pragma once
// The keys both programs work with, by name: the physical keys by scan code, and the 16-bit
// key codes the keyboard BIOS delivers (scan code x 256 + character, US layout), plus the
// codes the programs' own keyboard hooks make. Code that compares, binds or stores keys uses
// these names; the numbers appear only here and in the BIOS key table the key decoder
// works from (platform/bios_keys.cpp), and a test checks that the two agree.
#include <cstdint>

#include "platform/key_event.h"

namespace platform {

constexpr KeyCode key_code(std::uint8_t scan, std::uint8_t ch) {
    return static_cast<KeyCode>(scan << 8 | ch);
}
constexpr std::uint8_t scan_of(KeyCode code) {
    return static_cast<std::uint8_t>(code >> 8);
}
constexpr std::uint8_t char_of(KeyCode code) {
    return static_cast<std::uint8_t>(code & 0xFF);
}

// Physical keys by their XT make code.
namespace scan {
inline constexpr std::uint8_t esc = 0x01;
inline constexpr std::uint8_t digit_1 = 0x02;  // 1 .. 9 are 0x02 .. 0x0A
inline constexpr std::uint8_t digit_9 = 0x0A;
inline constexpr std::uint8_t digit_0 = 0x0B;
inline constexpr std::uint8_t equals = 0x0D;
inline constexpr std::uint8_t backspace = 0x0E;
inline constexpr std::uint8_t tab = 0x0F;
inline constexpr std::uint8_t left_bracket = 0x1A;
inline constexpr std::uint8_t s = 0x1F;
inline constexpr std::uint8_t enter = 0x1C;
inline constexpr std::uint8_t ctrl = 0x1D;
inline constexpr std::uint8_t grave = 0x29;  // ` ~
inline constexpr std::uint8_t left_shift = 0x2A;
inline constexpr std::uint8_t x = 0x2D;
inline constexpr std::uint8_t c = 0x2E;
inline constexpr std::uint8_t n = 0x31;
inline constexpr std::uint8_t y = 0x15;
inline constexpr std::uint8_t period = 0x34;
inline constexpr std::uint8_t slash = 0x35;
inline constexpr std::uint8_t right_shift = 0x36;
inline constexpr std::uint8_t alt = 0x38;
inline constexpr std::uint8_t space = 0x39;
inline constexpr std::uint8_t caps_lock = 0x3A;
inline constexpr std::uint8_t f1 = 0x3B;
inline constexpr std::uint8_t f10 = 0x44;
inline constexpr std::uint8_t num_lock = 0x45;
inline constexpr std::uint8_t scroll_lock = 0x46;  // also Break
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

// Key codes as the BIOS delivers them.
namespace key {
inline constexpr KeyCode esc = 0x011B;
inline constexpr KeyCode enter = 0x1C0D;
inline constexpr KeyCode tab = 0x0F09;
inline constexpr KeyCode shift_tab = 0x0F00;
inline constexpr KeyCode backspace = 0x0E08;
inline constexpr KeyCode ctrl_backslash = 0x2B1C;
inline constexpr KeyCode ctrl_break = 0x0000;  // what the BIOS leaves in its buffer

inline constexpr KeyCode home = 0x4700;
inline constexpr KeyCode up = 0x4800;
inline constexpr KeyCode page_up = 0x4900;
inline constexpr KeyCode left = 0x4B00;
inline constexpr KeyCode right = 0x4D00;
inline constexpr KeyCode end = 0x4F00;
inline constexpr KeyCode down = 0x5000;
inline constexpr KeyCode page_down = 0x5100;
inline constexpr KeyCode ins = 0x5200;
inline constexpr KeyCode del = 0x5300;
inline constexpr KeyCode ctrl_left = 0x7300;
inline constexpr KeyCode ctrl_right = 0x7400;
inline constexpr KeyCode ctrl_end = 0x7500;
inline constexpr KeyCode ctrl_page_down = 0x7600;
inline constexpr KeyCode ctrl_home = 0x7700;
inline constexpr KeyCode ctrl_page_up = 0x8400;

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
inline constexpr KeyCode shift_f1 = 0x5400;
inline constexpr KeyCode shift_f3 = 0x5600;
inline constexpr KeyCode shift_f5 = 0x5800;
inline constexpr KeyCode shift_f9 = 0x5C00;
inline constexpr KeyCode ctrl_f1 = 0x5E00;
inline constexpr KeyCode ctrl_f9 = 0x6600;

inline constexpr KeyCode ctrl_a = 0x1E01;
inline constexpr KeyCode ctrl_b = 0x3002;
inline constexpr KeyCode ctrl_c = 0x2E03;
inline constexpr KeyCode ctrl_d = 0x2004;
inline constexpr KeyCode ctrl_e = 0x1205;
inline constexpr KeyCode ctrl_f = 0x2106;
inline constexpr KeyCode ctrl_g = 0x2207;
inline constexpr KeyCode ctrl_i = 0x1709;
inline constexpr KeyCode ctrl_j = 0x240A;
inline constexpr KeyCode ctrl_k = 0x250B;
inline constexpr KeyCode ctrl_l = 0x260C;
inline constexpr KeyCode ctrl_m = 0x320D;
inline constexpr KeyCode ctrl_o = 0x180F;
inline constexpr KeyCode ctrl_p = 0x1910;
inline constexpr KeyCode ctrl_q = 0x1011;
inline constexpr KeyCode ctrl_r = 0x1312;
inline constexpr KeyCode ctrl_s = 0x1F13;
inline constexpr KeyCode ctrl_t = 0x1414;
inline constexpr KeyCode ctrl_v = 0x2F16;
inline constexpr KeyCode ctrl_w = 0x1117;
inline constexpr KeyCode ctrl_y = 0x1519;
inline constexpr KeyCode ctrl_z = 0x2C1A;

inline constexpr KeyCode alt_a = 0x1E00;
inline constexpr KeyCode alt_b = 0x3000;
inline constexpr KeyCode alt_c = 0x2E00;
inline constexpr KeyCode alt_d = 0x2000;
inline constexpr KeyCode alt_e = 0x1200;
inline constexpr KeyCode alt_f = 0x2100;
inline constexpr KeyCode alt_g = 0x2200;
inline constexpr KeyCode alt_h = 0x2300;
inline constexpr KeyCode alt_i = 0x1700;
inline constexpr KeyCode alt_j = 0x2400;
inline constexpr KeyCode alt_l = 0x2600;
inline constexpr KeyCode alt_m = 0x3200;
inline constexpr KeyCode alt_p = 0x1900;
inline constexpr KeyCode alt_q = 0x1000;
inline constexpr KeyCode alt_r = 0x1300;
inline constexpr KeyCode alt_s = 0x1F00;
inline constexpr KeyCode alt_t = 0x1400;
inline constexpr KeyCode alt_u = 0x1600;
inline constexpr KeyCode alt_v = 0x2F00;
inline constexpr KeyCode alt_w = 0x1100;
inline constexpr KeyCode alt_x = 0x2D00;
inline constexpr KeyCode alt_y = 0x1500;
inline constexpr KeyCode alt_z = 0x2C00;
inline constexpr KeyCode alt_1 = 0x7800;  // the digit keys of the top row
inline constexpr KeyCode alt_2 = 0x7900;
inline constexpr KeyCode alt_3 = 0x7A00;
inline constexpr KeyCode alt_5 = 0x7C00;

// A character typed on the Alt number pad: scan code 0 and the character.
constexpr KeyCode alt_number_pad(std::uint8_t ch) {
    return key_code(0, ch);
}
}  // namespace key

// Keys the programs make themselves; the BIOS never delivers them.
namespace made_key {
// KALMIR: the keys of its keyboard hook (editor/keys/keyboard_hook.h) carry 0xFF in the
// high byte and one of these codes in the low byte.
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
inline constexpr std::uint8_t editor_marker = 0xFF;
constexpr KeyCode editor_special(std::uint8_t code) {
    return key_code(editor_marker, code);
}
constexpr bool is_editor_special(KeyCode k) {
    return scan_of(k) == editor_marker;
}
// Ctrl 1 .. Ctrl 0: saved macro n (1..10).
constexpr KeyCode editor_saved_macro(int n) {
    return editor_special(static_cast<std::uint8_t>(special::saved_macro_1 + n - 1));
}
// KALMIR: the no-operation key, which the edit loop ignores.
inline constexpr KeyCode editor_no_op = 0xABCD;
// MARQUET: its keyboard hook gives Ctrl C and Ctrl Break the character 0xFF.
inline constexpr KeyCode marquet_ctrl_c = 0x2EFF;
inline constexpr KeyCode marquet_ctrl_break = 0x46FF;
}  // namespace made_key

}  // namespace platform
