#pragma once
// The rule that decides where a sentence ends: used by the refill for two spaces after a
// sentence and by the word and sentence counts written when a file is saved.
#include <cstdint>

namespace kalmir {

// Bytes with a meaning to the refill.
namespace format_byte {
inline constexpr std::uint8_t space = 0x20;
inline constexpr std::uint8_t hard_space = 0x16;          // never breaks, never widened
inline constexpr std::uint8_t soft_period = 0xFA;         // never ends a sentence
inline constexpr std::uint8_t indent_placeholder = 0xB1;  // first-line indent while refilling
inline constexpr std::uint8_t marker_escape = 0xFF;       // 0xFF, code: a printer marker
inline constexpr std::uint8_t cr = 0x0D;
inline constexpr std::uint8_t lf = 0x0A;
}  // namespace format_byte

// True when `last` (written after `before_last`) ends a sentence and `next` is a space or CR:
// a period, question mark or exclamation mark after a character above space, or a double
// quote, right parenthesis or apostrophe after one of those three.
bool sentence_end_test(std::uint8_t before_last, std::uint8_t last, std::uint8_t next);

}  // namespace kalmir
