#pragma once
// Aligning the lines of a block on a character: in each line the first occurrence of the
// character inside the block's columns is brought to the alignment column, as far as the
// blanks at the block's ends in that line allow. Only the block's columns move; text outside
// them and the printer markers stay where they are.
#include <cstdint>
#include <optional>
#include <string_view>

#include "editor/blocks/block_rect.h"

namespace kalmir {

struct AlignTarget {
    std::uint8_t character = 0;
    TextColumn column = text_column(1);
    friend bool operator==(const AlignTarget&, const AlignTarget&) = default;
};

// Reads the entry field: its first non-blank character is the alignment character and its
// column the alignment column (`origin` is the column under the entry's first character).
// Nothing for an empty entry (the command ends).
std::optional<AlignTarget> parse_align_entry(std::string_view entry, TextColumn origin);

// Aligns every ordinary line of the block; lines without the character are left alone.
void align_block(LineArea& lines, const BlockRect& rect, AlignTarget target);

}  // namespace kalmir
