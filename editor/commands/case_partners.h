#pragma once
// The case partner table: for each character of the IBM PC character set, the character of
// the other case, or 0 when it has none. Wherever the command line ignores case (command
// words, find, replace) a pattern character c accepts c itself and case_partner_table[c].
// The table is one-way where the accented letters have no capital of their own: é has the
// partner E, but E has the partner e, so an é finds é and E while an E finds E and e only.
#include <array>
#include <cstdint>

namespace kalmir {

namespace detail {
constexpr std::array<std::uint8_t, 256> make_case_partner_table() {
    std::array<std::uint8_t, 256> t{};
    constexpr std::size_t to_lower = 'a' - 'A';
    for (std::size_t c = 'A'; c <= 'Z'; ++c) {
        t[c] = static_cast<std::uint8_t>(c + to_lower);
        t[c + to_lower] = static_cast<std::uint8_t>(c);
    }
    struct Pair {
        std::uint8_t c, partner;
    };
    constexpr Pair accented[] = {
        {0x81, 0x9A}, {0x82, 'E'},  {0x83, 'A'},  {0x84, 0x8E}, {0x85, 'A'},  {0x86, 0x8F},
        {0x87, 'C'},  {0x88, 'E'},  {0x89, 'E'},  {0x8A, 'E'},  {0x8B, 'I'},  {0x8C, 'I'},
        {0x8D, 'I'},  {0x8E, 0x84}, {0x8F, 0x86}, {0x90, 0x82}, {0x91, 0x92}, {0x92, 0x91},
        {0x93, 'O'},  {0x94, 0x99}, {0x99, 0x94}, {0x9A, 0x81}, {0xA0, 'A'},  {0xA1, 'I'},
        {0xA2, 'O'},  {0xA3, 'U'},  {0xA4, 0xA5}, {0xA5, 0xA4},
    };
    for (const Pair& p : accented)
        t[p.c] = p.partner;
    return t;
}
}  // namespace detail

inline constexpr std::array<std::uint8_t, 256> case_partner_table =
    detail::make_case_partner_table();

// The other-case form of c, or 0.
constexpr std::uint8_t case_partner(std::uint8_t c) {
    return case_partner_table[c];
}

// Whether the text character t is accepted where a pattern (or a command word) has p, with
// case ignored: t is p itself or p's partner.
constexpr bool accepts_ignoring_case(std::uint8_t p, std::uint8_t t) {
    return t == p || (t != 0 && t == case_partner_table[p]);
}

}  // namespace kalmir
