// The layout grid built from the setup's lists, and the label lines built from the grid.
#include "labels/layout.h"

#include <algorithm>

namespace marquet {
namespace {

bool in_grid(const LayoutGrid& grid, int row, int slot) {
    return row >= 0 && row < grid.rows && slot >= 0 && slot < layout_slot_count;
}

}  // namespace

int layout_rows_of(const LabelSetup& setup) {
    // The row count is clamped to 0..layout_row_count, so a last_row before first_row gives an
    // empty grid.
    return std::clamp(setup.usable_rows(), 0, layout_row_count);
}

LayoutGrid build_grid(const LabelSetup& setup) {
    LayoutGrid grid;
    grid.rows = layout_rows_of(setup);
    for (const auto& f : setup.used_fields) {
        if (!in_grid(grid, f.row, f.slot)) continue;
        grid.at(f.row, f.slot).kind = LayoutCell::Kind::field;
        grid.at(f.row, f.slot).index = f.number;
    }
    for (std::size_t t = 0; t < setup.text_entries.size(); ++t) {
        const auto& e = setup.text_entries[t];
        if (!in_grid(grid, e.row, e.slot)) continue;
        // A text entry replaces a field in the same cell and resets its punctuation. Punctuation
        // is laid in afterwards, so it survives, and in any list a later entry for a cell wins.
        grid.at(e.row, e.slot) = {LayoutCell::Kind::text, static_cast<int>(t), -1};
    }
    for (std::size_t k = 0; k < setup.punct_entries.size(); ++k) {
        const auto& p = setup.punct_entries[k];
        if (in_grid(grid, p.row, p.slot)) grid.at(p.row, p.slot).punct = static_cast<int>(k);
    }
    return grid;
}

std::string printed_field_value(std::string_view value) {
    auto last = value.find_last_not_of(' ');
    value = value.substr(0, last == std::string_view::npos ? 0 : last + 1);
    // The part after the last tilde is placed first, so "Smith~John  " prints as "John Smith".
    auto tilde = value.rfind('~');
    if (tilde == std::string_view::npos) return std::string(value);
    std::string out(value.substr(tilde + 1));
    out += ' ';
    out += value.substr(0, tilde);
    return out;
}

LabelLines label_lines_from_fields(const LabelSetup& setup, const LayoutGrid& grid,
                                   const FieldValues& values, std::size_t width) {
    LabelLines label;
    std::size_t used = 0;
    for (int r = 0; r < grid.rows; ++r) {
        // Each line starts with its row's shift of spaces.
        std::string line(static_cast<std::size_t>(
                             std::max<int>(setup.line_shift[static_cast<std::size_t>(r)], 0)),
                         ' ');
        for (int s = 0; s < layout_slot_count; ++s) {
            const LayoutCell& cell = grid.at(r, s);
            if (cell.is_empty()) continue;
            if (cell.kind == LayoutCell::Kind::field)
                line += printed_field_value(values.value_of(cell.index));
            else if (cell.kind == LayoutCell::Kind::text)
                line += setup.text_entries[static_cast<std::size_t>(cell.index)].text;
            if (cell.punct >= 0)
                line += setup.punct_entries[static_cast<std::size_t>(cell.punct)].ch;
            // Every filled cell is followed by a space. The loop stops once the line is past the
            // width, because anything more would be cut off anyway.
            line += ' ';
            if (line.size() > width) break;
        }
        // When the line is all spaces, npos + 1 wraps to 0 and the line becomes empty.
        line.erase(line.find_last_not_of(' ') + 1);
        if (line.size() > width) line.resize(width);
        label.lines.push_back(std::move(line));
        // `used` counts up to the last non-empty line, so trailing blank rows are dropped while
        // blank rows between text lines stay.
        if (!label.lines.back().empty()) used = label.lines.size();
    }
    label.lines.resize(used);
    label.measure();
    return label;
}

}  // namespace marquet
