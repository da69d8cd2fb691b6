#pragma once
// Sorting the lines of a block by up to eight keys. Either whole line records move (text,
// printer markers and all), or only the characters inside the block's columns move, the text
// outside them and the markers staying with their lines. Lines equal in every key may come
// out in any order (here they keep their order). The sort needs no stack beyond its own
// frames, so any number of lines sorts; it fails only when the memory for its line index
// cannot be had, and then the text is as it was.
#include <span>

#include "editor/blocks/block_rect.h"
#include "editor/blocks/sort_keys.h"

namespace kalmir {

enum class SortMove {
    whole_lines,    // Alt S
    block_columns,  // Ctrl S
};

enum class SortResult {
    sorted,
    no_memory,  // "Inadequate stack space for requested sort ..."; nothing moved
};

// Sorts the lines of `rect`. With no keys, one key covers the block's width, ascending and
// respecting case. Moving only the block's columns leaves special lines where they are.
SortResult sort_block(LineArea& lines, const BlockRect& rect, std::span<const SortKey> keys,
                      SortMove move);

}  // namespace kalmir
