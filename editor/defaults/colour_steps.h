#pragma once
// Stepping the colours of a screen attribute byte, as the defaults panels' Ctrl F, Alt F,
// Ctrl B and Alt B do.
#include <cstdint>

namespace kalmir {

// The foreground colour stepped (modulo 16), the background and blink bits kept.
constexpr std::uint8_t step_foreground(std::uint8_t attr, int step) {
    const int fg = ((attr & 0x0F) + step % 16 + 16) % 16;
    return static_cast<std::uint8_t>((attr & 0xF0) | fg);
}

// The background colour stepped (modulo 8), the blink bit cleared.
constexpr std::uint8_t step_background(std::uint8_t attr, int step) {
    const int bg = (((attr & 0x70) >> 4) + step % 8 + 8) % 8;
    return static_cast<std::uint8_t>((attr & 0x0F) | (bg << 4));
}

}  // namespace kalmir
