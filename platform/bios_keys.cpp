/*
 * Builds at compile time a table of the PC keyboard's keys, with the code the BIOS reports for
 * each key plain and under Shift, Ctrl and Alt. Keys can be looked up by scan code, by name or by
 * typed character. Each code packs the scan code in the high byte and the character in the low
 * byte. bios_code chooses among a key's four codes from the shift-state bits. bios_event wraps
 * that code with the scan code, shift state and action into a KeyEvent.
 */
#include "platform/bios_keys.h"

#include <array>

namespace platform {
namespace {

constexpr KeyCode code(std::uint8_t scan, std::uint8_t ch) {
    return static_cast<KeyCode>(scan << 8 | ch);
}

// The scan code k keys after `first` in a row of the keyboard (k below 16).
constexpr std::uint8_t scan_after(std::uint8_t first, std::size_t k) {
    // Masking k with 0x0F keeps the offset below 16: the row starting at 0x10 gives q 0x10 through
    // p 0x19.
    return static_cast<std::uint8_t>(first + (k & 0x0F));
}

// A letter key: Ctrl gives the control character, Alt the scan code alone.
constexpr BiosKey letter(std::uint8_t scan, char ch) {
    // Ctrl gives ch - 'a' + 1, so a is 1 and z is 26; the Caps Lock tag lets Caps Lock swap the
    // plain and Shift codes.
    char upper = static_cast<char>(ch - 'a' + 'A');
    return BiosKey{scan,
                   false,
                   {},
                   ch,
                   upper,
                   code(scan, static_cast<std::uint8_t>(ch)),
                   code(scan, static_cast<std::uint8_t>(upper)),
                   code(scan, static_cast<std::uint8_t>(ch - 'a' + 1)),
                   code(scan, 0),
                   LockKind::caps};
}

// A key typing a character other than a letter.
constexpr BiosKey symbol(std::uint8_t scan, char base, char shifted, KeyCode ctrl, KeyCode alt) {
    return BiosKey{scan,
                   false,
                   {},
                   base,
                   shifted,
                   code(scan, static_cast<std::uint8_t>(base)),
                   code(scan, static_cast<std::uint8_t>(shifted)),
                   ctrl,
                   alt};
}

constexpr BiosKey named(std::uint8_t scan, std::string_view name, KeyCode plain, KeyCode shift,
                        KeyCode ctrl, KeyCode alt) {
    // Base and shifted stay 0, so find_bios_key_by_char never returns a named key.
    return BiosKey{scan, false, name, 0, 0, plain, shift, ctrl, alt};
}

constexpr BiosKey modifier(std::uint8_t scan, std::string_view name) {
    BiosKey k{scan, false, name};
    // A modifier key reports code 0 from bios_event whatever its other fields hold.
    k.modifier = true;
    return k;
}

// A keypad key whose Shift column (or Num Lock) gives a character.
constexpr BiosKey pad(std::uint8_t scan, std::string_view name, KeyCode plain, KeyCode shift,
                      KeyCode ctrl, KeyCode alt, LockKind lock) {
    return BiosKey{scan, true, name, 0, 0, plain, shift, ctrl, alt, lock};
}

constexpr BiosKey fkey(int n) {
    // F1..F10 are contiguous from scan 0x3B; F11 and F12 come from the extended keyboard.
    if (n <= 10) {
        // F1 gets scan 0x3B and codes with scans 0x3B, 0x54, 0x5E and 0x68; F11 gets scan 0x57 and
        // codes with scans 0x85, 0x87, 0x89 and 0x8B.
        auto s = static_cast<std::uint8_t>(0x3A + n);
        return named(s, {}, code(s, 0), code(static_cast<std::uint8_t>(0x53 + n), 0),
                     code(static_cast<std::uint8_t>(0x5D + n), 0),
                     code(static_cast<std::uint8_t>(0x67 + n), 0));
    }
    auto s = static_cast<std::uint8_t>(0x4C + n);
    auto base = static_cast<std::uint8_t>(0x7A + n);  // 0x85 for F11, 0x86 for F12
    return named(s, {}, code(base, 0), code(static_cast<std::uint8_t>(base + 2), 0),
                 code(static_cast<std::uint8_t>(base + 4), 0),
                 code(static_cast<std::uint8_t>(base + 6), 0));
}

constexpr std::array<std::string_view, 12> fkey_names = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                                         "F7", "F8", "F9", "F10", "F11", "F12"};

constexpr auto make_table() {
    constexpr LockKind N = LockKind::num;
    // The table holds 104 slots but only the first i are filled; the span returned by bios_keys
    // stops at i.
    std::array<BiosKey, 104> t{};
    std::size_t i = 0;
    t[i++] = named(0x01, "Esc", 0x011B, 0x011B, 0x011B, 0x0100);
    constexpr std::string_view digits = "1234567890";
    constexpr std::string_view shifted_digits = "!@#$%^&*()";
    for (std::size_t d = 0; d < digits.size(); ++d) {
        // The digit keys run from scan 0x02 for "1" to 0x0B for "0", with Alt codes built on scans
        // from 0x78 upward.
        auto s = static_cast<std::uint8_t>(0x02 + d);
        KeyCode ctrl = d == 1 ? 0x0300 : d == 5 ? 0x071E : 0;  // Ctrl 2 is NUL, Ctrl 6 is RS
        t[i++] = symbol(s, digits[d], shifted_digits[d], ctrl,
                        code(static_cast<std::uint8_t>(0x78 + d), 0));
    }
    t[i++] = symbol(0x0C, '-', '_', 0x0C1F, 0x8200);
    t[i++] = symbol(0x0D, '=', '+', 0, 0x8300);
    t[i++] = named(0x0E, "Backspace", 0x0E08, 0x0E08, 0x0E7F, 0x0E00);
    t[i++] = named(0x0F, "Tab", 0x0F09, 0x0F00, 0x9400, 0xA500);
    constexpr std::string_view row1 = "qwertyuiop";
    for (std::size_t k = 0; k < row1.size(); ++k)
        t[i++] = letter(scan_after(0x10, k), row1[k]);
    t[i++] = symbol(0x1A, '[', '{', 0x1A1B, 0x1A00);
    t[i++] = symbol(0x1B, ']', '}', 0x1B1D, 0x1B00);
    t[i++] = named(0x1C, "Enter", 0x1C0D, 0x1C0D, 0x1C0A, 0x1C00);
    t[i++] = modifier(0x1D, "Ctrl");
    constexpr std::string_view row2 = "asdfghjkl";
    for (std::size_t k = 0; k < row2.size(); ++k)
        t[i++] = letter(scan_after(0x1E, k), row2[k]);
    t[i++] = symbol(0x27, ';', ':', 0, 0x2700);
    t[i++] = symbol(0x28, '\'', '"', 0, 0x2800);
    t[i++] = symbol(0x29, '`', '~', 0, 0x2900);
    t[i++] = modifier(0x2A, "Shift");
    t[i++] = symbol(0x2B, '\\', '|', 0x2B1C, 0x2B00);
    constexpr std::string_view row3 = "zxcvbnm";
    for (std::size_t k = 0; k < row3.size(); ++k)
        t[i++] = letter(scan_after(0x2C, k), row3[k]);
    t[i++] = symbol(0x33, ',', '<', 0, 0x3300);
    t[i++] = symbol(0x34, '.', '>', 0, 0x3400);
    t[i++] = symbol(0x35, '/', '?', 0, 0x3500);
    t[i++] = modifier(0x36, "RShift");
    t[i++] = modifier(0x38, "Alt");
    t[i] = named(0x39, "Space", 0x3920, 0x3920, 0x3920, 0x3920);
    // Space is built as a named key and then given the space character, so the lookup by character
    // can find it.
    t[i].base = t[i].shifted = ' ';
    ++i;
    t[i++] = modifier(0x3A, "CapsLock");
    for (std::size_t n = 0; n < fkey_names.size(); ++n) {
        t[i] = fkey(static_cast<int>(n) + 1);
        // The name is set after fkey because fkey builds every function key with an empty name.
        t[i++].name = fkey_names[n];
    }
    t[i++] = modifier(0x45, "NumLock");
    t[i++] = modifier(0x46, "ScrollLock");
    // The gray cursor keys: Shift does not change them.
    t[i++] = named(0x47, "Home", 0x4700, 0x4700, 0x7700, 0x9700);
    t[i++] = named(0x48, "Up", 0x4800, 0x4800, 0x8D00, 0x9800);
    t[i++] = named(0x49, "PgUp", 0x4900, 0x4900, 0x8400, 0x9900);
    t[i++] = named(0x4B, "Left", 0x4B00, 0x4B00, 0x7300, 0x9B00);
    t[i++] = named(0x4D, "Right", 0x4D00, 0x4D00, 0x7400, 0x9D00);
    t[i++] = named(0x4F, "End", 0x4F00, 0x4F00, 0x7500, 0x9F00);
    t[i++] = named(0x50, "Down", 0x5000, 0x5000, 0x9100, 0xA000);
    t[i++] = named(0x51, "PgDn", 0x5100, 0x5100, 0x7600, 0xA100);
    t[i++] = named(0x52, "Ins", 0x5200, 0x5200, 0x9200, 0xA200);
    t[i++] = named(0x53, "Del", 0x5300, 0x5300, 0x9300, 0xA300);
    // The keypad: with Alt the digits build a character code, so they have no Alt code.
    t[i++] = pad(0x47, "KP7", 0x4700, 0x4737, 0x7700, 0, N);
    t[i++] = pad(0x48, "KP8", 0x4800, 0x4838, 0x8D00, 0, N);
    t[i++] = pad(0x49, "KP9", 0x4900, 0x4939, 0x8400, 0, N);
    t[i++] = pad(0x4A, "KP-", 0x4A2D, 0x4A2D, 0x8E00, 0x4A00, LockKind::none);
    t[i++] = pad(0x4B, "KP4", 0x4B00, 0x4B34, 0x7300, 0, N);
    t[i++] = pad(0x4C, "KP5", 0x4C00, 0x4C35, 0, 0, N);
    t[i++] = pad(0x4D, "KP6", 0x4D00, 0x4D36, 0x7400, 0, N);
    t[i++] = pad(0x4E, "KP+", 0x4E2B, 0x4E2B, 0x9000, 0x4E00, LockKind::none);
    t[i++] = pad(0x4F, "KP1", 0x4F00, 0x4F31, 0x7500, 0, N);
    t[i++] = pad(0x50, "KP2", 0x5000, 0x5032, 0x9100, 0, N);
    t[i++] = pad(0x51, "KP3", 0x5100, 0x5133, 0x7600, 0, N);
    t[i++] = pad(0x52, "KP0", 0x5200, 0x5230, 0x9200, 0, N);
    t[i++] = pad(0x53, "KP.", 0x5300, 0x532E, 0x9300, 0, N);
    t[i++] = pad(0x37, "KP*", 0x372A, 0x372A, 0x9600, 0x3700, LockKind::none);
    t[i++] = pad(0x35, "KP/", 0x352F, 0x352F, 0x9500, 0xA400, LockKind::none);
    t[i++] = pad(0x1C, "KPEnter", 0x1C0D, 0x1C0D, 0x1C0A, 0xA600, LockKind::none);
    return std::pair{t, i};
}

// Being a constexpr variable, the table is computed during compilation.
constexpr auto table_and_size = make_table();

}  // namespace

