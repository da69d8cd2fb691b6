/*
 * Stores every line record in one page buffer with a gap of free records at the place of the last
 * change; a logical index maps to its slot by skipping the gap. Inserts grow the storage when the
 * gap is too small, move the gap to the insert place and fill it from the front; erase widens the
 * gap without copying, and move is copy_out, erase and insert.
 */
#include "editor/text/line_area.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace kalmir {

LineArea::LineArea(const Geometry& g, std::size_t capacity_records)
    : g_(g), rs_(static_cast<std::size_t>(g.record_size)), capacity_(capacity_records) {}

RecordView LineArea::operator[](RecordIndex i) {
    return RecordView({slot(physical(i.value)), rs_}, g_);
}

ConstRecordView LineArea::operator[](RecordIndex i) const {
    return ConstRecordView({slot(physical(i.value)), rs_}, g_);
}

void LineArea::move_gap(std::size_t to) {
    // With an empty gap the logical and physical slots coincide, so only the new gap start is
    // recorded.
    if (to == gap_start_ || gap_size_ == 0) {
        gap_start_ = to;
        return;
    }
    if (to < gap_start_) {
        // records [to, gap_start) move up behind the gap
        std::size_t n = gap_start_ - to;
        std::memmove(slot(to + gap_size_), slot(to), n * rs_);
    } else {
        // records [gap_start, to) come down in front of the gap
        std::size_t n = to - gap_start_;
        std::memmove(slot(gap_start_), slot(gap_start_ + gap_size_), n * rs_);
    }
    gap_start_ = to;
}

void LineArea::reserve_gap(std::size_t count) {
    if (count > free_records()) throw std::length_error("LineArea full");
    if (gap_size_ >= count) return;
    // Grow the storage: at least double, never beyond the capacity.
    std::size_t physical_records = size_ + gap_size_;
    // Example: 100 records used, gap 0, count 1: max(200, 101, 64) = 200 records, cut to the
    // capacity if that is smaller.
    reserve(std::min(std::max({physical_records * 2, size_ + count, std::size_t{64}}), capacity_));
}

void LineArea::reserve(std::size_t records) {
    records = std::min(records, capacity_);
    if (records <= size_ + gap_size_) return;
    // The new storage is not cleared; records before the gap keep their offsets, those after it go
    // to the end, and everything in between becomes the gap.
    platform::PageBuffer bigger(records * rs_);
    std::size_t after = size_ - gap_start_;
    std::size_t new_gap = records - size_;
    if (gap_start_) std::memcpy(bigger.data(), storage_.data(), gap_start_ * rs_);
    if (after) {
        std::memcpy(bigger.data() + (gap_start_ + new_gap) * rs_,
                    storage_.data() + (gap_start_ + gap_size_) * rs_, after * rs_);
    }
    storage_ = std::move(bigger);
    gap_size_ = new_gap;
}

void LineArea::insert_blank(RecordIndex at, std::size_t count) {
    reserve_gap(count);
    move_gap(at.value);
    for (std::size_t i = 0; i < count; ++i) {
        make_blank(RecordView({slot(gap_start_ + i), rs_}, g_));
    }
    gap_start_ += count;
    gap_size_ -= count;
    size_ += count;
}

void LineArea::insert_records(RecordIndex at, std::span<const std::uint8_t> records) {
    std::size_t count = records.size() / rs_;
    reserve_gap(count);
    move_gap(at.value);
    if (count) std::memcpy(slot(gap_start_), records.data(), count * rs_);
    gap_start_ += count;
    gap_size_ -= count;
    size_ += count;
}

void LineArea::erase(RecordIndex at, std::size_t count) {
    // Clamps the count to the records from `at` to the end, so erasing at or past the end removes
    // nothing and size_ cannot underflow.
    count = std::min(count, size_ - std::min(at.value, size_));
    // The gap is placed right after the erased records, then its start moves back over them, so
    // they turn into gap without being copied.
    move_gap(at.value + count);
    gap_start_ -= count;
    gap_size_ += count;
    size_ -= count;
}

void LineArea::move(RecordIndex dest, RecordIndex first, RecordIndex last) {
    if (dest >= first && dest <= last) return;
    auto block = copy_out(first, last);
    std::size_t count = last.value - first.value;
    erase(first, count);
    // Example: first 2, last 5, dest 8: after three records are erased dest becomes 5, the same
    // place in the shorter sequence.
    if (dest > last) dest -= static_cast<std::ptrdiff_t>(count);
    insert_records(dest, block);
}

std::vector<std::uint8_t> LineArea::copy_out(RecordIndex first, RecordIndex last) const {
    std::vector<std::uint8_t> out;
    out.reserve((last.value - first.value) * rs_);
    for (std::size_t i = first.value; i < last.value;) {
        // copy runs that lie on one side of the gap in one go
        std::size_t run_end = i < gap_start_ ? std::min(last.value, gap_start_) : last.value;
        const std::uint8_t* p = slot(physical(i));
        out.insert(out.end(), p, p + (run_end - i) * rs_);
        i = run_end;
    }
    return out;
}

PositionOrder compare_positions(TextPosition a, TextPosition b) {
    if (a == b) return PositionOrder::same;
    return a > b ? PositionOrder::after : PositionOrder::before;
}

}  // namespace kalmir
