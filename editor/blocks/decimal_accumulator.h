#pragma once
// The accumulator of the add-numbers command: 42 decimal digits in ten's complement, the value
// scaled by the largest number of decimals seen so far. A sum that would no longer fit is
// refused and the accumulator keeps its value.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kalmir {

class DecimalAccumulator {
  public:
    static constexpr int digit_count = 42;

    // Adds the number written by `digits` (decimal digits only, most significant first), of
    // which the last `decimals` stand after the separator. False when the sum does not fit.
    bool add(std::string_view digits, int decimals, bool negative);

    int scale() const { return scale_; }  // decimals of the value
    bool negative() const { return digits_[top] == 9; }
    bool zero() const;
    // The digits of the value's magnitude without leading zeros, but at least scale() + 1 of
    // them, so that the whole part is never empty ("0.25", "0").
    std::string magnitude() const;

  private:
    using Digits = std::array<std::uint8_t, digit_count>;  // [0] is the units digit
    static constexpr std::size_t top = digit_count - 1;

    // Multiplies by 10^k; false when the value would not keep its sign digit.
    static bool scale_up(Digits& d, int k);
    static void complement(Digits& d);

    Digits digits_{};
    int scale_ = 0;
};

}  // namespace kalmir
