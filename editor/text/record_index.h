#pragma once
// RecordIndex: the place of a line record in the LineArea, counted in records from the
// first record of the area. Kept apart from columns and counts so they cannot be mixed up.
#include <compare>
#include <cstddef>

namespace kalmir {

struct RecordIndex {
    std::size_t value = 0;

    constexpr RecordIndex() = default;
    constexpr explicit RecordIndex(std::size_t v) : value(v) {}

    constexpr auto operator<=>(const RecordIndex&) const = default;
    constexpr RecordIndex& operator++() {
        ++value;
        return *this;
    }
    constexpr RecordIndex& operator--() {
        --value;
        return *this;
    }
    constexpr RecordIndex& operator+=(std::ptrdiff_t n) {
        value = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(value) + n);
        return *this;
    }
    constexpr RecordIndex& operator-=(std::ptrdiff_t n) { return *this += -n; }
    friend constexpr RecordIndex operator+(RecordIndex r, std::ptrdiff_t n) { return r += n; }
    friend constexpr RecordIndex operator-(RecordIndex r, std::ptrdiff_t n) { return r -= n; }
    // Number of records from b to a.
    friend constexpr std::ptrdiff_t operator-(RecordIndex a, RecordIndex b) {
        return static_cast<std::ptrdiff_t>(a.value) - static_cast<std::ptrdiff_t>(b.value);
    }
};

}  // namespace kalmir
