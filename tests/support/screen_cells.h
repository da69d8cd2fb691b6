#pragma once
// Reading the cell screen back in tests: characters as code page 437 bytes, attributes.
#include <string>

#include "platform/cell_screen.h"

namespace kalmir::testing {

// The characters of n cells from (row, col), as bytes.
inline std::string cell_chars(const platform::CellScreen& s, int row, int col, int n) {
    std::string out;
    for (int c = col; c < col + n && c < platform::screen_cols; ++c)
        out += static_cast<char>(s.at(row, c).ch);
    return out;
}

inline std::uint8_t cell_attr(const platform::CellScreen& s, int row, int col) {
    return s.at(row, col).attr;
}

}  // namespace kalmir::testing
