/*
 * Builds the two 256-entry collating weight tables, each starting from the identity so that every
 * code weighs as itself unless it is moved. Both tables shift the six punctuation marks after Z up
 * by two, freeing two weights for Æ and Å. The case-sensitive table also moves the small letters
 * above every capital, which frees two more weights after z. Each table is built once, on first
 * request.
 */
#include "editor/blocks/collating.h"

#include <string_view>

#include "editor/blocks/pc_chars.h"

namespace kalmir {
namespace {

void weigh_as(WeightTable& w, std::string_view shown, std::uint8_t weight) {
    for (char c : pc_chars(shown))
        w[static_cast<std::uint8_t>(c)] = weight;
}

WeightTable identity() {
    WeightTable w{};
    for (std::size_t i = 0; i < w.size(); ++i)
        w[i] = static_cast<std::uint8_t>(i);
    return w;
}

// [ \ ] ^ _ ` move up two places, leaving two free weights right after Z.
void punctuation_after_capitals(WeightTable& w) {
    // The codes 0x5B to 0x60 get the weights 0x5D to 0x62. The freed weights 0x5B and 0x5C go to Æ
    // and Å.
    for (int c = '['; c <= '`'; ++c)
        w[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c + 2);
}

WeightTable case_insensitive() {
    WeightTable w = identity();
    // This runs before the punctuation shift, and the two touch separate codes, so their order
    // does not matter here.
    for (int c = 'a'; c <= 'z'; ++c)
        w[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - 'a' + 'A');
    punctuation_after_capitals(w);
    weigh_as(w, "Ææ", 0x5B);
    weigh_as(w, "Åå", 0x5C);
    weigh_as(w, "Çç", 'C');
    weigh_as(w, "üûùúÜ", 'U');
    weigh_as(w, "éêëèÉ", 'E');
    weigh_as(w, "âäàáÄ", 'A');
    weigh_as(w, "ïîìí", 'I');
    weigh_as(w, "ôöòóÖ", 'O');
    weigh_as(w, "ñÑ", 'N');
    w[0xE6] = 0xDC;
    return w;
}

WeightTable case_sensitive() {
    WeightTable w = identity();
    punctuation_after_capitals(w);
    for (int c = 'a'; c <= 'z'; ++c)  // 0x63..0x7C: after every capital
        w[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - 'a' + 0x63);
    for (int c = '{'; c <= 0x7F; ++c)  // { | } ~ and 0x7F: 0x7F..0x83
        w[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - '{' + 0x7F);
    weigh_as(w, "Æ", 0x5B);
    weigh_as(w, "Å", 0x5C);
    weigh_as(w, "æ", 0x7D);
    weigh_as(w, "å", 0x7E);
    weigh_as(w, "Ç", 'C');
    weigh_as(w, "Ä", 'A');
    weigh_as(w, "É", 'E');
    weigh_as(w, "Ö", 'O');
    weigh_as(w, "Ü", 'U');
    weigh_as(w, "Ñ", 'N');
    // small must read the table after the letters have moved. For example, small('u') is 0x77, not
    // 0x75.
    const auto small = [&w](char letter) { return w[static_cast<std::uint8_t>(letter)]; };
    weigh_as(w, "üûùú", small('u'));
    weigh_as(w, "éêëè", small('e'));
    weigh_as(w, "âäàá", small('a'));
    weigh_as(w, "ç", small('c'));
    weigh_as(w, "ïîìí", small('i'));
    weigh_as(w, "ôöòó", small('o'));
    weigh_as(w, "ñ", small('n'));
    return w;
}

}  // namespace

// Both tables are built on the first call, and the returned reference lasts for the rest of the
// program.
const WeightTable& collating_weights(CaseRule rule) {
    static const WeightTable sensitive = case_sensitive();
    static const WeightTable insensitive = case_insensitive();
    return rule == CaseRule::sensitive ? sensitive : insensitive;
}

}  // namespace kalmir
