// Arbitrary bytes through the stream reader into a small LineArea, with a small read buffer
// and varying geometry, from/for and room: no crash, and the stored records keep their
// invariants (text length, marker counts and columns, line ends).
#include <cstdint>
#include <cstdlib>
#include <span>

#include "editor/text/line_area.h"
#include "editor/text/stream_reader.h"

namespace {

using namespace kalmir;

// Record sink that appends each stored record's bytes at the end of the area; full() turns true
// once area_.size() has reached the limit given at construction.
class AreaSink : public RecordSink {
  public:
    AreaSink(LineArea& area, std::size_t limit) : area_(area), limit_(limit) {}
    void store(ConstRecordView r) override { area_.insert_records(area_.end(), r.bytes()); }
    bool full() const override { return area_.size() >= limit_; }

  private:
    LineArea& area_;
    std::size_t limit_;
};

// Checks one stored record: it must end in CR LF, a special record must have no text and a type of
// at most 15, and an ordinary record must have no more text than the capacity, no space in its
// last text column, and only spaces past it.
void check(ConstRecordView r) {
    const Geometry& g = r.geometry();
    auto b = r.bytes();
    if (b[b.size() - 2] != '\r' || b[b.size() - 1] != '\n') std::abort();
    if (r.is_special()) {
        if (r.text_length() != 0 || static_cast<int>(r.type()) > 15) std::abort();
        return;
    }
    int len = r.text_length();
    if (len > g.text_capacity) std::abort();
    if (len > 0 && r.at(kalmir::TextColumn{len}) == ' ') std::abort();
    for (int c = len + 1; c <= g.text_capacity; ++c) {
        if (r.at(kalmir::TextColumn{c}) != ' ') std::abort();
    }
    // At most markers_per_line markers, each with a column from 1 to one past the capacity and a
    // code from 1 to 12.
    if (r.marker_count() > g.markers_per_line) std::abort();
    for (int k = 0; k < r.marker_count(); ++k) {
        auto m = r.marker(k);
        if (m.column < 1 || m.column > g.text_capacity + 1 || m.code < 1 || m.code > 12)
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    // Width runs from 78 to 255 and markers from 0 to 20.
    const int width = 78 + data[0] % 178;
    const int markers = data[1] % 21;
    ReaderSettings s;
    s.buffer_bytes = 1024;
    s.unit = data[2] & 1 ? kalmir::CountUnit::pages : kalmir::CountUnit::lines;
    s.from = static_cast<std::uint16_t>((data[2] >> 1) % 8);
    // A data[3] below 200 gives an unlimited count of 0xFFFF, otherwise 1 to 56; page_text_lines
    // takes 1 to 60 from the same byte.
    s.for_count = data[3] < 200 ? 0xFFFF : static_cast<std::uint16_t>(data[3] - 199);
    s.page_text_lines = 1 + data[3] % 60;
    static const kalmir::TextColumn stops[] = {kalmir::TextColumn{5}, kalmir::TextColumn{15},
                                               kalmir::TextColumn{35}, kalmir::TextColumn{55},
                                               kalmir::TextColumn{74}};
    s.tab_stops = stops;
    Geometry g = Geometry::make(width, markers);
    LineArea area(g, 4096);
    // The record limit runs from 1 (data[1] 0) to 4081 (data[1] 255).
    AreaSink sink(area, 1 + data[1] * 16u);
    MemorySource src(std::span<const std::uint8_t>(data + 4, size - 4));
    read_stream(src, size - 4, g, s, sink);
    for (RecordIndex i{0}; i < area.end(); ++i)
        check(area[i]);
    return 0;
}
