#pragma once
// Reformatting a range of lines: the lines are turned into one stream, refilled between the
// margins into new records, then justified or centred; the new records are built apart and
// put in place of the range only when the caller has made sure of the room.
#include <cstdint>
#include <span>
#include <vector>

#include "editor/format/fill.h"
#include "editor/text/line_area.h"

namespace kalmir {

enum class FormatMode {
    refill,   // R: refill only
    justify,  // J: refill, then justify every line but the last (a single line too)
    centre,   // V: refill, then centre every line
};

struct ReformatSettings {
    MarginSettings margins;
    // Ctrl R and Ctrl J on a paragraph: the first line starts at the indent column, and the
    // placeholders left of it become spaces at the end. Never with centring.
    bool first_line_indent = false;
    bool two_spaces = true;  // the sentence-spacing toggle
    FormatMode mode = FormatMode::refill;
};

enum class ReformatStatus {
    ok,
    special_line,     // the range holds a special line: "Special Lines may only be deleted."
    range_too_large,  // 64 KB or more of records: "Buffer nearly full -- try defining a
                      // smaller block"
};

struct ReformatResult {
    ReformatStatus status = ReformatStatus::ok;
    std::vector<std::uint8_t> records;  // the new lines, whole records
    std::size_t line_count = 0;
    bool markers_lost = false;  // "Some Print Markers have been lost.  Press a key to continue."

    // Records the replacement needs beyond the `old_lines` it replaces (0 when it shrinks):
    // the room to claim before replace_lines.
    std::size_t extra_records(std::size_t old_lines) const {
        return line_count > old_lines ? line_count - old_lines : 0;
    }
};

// Builds the lines that replace [first, last] (inclusive). Nothing in `lines` changes.
// Keeps its work buffers from one range to the next.
class Reformatter {
  public:
    const ReformatResult& run(const LineArea& lines, RecordIndex first, RecordIndex last,
                              const ReformatSettings& settings);

  private:
    std::vector<std::uint8_t> stream_;
    ReformatResult result_;
};

// The same, with buffers of its own.
ReformatResult reformat_range(const LineArea& lines, RecordIndex first, RecordIndex last,
                              const ReformatSettings& settings);

// Puts `records` (whole records) in place of [first, last]; the text after the range moves
// up or down by the difference, which is returned. The caller keeps the file table in step.
std::ptrdiff_t replace_lines(LineArea& lines, RecordIndex first, RecordIndex last,
                             std::span<const std::uint8_t> records);

// True when the range spans 64 KB or more of records: the refill refuses it with "Buffer
// nearly full -- try defining a smaller block".
bool range_spans_64k(RecordIndex first, RecordIndex last, const Geometry& g);

}  // namespace kalmir
