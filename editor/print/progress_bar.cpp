/*
 * Fills a progress row as body-text steps accumulate: start sizes the cells from the byte count,
 * add turns steps into 16-byte units and fills every cell whose threshold is passed, and complete
 * fills the rest; before start, nothing is drawn.
 */
#include "editor/print/progress_bar.h"

#include "editor/print/print_interaction.h"

namespace kalmir {
namespace {

constexpr std::uint64_t unit_bytes = 16;
constexpr std::uint64_t steps_per_unit = 16;
constexpr std::uint64_t unknown_size_units = 1000;
constexpr int base_cells = 20;

}  // namespace

void ProgressBar::start(std::uint64_t size_bytes, PrintInteraction& ui) {
    ui_ = &ui;
    std::uint64_t s = size_bytes / unit_bytes;
    if (s == 0) s = unknown_size_units;
    // A 21st cell appears when s is a multiple of 20: 320 bytes give s 20, 21 cells of one unit;
    // 336 bytes give s 21, 20 cells of two.
    cells_ = base_cells + ((s + 19) % 20 >= 19 ? 1 : 0);
    cell_size_ = (s + 19) / 20;
    next_threshold_ = cell_size_ + 1;
    next_cell_ = 0;
    units_ = 0;
    steps_ = 0;
    ui.progress_start(cells_);
}

void ProgressBar::add(std::uint64_t steps) {
    if (!ui_) return;
    steps_ += steps;
    units_ += steps_ / steps_per_unit;
    steps_ %= steps_per_unit;
    while (units_ >= next_threshold_ && next_cell_ < cells_) {
        ui_->progress_fill(next_cell_++);
        next_threshold_ += cell_size_;
    }
}

void ProgressBar::complete() {
    if (!ui_) return;
    while (next_cell_ < cells_)
        ui_->progress_fill(next_cell_++);
}

}  // namespace kalmir
