#pragma once
// Screen attributes: deriving an attribute from the current one by an attribute code, and
// reversing one (foreground and background swapped, intensity and blink kept in place).
#include <cstdint>

namespace kalmir {

// Attribute codes, as stored in panels and used by every drawing call.
enum class AttrCode : std::uint8_t {
    plain = 0,     // intensity and blink cleared
    reversed = 1,  // reversed and plain
    bright = 2,    // intensity set
    reversed_bright = 3,
    unchanged = 4,
};

// Swaps the foreground and background nibbles; bit 3 stays the intensity bit and bit 7 the
// blink bit (so the two bits trade places after the swap).
constexpr std::uint8_t reverse_attribute(std::uint8_t a) {
    std::uint8_t swapped = static_cast<std::uint8_t>((a << 4) | (a >> 4));
    std::uint8_t bit3 = swapped & 0x08, bit7 = swapped & 0x80;
    return static_cast<std::uint8_t>((swapped & 0x77) | (bit3 << 4) | (bit7 >> 4));
}

// The attribute that code gives from base; blink sets bit 7, otherwise bit 7 is cleared.
constexpr std::uint8_t derive_attribute(std::uint8_t base, AttrCode code, bool blink = false) {
    std::uint8_t a = base;
    switch (code) {
        case AttrCode::plain:
            a = base & 0x77;
            break;
        case AttrCode::reversed:
            a = reverse_attribute(base) & 0x77;
            break;
        case AttrCode::bright:
            a = base | 0x08;
            break;
        case AttrCode::reversed_bright:
            a = reverse_attribute(base) | 0x08;
            break;
        case AttrCode::unchanged:
            break;
    }
    return static_cast<std::uint8_t>(blink ? (a | 0x80) : (a & 0x7F));
}

// A raw code byte (0..4, bit 7 the blink flag in panel entries) as a code; anything
// unknown counts as unchanged.
constexpr AttrCode attr_code_from_byte(std::uint8_t b) {
    std::uint8_t c = b & 0x7F;
    return c <= 4 ? static_cast<AttrCode>(c) : AttrCode::unchanged;
}

}  // namespace kalmir
