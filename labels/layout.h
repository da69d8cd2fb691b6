#pragma once
// The label layout of a database or comma-delimited source: the grid of usable rows and
// six column slots holding fields, fixed texts and punctuation, and the label lines built
// from it for one record.
#include <array>
#include <cstdint>
#include <string>

#include "labels/formula_eval.h"
#include "labels/label_lines.h"
#include "labels/label_setup.h"

namespace marquet {

inline constexpr int layout_slot_count = static_cast<int>(setup_limits::layout_slots);
inline constexpr int layout_row_count = static_cast<int>(setup_limits::layout_rows);

struct LayoutCell {
    enum class Kind : std::uint8_t { empty, field, text };
    Kind kind = Kind::empty;
    int index = -1;  // field: the field's number in the record; text: the text entry
    int punct = -1;  // the punctuation entry after the slot, -1 for none

    bool is_empty() const { return kind == Kind::empty && punct < 0; }
};

struct LayoutGrid {
    int rows = 0;  // the label's usable rows, at most 22
    std::array<std::array<LayoutCell, setup_limits::layout_slots>, setup_limits::layout_rows>
        cells{};

    LayoutCell& at(int row, int slot) {
        return cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(slot)];
    }
    const LayoutCell& at(int row, int slot) const {
        return cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(slot)];
    }
};

// The usable rows of the setup that the layout can use (at most 22).
int layout_rows_of(const LabelSetup& setup);

// Fills the grid from the setup's lists: placed fields, texts, then punctuation.
LayoutGrid build_grid(const LabelSetup& setup);

// A field value as printed: trailing spaces removed, and the part after the last "~" put
// in front with a space ("Smith~John" becomes "John Smith").
std::string printed_field_value(std::string_view value);

// The label's lines for one record, each cut to `width` characters, up to the last row
// that holds anything; fields are read by their numbers from `values`. Not compressed.
LabelLines label_lines_from_fields(const LabelSetup& setup, const LayoutGrid& grid,
                                   const FieldValues& values, std::size_t width);

}  // namespace marquet
