#pragma once
// MarginSettings: the left margin, right margin and first-line indent of the tab ruler, with
// the derived widths; and MarginOverride, which lets one command work with other margins (a
// block's columns, no indent) and puts the ruler's margins back on every way out.
#include <cstdint>

#include "editor/text/columns.h"

namespace kalmir {

// How far interpreting the ruler got.
enum class RulerState : std::uint8_t {
    nothing_seen = 0,
    left_seen = 1,
    both_seen = 2,
    broken = 3,
};

struct MarginSettings {
    TextColumn left{1};    // L
    TextColumn right{1};   // R
    int left_offset = 0;   // L - 1, the columns before the left margin
    int right_slack = 0;   // C - R, the columns after the right margin
    int width = 1;         // W = R - L + 1
    TextColumn indent{0};  // first-line indent column I; 0 = no indent
    RulerState parse_state = RulerState::nothing_seen;

    // Margins L and R with indent I in a text of `capacity` columns, the derived fields set.
    static MarginSettings make(TextColumn left, TextColumn right, TextColumn indent, int capacity);
    // Changes L and R and recomputes the derived fields.
    void set_margins(TextColumn new_left, TextColumn new_right, int capacity);
    bool has_indent() const { return indent.value > 0; }

    friend bool operator==(const MarginSettings&, const MarginSettings&) = default;
};

// Margins made safe for a text of `capacity` columns: 1 <= L <= R <= capacity, 0 <= I <= R.
MarginSettings usable_margins(const MarginSettings& m, int capacity);

// Holds the live margins of one command. Whatever the command changes through it (or
// directly) is undone when the guard goes, also when the command ends with an error.
class MarginOverride {
  public:
    explicit MarginOverride(MarginSettings& live) : live_(live), saved_(live) {}
    ~MarginOverride() { live_ = saved_; }
    MarginOverride(const MarginOverride&) = delete;
    MarginOverride& operator=(const MarginOverride&) = delete;

    // The margins become a block's columns, with no indent.
    void use_block_columns(TextColumn block_left, TextColumn block_right, int capacity);
    // The indent column for this command only (the centring commands use 0).
    void set_indent(TextColumn indent) { live_.indent = indent; }
    // True once the live margins differ from the ones saved.
    bool overridden() const { return !(live_ == saved_); }
    const MarginSettings& saved() const { return saved_; }

  private:
    MarginSettings& live_;
    MarginSettings saved_;
};

}  // namespace kalmir
