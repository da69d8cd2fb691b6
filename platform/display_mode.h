#pragma once
// How a program writes the 80 x 25 screen: straight into video memory, through the ROM BIOS
// video service (a character at a time, the cursor set for each), or as escape sequences
// for the ANSI.SYS console driver through the DOS standard output.
#include <cstdint>

namespace platform {

enum class DisplayMode : std::uint8_t { direct, bios, ansi };

}  // namespace platform
