/*
 * Gives the reader tests a RecordSink that copies each stored record into a vector and reports
 * full once a limit is reached. read_bytes wraps a string in a MemorySource, runs read_stream into
 * that sink, and returns the records together with the ReadOutcome. describe and describe_all turn
 * record bytes into short strings, so a whole file can be compared as a list of lines.
 */
#pragma once
// Reading and writing the stream form in tests: records collected in a vector, and their
// readable form.
#include <string>
#include <vector>

#include "editor/text/stream_reader.h"
#include "editor/text/stream_writer.h"

namespace kalmir::testing {

class VectorSink : public RecordSink {
  public:
    // The default limit of SIZE_MAX means the sink never reports full.
    explicit VectorSink(std::size_t limit = SIZE_MAX) : limit_(limit) {}
    void store(ConstRecordView r) override {
        // Each record's bytes are copied out of the view into their own vector.
        records.emplace_back(r.bytes().begin(), r.bytes().end());
    }
    // Once the limit is reached, full reports true, and StopsWhenTheSinkIsFull shows the reader
    // then reports too_large if input is left over.
    bool full() const override { return records.size() >= limit_; }
    std::vector<std::vector<std::uint8_t>> records;

  private:
    std::size_t limit_;
};

struct Read {
    std::vector<std::vector<std::uint8_t>> records;
    ReadOutcome outcome;
};

inline Read read_bytes(std::string_view bytes, const Geometry& g, ReaderSettings s = {},
                       std::size_t limit = SIZE_MAX) {
    // These stops are used only when the settings carry none.
    static const TextColumn default_stops[] = {TextColumn{5}, TextColumn{15}, TextColumn{35},
                                               TextColumn{55}, TextColumn{74}};
    if (s.tab_stops.empty()) s.tab_stops = default_stops;
    MemorySource src({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    VectorSink sink(limit);
    Read r;
    // The whole string length is given as the stream length.
    r.outcome = read_stream(src, bytes.size(), g, s, sink);
    r.records = std::move(sink.records);
    return r;
}

// "text", "text{m3@5}" for markers (code @ column), "<Auto-Page>", "<User-Page 12  >".
inline std::string describe(const std::vector<std::uint8_t>& bytes, const Geometry& g) {
    ConstRecordView r(bytes, g);
    // A special line is described by its name, and a User-Page line also by its page reference.
    if (r.is_special()) {
        if (r.type() == SpecialLineType::user_page)
            return "<User-Page " + user_page_reference(r) + ">";
        return "<" + std::string(special_line_name(r.type())) + ">";
    }
    std::string s(r.text_view());
    // Markers follow the text in their stored order, as code @ column.
    for (int k = 0; k < r.marker_count(); ++k) {
        s += "{m" + std::to_string(r.marker(k).code) + "@" + std::to_string(r.marker(k).column) +
             "}";
    }
    return s;
}

inline std::vector<std::string> describe_all(const Read& r, const Geometry& g) {
    std::vector<std::string> out;
    for (const auto& rec : r.records)
        out.push_back(describe(rec, g));
    return out;
}

}  // namespace kalmir::testing
