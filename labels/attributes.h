#pragma once
// The screen attributes of the label program: the normal attribute chosen at start and the
// intense, reverse and blinking forms every screen derives from it.
#include <cstdint>

namespace marquet {

using Attr = std::uint8_t;

inline constexpr Attr colour_normal = 0x17;  // white on blue
inline constexpr Attr plain_normal = 0x07;   // /GREEN and monochrome adapters

constexpr Attr intense_of(Attr a) {
    return static_cast<Attr>(a | 0x08);
}
// Foreground and background colours change places; blink and intensity stay.
constexpr Attr reverse_of(Attr a) {
    return static_cast<Attr>((((a << 4) | (a >> 4)) & 0x77) | (a & 0x88));
}
constexpr Attr blinking_of(Attr a) {
    return static_cast<Attr>(a | 0x80);
}
constexpr Attr plain_of(Attr a) {
    return static_cast<Attr>(a & ~0x08);
}

// The normal attribute for an adapter and the /GREEN option.
constexpr Attr normal_attribute(bool colour_adapter, bool green_screen) {
    return colour_adapter && !green_screen ? colour_normal : plain_normal;
}

// The attributes a run uses, all made from the normal one.
struct Palette {
    Attr normal = colour_normal;
    Attr intense() const { return intense_of(normal); }
    Attr reverse() const { return reverse_of(normal); }
    Attr blinking() const { return blinking_of(normal); }
};

// A style letter of a screen table applied to an attribute: N normal, H intense,
// R reverse, b blinking, B blinking and intense. Unknown letters leave it as it is.
constexpr Attr styled(Attr a, char style) {
    switch (style) {
        case 'H':
            return intense_of(a);
        case 'R':
            return reverse_of(a);
        case 'b':
            return blinking_of(a);
        case 'B':
            return blinking_of(intense_of(a));
        default:
            return a;
    }
}

}  // namespace marquet
