#pragma once
// WhoopsRing: the last ten lines that editing commands saved before changing or removing
// them, so that Ctrl W can bring them back; and the single-line save's memory of the line it
// kept last, so that a line is kept once however many keys change it.
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "editor/text/record_index.h"

namespace kalmir {

class WhoopsRing {
  public:
    static constexpr std::size_t capacity = 10;

    // Keeps a copy of a deleted record (its bytes); the oldest falls out when full.
    void save(std::span<const std::uint8_t> record);
    bool empty() const { return records_.empty(); }
    std::size_t size() const { return records_.size(); }
    // The most recently saved record, removed from the ring.
    std::vector<std::uint8_t> take_last();

    // The single-line save: whether the line has been kept since the cursor came to it.
    bool line_saved(RecordIndex line) const { return saved_line_ == line; }
    void mark_line_saved(RecordIndex line) { saved_line_ = line; }
    // The next single-line save keeps its line again (the cursor went to another line, or
    // F5, Alt D or TAB mode ran).
    void rearm() { saved_line_.reset(); }
    // The edit loop reports the cursor line before each key; another line re-arms the save.
    void note_cursor_line(RecordIndex line) {
        if (saved_line_ && *saved_line_ != line) saved_line_.reset();
    }

  private:
    std::deque<std::vector<std::uint8_t>> records_;
    std::optional<RecordIndex> saved_line_;
};

}  // namespace kalmir
