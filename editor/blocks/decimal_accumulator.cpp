/*
 * Keeps a signed decimal sum as a fixed array of digits, least significant first, in ten's
 * complement, together with a count of decimal places. add aligns the stored sum and the new value
 * to the larger scale, complements a negative value and adds digit by digit. magnitude complements
 * the sum back for output.
 */
#include "editor/blocks/decimal_accumulator.h"

#include <algorithm>

namespace kalmir {

// The top digit is kept as a sign digit, 0 or 9, so magnitudes up to 10^41 fit either way and
// the sum of two of them can never wrap round unnoticed.
bool DecimalAccumulator::scale_up(Digits& d, int k) {
    if (k <= 0) return true;
    // A shift of the whole width keeps only a zero sum, and any other value makes it fail.
    if (k >= digit_count) return std::all_of(d.begin(), d.end(), [](auto x) { return x == 0; });
    const std::uint8_t sign = d[top];
    // The top k digits and the sign digit must all equal the sign, so no significant digit is
    // shifted out.
    for (std::size_t i = top - static_cast<std::size_t>(k); i <= top; ++i)
        if (d[i] != sign) return false;
    const auto shift = static_cast<std::size_t>(k);
    for (std::size_t i = top; i >= shift; --i)
        d[i] = d[i - shift];
    std::fill(d.begin(), d.begin() + k, std::uint8_t{0});
    return true;
}

void DecimalAccumulator::complement(Digits& d) {
    // This takes the nine's complement of each digit and adds one. For example, 3 becomes 7
    // followed by nines, which stands for -3.
    int carry = 1;
    for (auto& x : d) {
        const int v = 9 - x + carry;
        x = static_cast<std::uint8_t>(v % 10);
        carry = v / 10;
    }
}

bool DecimalAccumulator::add(std::string_view digits, int decimals, bool negative) {
    const auto first = std::min(digits.find_first_not_of('0'), digits.size());
    const std::string_view significant = digits.substr(first);
    // At most top significant digits fit below the sign digit. An empty or all-zero string adds
    // zero.
    if (significant.size() > top) return false;
    Digits value{};
    for (std::size_t i = 0; i < significant.size(); ++i)
        value[i] = static_cast<std::uint8_t>(significant[significant.size() - 1 - i] - '0');

    // Both operands go to the larger scale. For example, a sum of 1.5 (15, scale 1) plus "250"
    // with 2 decimals scales the sum to 150 and gives 400 at scale 2, that is 4.00.
    const int scale = std::max(scale_, decimals);
    Digits sum = digits_;
    if (!scale_up(sum, scale - scale_) || !scale_up(value, scale - decimals)) return false;
    if (negative) complement(value);
    // Any carry out of the top digit is dropped, as ten's complement addition requires.
    int carry = 0;
    for (std::size_t i = 0; i < sum.size(); ++i) {
        const int v = sum[i] + value[i] + carry;
        sum[i] = static_cast<std::uint8_t>(v % 10);
        carry = v / 10;
    }
    // A top digit other than 0 or 9 means the sum overflowed. The stored sum and scale are changed
    // only after this check passes, so a failed add leaves them as they were.
    if (sum[top] != 0 && sum[top] != 9) return false;
    digits_ = sum;
    scale_ = scale;
    return true;
}

bool DecimalAccumulator::zero() const {
    return std::all_of(digits_.begin(), digits_.end(), [](auto x) { return x == 0; });
}

std::string DecimalAccumulator::magnitude() const {
    Digits m = digits_;
    if (negative()) complement(m);
    std::string text;
    for (std::size_t i = m.size(); i-- > 0;)
        text += static_cast<char>('0' + m[i]);
    const auto keep = static_cast<std::size_t>(scale_) + 1;
    // At least scale_ + 1 digits are kept, so there is always one integer digit. For example, 5 at
    // scale 2 gives "005", meaning 0.05, with no point written.
    const auto first = std::min(text.find_first_not_of('0'), text.size() - keep);
    return text.substr(first);
}

}  // namespace kalmir
