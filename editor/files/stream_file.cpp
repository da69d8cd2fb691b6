/*
 * Writes a range of line records as a byte stream through a replacement file. The range is first
 * measured, then the padded length is checked against the free space plus the replaced file's
 * size. Next the records are encoded through one fixed buffer in chunks and handed to the
 * replacement. Only after every byte has been written is the replacement committed, with or
 * without a backup name. Each failure returns with its error set in the result and no commit.
 */
#include "editor/files/stream_file.h"

#include <vector>

#include "editor/text/stream_writer.h"
#include "platform/replace_file.h"

namespace kalmir {
namespace {

constexpr std::uint8_t ctrl_z = 0x1A;

// Whether record i is an Auto-Page line that must take its two-byte form.
bool long_form_at(const LineArea& lines, RecordIndex i, RecordIndex last) {
    // The long form depends on the following record, so the last record of the range never takes
    // it.
    return i + 1 < last && needs_long_page_form(lines[i], lines[i + 1]);
}

// The most bytes one record's stream can take: its text, every marker, a blank and CR LF.
std::size_t most_stream_bytes(const Geometry& g) {
    // Two bytes per marker, plus four for a blank and CR LF, bound what put_stream adds for one
    // record.
    return static_cast<std::size_t>(g.text_capacity) +
           2 * static_cast<std::size_t>(g.markers_per_line) + 4;
}

}  // namespace

StreamMeasure measure_stream(const LineArea& lines, RecordIndex first, RecordIndex last,
                             SentenceEndTest sentence_test) {
    StreamMeasure m;
    WordCounter counter(sentence_test);
    for (RecordIndex i = first; i < last; ++i) {
        ConstRecordView r = lines[i];
        m.stream_bytes += stream_size(r, long_form_at(lines, i, last));
        counter.add(r);
    }
    m.counts = counter.counts();
    return m;
}

platform::DosError put_padded_stream(
    const LineArea& lines, RecordIndex first, RecordIndex last, std::uint64_t stream_bytes,
    const std::function<platform::DosError(std::span<const std::uint8_t>)>& sink) {
    // A flush happens once a chunk is reached, so before each record fewer than write_chunk_bytes
    // are buffered. The spare room then takes one more record's stream, or the 1 to 128 padding
    // bytes after the last one, without running past the end.
    const std::size_t spare = most_stream_bytes(lines.geometry()) + stream_block_bytes;
    std::vector<std::uint8_t> buffer(write_chunk_bytes + spare);
    std::uint8_t* const start = buffer.data();
    std::uint8_t* p = start;
    auto flush = [&]() {
        auto n = static_cast<std::size_t>(p - start);
        // p is reset before the sink runs, so the buffer is reused whatever the sink returns.
        p = start;
        return sink({start, n});
    };
    for (RecordIndex i = first; i < last; ++i) {
        p = put_stream(lines[i], p, long_form_at(lines, i, last));
        if (static_cast<std::size_t>(p - start) >= write_chunk_bytes) {
            if (auto e = flush(); e != platform::DosError::none) return e;
        }
    }
    // padded_length always adds 1 to 128 bytes: 300 stream bytes pad to 384 with 84 Ctrl Z, and
    // 256 pad to 384 with 128.
    const auto padding = static_cast<std::size_t>(padded_length(stream_bytes) - stream_bytes);
    for (std::size_t k = 0; k < padding; ++k)
        *p++ = ctrl_z;
    // The final flush sends whatever remains, padding included, even when it is shorter than a
    // chunk.
    return flush();
}

StreamWriteResult write_stream(const LineArea& lines, RecordIndex first, RecordIndex last,
                               const platform::DosFileSystem& files, std::string_view name,
                               const StreamWriteOptions& options) {
    StreamWriteResult result;
    auto show = [&](std::string_view message) {
        if (options.show) options.show(message);
    };
    auto failed = [&](platform::DosError e) {
        result.error = e;
        return result;
    };

    // If the replacement cannot begin, nothing is measured or written.
    auto replacement = platform::ReplacementFile::begin(files, name);
    if (!replacement) return failed(replacement.error);
    platform::ReplacementFile& out = replacement.value;

    show(checking_space_message);
    StreamMeasure measure = measure_stream(lines, first, last, options.sentence_test);
    const std::uint64_t length = padded_length(measure.stream_bytes);
    // When the free space is unknown the check is skipped. The old file's size counts as free
    // because the new file takes its place.
    if (auto free = platform::free_space_for(files, name)) {
        if (length > free.value + out.target_size()) return failed(platform::DosError::disk_full);
    }
    // The counts are stored only once the space check has passed.
    result.counts = measure.counts;

    show(writing_message);
    std::uint64_t written = 0;
    // Counting the bytes handed over lets their total be compared with the padded length
    // afterwards.
    auto write = [&](std::span<const std::uint8_t> bytes) {
        written += bytes.size();
        return out.write(bytes);
    };
    if (auto e = put_padded_stream(lines, first, last, measure.stream_bytes, write);
        e != platform::DosError::none) {
        return failed(e);
    }
    // A total other than the measured padded length is reported as write_fault, without a commit.
    if (written != length) return failed(platform::DosError::write_fault);

    if (options.backup_name) {
        if (auto e = out.commit(*options.backup_name, &result.backup_made);
            e != platform::DosError::none) {
            return failed(e);
        }
    } else if (auto e = out.commit(); e != platform::DosError::none) {
        return failed(e);
    }
    // bytes_written stays 0 on any failure.
    result.bytes_written = length;
    return result;
}

}  // namespace kalmir
