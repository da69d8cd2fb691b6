/*
 * Builds margin settings and keeps their derived offsets and width in step with L and R;
 * usable_margins clamps the values into the text's columns, and MarginOverride swaps in a block's
 * columns.
 */
#include "editor/state/margin_settings.h"

#include <algorithm>

namespace kalmir {

MarginSettings MarginSettings::make(TextColumn left, TextColumn right, TextColumn indent,
                                    int capacity) {
    MarginSettings m;
    m.set_margins(left, right, capacity);
    m.indent = indent;
    m.parse_state = RulerState::both_seen;
    return m;
}

void MarginSettings::set_margins(TextColumn new_left, TextColumn new_right, int capacity) {
    left = new_left;
    right = new_right;
    left_offset = left.value - 1;
    right_slack = capacity - right.value;
    // For example, L=5 and R=70 in 78 columns give left_offset 4, right_slack 8 and width 66.
    width = right - left + 1;
}

MarginSettings usable_margins(const MarginSettings& m, int capacity) {
    MarginSettings u = m;
    const TextColumn left = std::clamp(m.left, TextColumn{1}, TextColumn{capacity});
    // Clamping R from L keeps R at or above L; L=90 and R=40 with capacity 78 give L=R=78.
    const TextColumn right = std::clamp(m.right, left, TextColumn{capacity});
    u.set_margins(left, right, capacity);
    u.indent = std::clamp(m.indent, TextColumn{0}, right);
    return u;
}

void MarginOverride::use_block_columns(TextColumn block_left, TextColumn block_right,
                                       int capacity) {
    live_.set_margins(block_left, block_right, capacity);
    live_.indent = TextColumn{0};
}

}  // namespace kalmir
