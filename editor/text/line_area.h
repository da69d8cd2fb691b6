#pragma once
// LineArea: the records of every file in memory, file after file, in one ordered sequence of
// fixed-size LineRecords. Its capacity (in whole records) is fixed at start-up from the memory
// plan; storage grows as text arrives, up to that capacity.
//
// Inserting or deleting lines does not move the whole tail: the free records are kept as a
// gap at the place of the last change, so a run of edits moving through the text (reformat,
// replace all, mail merge) costs time in proportion to the text, not to its square.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "editor/text/geometry.h"
#include "editor/text/line_record.h"
#include "editor/text/record_index.h"
#include "platform/page_buffer.h"

namespace kalmir {

class LineArea {
  public:
    LineArea(const Geometry& g, std::size_t capacity_records);

    const Geometry& geometry() const { return g_; }
    std::size_t capacity() const { return capacity_; }
    std::size_t size() const { return size_; }  // records in use
    std::size_t free_records() const { return capacity_ - size_; }
    RecordIndex end() const { return RecordIndex{size_}; }

    RecordView operator[](RecordIndex i);
    ConstRecordView operator[](RecordIndex i) const;

    // Opens count blank records before `at` (at == end() appends). The caller has made sure
    // of the room (ensure_room); running out anyway throws std::length_error.
    void insert_blank(RecordIndex at, std::size_t count = 1);
    // Inserts whole records given as bytes (a multiple of the record size) before `at`.
    void insert_records(RecordIndex at, std::span<const std::uint8_t> records);
    void erase(RecordIndex at, std::size_t count = 1);
    // Makes room for `records` records in all without growing again (a hint; never beyond
    // the capacity).
    void reserve(std::size_t records);
    // Moves the records [first, last) so that they stand before `dest` (dest outside the
    // range); the records in between shift to make room.
    void move(RecordIndex dest, RecordIndex first, RecordIndex last);
    // The bytes of records [first, last), in order.
    std::vector<std::uint8_t> copy_out(RecordIndex first, RecordIndex last) const;

  private:
    std::uint8_t* slot(std::size_t physical) { return storage_.data() + physical * rs_; }
    const std::uint8_t* slot(std::size_t physical) const {
        return storage_.data() + physical * rs_;
    }
    std::size_t physical(std::size_t logical) const {
        return logical < gap_start_ ? logical : logical + gap_size_;
    }
    void move_gap(std::size_t to);
    void reserve_gap(std::size_t count);

    Geometry g_;
    std::size_t rs_;        // record size in bytes
    std::size_t capacity_;  // records the user may hold
    // records before the gap, the gap, records after it; the gap is never read, so the
    // storage is not cleared when it grows
    platform::PageBuffer storage_;
    std::size_t size_ = 0;
    std::size_t gap_start_ = 0;  // logical index where the gap stands
    std::size_t gap_size_ = 0;   // records in the gap
};

struct TextPosition {
    RecordIndex record;
    TextColumn column{1};
    friend auto operator<=>(const TextPosition&, const TextPosition&) = default;
};
// Where position a stands against b (the record holds 0 same, 1 after, 2 before).
enum class PositionOrder : std::uint8_t { same = 0, after = 1, before = 2 };
PositionOrder compare_positions(TextPosition a, TextPosition b);

}  // namespace kalmir
