/*
 * Reformats a range in three stages inside Reformatter::run. The records are appended into one
 * fill stream. fill_stream rebuilds the stream as whole records in result_.records within the
 * usable margins. Each new record is then justified or centred in place through a RecordView over
 * that buffer. replace_lines splices the new records over the old range: it overwrites the records
 * the two have in common and inserts or erases the rest.
 */
#include "editor/format/reformat.h"

#include <algorithm>
#include <cstring>

#include "editor/format/justify.h"

namespace kalmir {
namespace {

// Ctrl R and Ctrl J: the columns left of the indent column on the first line become spaces
// (the placeholders of an indent right of L).
void clear_indent(RecordView first_line, TextColumn indent) {
    for (TextColumn c{1}; c < indent; ++c)
        first_line.at(c) = ' ';
    recompute_text_length(first_line);
}

}  // namespace

const ReformatResult& Reformatter::run(const LineArea& lines, RecordIndex first, RecordIndex last,
                                       const ReformatSettings& settings) {
    // The buffers are reused from run to run, so every field is reset first. The returned
    // reference is good only until the next run.
    result_.status = ReformatStatus::ok;
    result_.records.clear();
    result_.line_count = 0;
    result_.markers_lost = false;
    stream_.clear();
    for (RecordIndex i = first; i <= last; ++i) {
        auto r = lines[i];
        // A special line stops the run with special_line before the stream is filled, so records
        // stays empty and line_count stays 0.
        if (r.is_special()) {
            result_.status = ReformatStatus::special_line;
            return result_;
        }
        append_fill_stream(r, stream_);
    }

    const Geometry& g = lines.geometry();
    const MarginSettings margins = usable_margins(settings.margins, g.text_capacity);
    // centred lines are refilled without a first-line indent
    const bool indent_first = settings.first_line_indent && settings.mode != FormatMode::centre;
    FillOptions fill{margins, indent_first, settings.two_spaces};
    auto outcome = fill_stream(stream_, g, fill, result_.records);
    result_.line_count = outcome.lines;
    result_.markers_lost = outcome.markers_lost;

    const auto rs = static_cast<std::size_t>(g.record_size);
    auto record = [&](std::size_t k) {
        return RecordView({result_.records.data() + k * rs, rs}, g);
    };
    const std::size_t count = result_.line_count;
    if (settings.mode == FormatMode::justify) {
        for (std::size_t k = 0; k < count; ++k)
            if (k == 0 || k + 1 < count) justify_line(record(k), margins);
    } else if (settings.mode == FormatMode::centre) {
        for (std::size_t k = 0; k < count; ++k)
            centre_line(record(k), margins);
    }
    // The placeholders are turned into spaces only after justifying, and only when the indent is
    // right of column 1.
    if (indent_first && margins.indent > TextColumn{1} && count > 0)
        clear_indent(record(0), margins.indent);
    return result_;
}

ReformatResult reformat_range(const LineArea& lines, RecordIndex first, RecordIndex last,
                              const ReformatSettings& settings) {
    Reformatter r;
    return r.run(lines, first, last, settings);
}

std::ptrdiff_t replace_lines(LineArea& lines, RecordIndex first, RecordIndex last,
                             std::span<const std::uint8_t> records) {
    const auto rs = static_cast<std::size_t>(lines.geometry().record_size);
    const std::size_t old_count = static_cast<std::size_t>(last - first) + 1;
    const std::size_t new_count = records.size() / rs;
    const std::size_t common = std::min(old_count, new_count);
    // Example: 5 old lines and 3 new ones. Three records are overwritten, 2 are erased at first +
    // 3, and the function returns -2.
    for (std::size_t k = 0; k < common; ++k) {
        auto dest = lines[first + static_cast<std::ptrdiff_t>(k)].bytes();
        std::memcpy(dest.data(), records.data() + k * rs, rs);
    }
    const RecordIndex after_common = first + static_cast<std::ptrdiff_t>(common);
    if (new_count > old_count)
        lines.insert_records(after_common, records.subspan(common * rs));
    else if (old_count > new_count)
        lines.erase(after_common, old_count - new_count);
    return static_cast<std::ptrdiff_t>(new_count) - static_cast<std::ptrdiff_t>(old_count);
}

bool range_spans_64k(RecordIndex first, RecordIndex last, const Geometry& g) {
    const auto records = static_cast<std::size_t>(last - first) + 1;
    // Sizes are computed in size_t; 0x10000 bytes is the 64 KB limit.
    return records * static_cast<std::size_t>(g.record_size) >= 0x10000;
}

}  // namespace kalmir
