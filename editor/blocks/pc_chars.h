#pragma once
// Characters of the PC character set written as they look (UTF-8 in the source), so that the
// tables of letters and line-drawing characters read as they are shown on the screen.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/cp437.h"

namespace kalmir {

// The PC bytes of a run of characters.
inline std::string pc_chars(std::string_view shown) {
    return platform::utf8_to_cp437(shown);
}
// The PC byte of one character.
inline std::uint8_t pc_char(std::string_view shown) {
    return static_cast<std::uint8_t>(pc_chars(shown).at(0));
}

}  // namespace kalmir