std::span<const BiosKey> bios_keys() {
    return std::span(table_and_size.first.data(), table_and_size.second);
}

const BiosKey* find_bios_key(std::uint8_t scan, bool keypad) {
    for (const auto& k : bios_keys()) {
        // The first entry with this scan code and keypad flag wins; with no match the result is
        // null.
        if (k.scan == scan && k.keypad == keypad) return &k;
    }
    return nullptr;
}

const BiosKey* find_bios_key_by_name(std::string_view name) {
    // Names are compared first; letter and symbol keys have no name, so a one-character name such
    // as "a" or "!" falls to the lookup by character. A single space gives null here, even though
    // the Space key types one.
    for (const auto& k : bios_keys()) {
        if (!k.name.empty() && k.name == name) return &k;
    }
    if (name.size() == 1 && name[0] != ' ') return find_bios_key_by_char(name[0]);
    return nullptr;
}

const BiosKey* find_bios_key_by_char(char ch, bool* needs_shift) {
    for (const auto& k : bios_keys()) {
        if (k.keypad || k.base == 0) continue;
        // The first key in table order that types ch wins. needs_shift, when given, reports
        // whether only the Shift character matched: "!" finds the "1" key with needs_shift true,
        // and "A" finds the a key the same way.
        if (k.base == ch || k.shifted == ch) {
            if (needs_shift) *needs_shift = k.base != ch;
            return &k;
        }
    }
    return nullptr;
}

KeyCode bios_code(const BiosKey& key, std::uint8_t shift) {
    // Alt outranks Ctrl, and Ctrl outranks Shift, so Ctrl+Alt yields the Alt code.
    if (shift & shift_bit::alt) return key.alt;
    if (shift & shift_bit::ctrl) return key.ctrl;
    bool shifted = shift & shift_bit::shift;
    // A lock reverses Shift only for keys tagged with it: with Caps Lock on, Shift+a gives the
    // plain code and a alone gives the Shift code. Num Lock does the same for the keypad digits.
    if (key.lock == LockKind::caps && (shift & shift_bit::caps_lock)) shifted = !shifted;
    if (key.lock == LockKind::num && (shift & shift_bit::num_lock)) shifted = !shifted;
    return shifted ? key.shift : key.plain;
}

KeyEvent bios_event(const BiosKey& key, std::uint8_t shift, KeyAction action) {
    KeyEvent e;
    e.code = key.modifier ? 0 : bios_code(key, shift);
    e.scan = key.scan;
    e.shift = shift;
    e.action = action;
    e.keypad = key.keypad;
    return e;
}

}  // namespace platform
