#pragma once
// The two collating weight tables of the sort: every character compares through its weight.
// Ignoring case, small letters weigh as capitals and accented letters as the plain capital;
// respecting case, every capital sorts before every small letter and accented letters weigh
// as the plain letter of their case. Æ and Å follow Z (and æ, å follow z).
#include <array>
#include <cstdint>

namespace kalmir {

enum class CaseRule { sensitive, insensitive };

using WeightTable = std::array<std::uint8_t, 256>;

const WeightTable& collating_weights(CaseRule rule);

}  // namespace kalmir
