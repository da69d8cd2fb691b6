#pragma once
// The stream reader: turns the stream form of text (lines ending CR LF, printer markers as
// 0xFF and a code, special lines as 0xFF and type + 12, page lines as 0x0C forms) into
// LineRecords, one at a time, handing each to a RecordSink. It expands TABs through the tab
// stops, breaks lines longer than the text field at their last blank, skips to a first line
// or page and stops after a number of lines or pages.
#include <cstdint>
#include <optional>
#include <span>

#include "editor/text/chunked_input.h"
#include "editor/text/line_record.h"

namespace kalmir {

class RecordSink {
  public:
    virtual ~RecordSink() = default;
    // Takes one finished record.
    virtual void store(ConstRecordView record) = 0;
    // No more records fit.
    virtual bool full() const = 0;
};

// A for count that reads to the end.
inline constexpr std::uint16_t read_to_end = 0xFFFF;

// What the from and for values count.
enum class CountUnit : std::uint8_t { lines, pages };

struct ReaderSettings {
    std::size_t buffer_bytes = 4096;        // the read buffer: (read_buffer_k + 1) x 1024
    CountUnit unit = CountUnit::lines;      // of from and for
    std::uint16_t from = 0;                 // lines (pages) to skip
    std::uint16_t for_count = read_to_end;  // lines (pages) to read
    int page_text_lines = 55;
    std::span<const TextColumn> tab_stops;  // ascending
};

struct ReadOutcome {
    platform::DosError error = platform::DosError::none;
    bool too_large = false;       // the sink filled before the input ended
    bool start_past_end = false;  // the input ended before the first line to read
    bool markers_lost = false;    // a printer marker found no free slot
    std::uint64_t paragraphs_read = 0;
    std::uint64_t bytes_read = 0;  // of the file, as read (the save report shows it)
    std::size_t records = 0;
};

// The partial-read skip alone (the print engine starts with it): passes over settings.from
// lines or pages of `in` by the rules above. The count reached (for pages, the page counter:
// the first page read is that count + 1), or nothing when the input ends first.
std::optional<std::uint64_t> skip_to_from(ChunkedInput& in, const ReaderSettings& settings);

// Reads `size` bytes of stream from `source` into `sink`.
ReadOutcome read_stream(ByteSource& source, std::uint64_t size, const Geometry& g,
                        const ReaderSettings& settings, RecordSink& sink);

}  // namespace kalmir
