#pragma once
// ProgressBar: how far a foreground print has come, as a row of cells that fill one by one.
// The document's size in 16-byte units is shared out over 20 cells (21 for some sizes);
// every 16 steps spent on body text count one unit.
#include <cstdint>

namespace kalmir {

class PrintInteraction;

class ProgressBar {
  public:
    // Draws the empty bar for a document of `size_bytes` bytes (0: not known).
    void start(std::uint64_t size_bytes, PrintInteraction& ui);
    // `steps` more steps of body text.
    void add(std::uint64_t steps);
    // The print is complete: every cell filled.
    void complete();

    int cells() const { return cells_; }
    std::uint64_t cell_size() const { return cell_size_; }

  private:
    PrintInteraction* ui_ = nullptr;
    int cells_ = 0;
    int next_cell_ = 0;
    std::uint64_t cell_size_ = 1;
    std::uint64_t next_threshold_ = 0;
    std::uint64_t units_ = 0;
    std::uint64_t steps_ = 0;  // steps not yet counted as a unit
};

}  // namespace kalmir
