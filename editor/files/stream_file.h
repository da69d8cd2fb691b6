#pragma once
// write_stream: a range of records written to a file in the stream form, padded with Ctrl Z
// to whole 128-byte blocks. The old file is never at risk: the bytes go to a temporary file
// beside it, are flushed to the disk and only then take its name (after the old file has
// taken its backup name, when a backup is wanted). Any failure (disk full, no permission, a
// write error) leaves the old file as it was and removes the temporary file. The records are
// only read, a block at a time through one fixed buffer, so saving holds no second copy of
// the text.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editor/files/save_counts.h"
#include "editor/text/line_area.h"
#include "platform/dos_error.h"
#include "platform/dos_files.h"

namespace kalmir {

// Files are written in whole blocks of this size; 1 to 128 Ctrl Z bytes fill the last one.
inline constexpr std::uint64_t stream_block_bytes = 128;
// Bytes handed to the system in one write.
inline constexpr std::size_t write_chunk_bytes = 61440 * 4;

// The length of a file holding `stream_bytes` of stream: the next multiple of 128 above it.
constexpr std::uint64_t padded_length(std::uint64_t stream_bytes) {
    return (stream_bytes / stream_block_bytes + 1) * stream_block_bytes;
}

// The stream form of the records [first, last) and its word and sentence counts, without
// writing anything.
struct StreamMeasure {
    std::uint64_t stream_bytes = 0;
    TextCounts counts;
};
StreamMeasure measure_stream(const LineArea& lines, RecordIndex first, RecordIndex last,
                             SentenceEndTest sentence_test);

// Hands the padded stream of the records [first, last) to `sink` in chunks of
// write_chunk_bytes (the last one shorter); stops at the first error the sink returns.
// `stream_bytes` is the stream's length as measure_stream gives it.
platform::DosError put_padded_stream(
    const LineArea& lines, RecordIndex first, RecordIndex last, std::uint64_t stream_bytes,
    const std::function<platform::DosError(std::span<const std::uint8_t>)>& sink);

struct StreamWriteOptions {
    // The old file takes this name before the new one takes its place (an older file of
    // this name is deleted); none: no backup.
    std::optional<std::string> backup_name;
    // Counts words and sentences on the way (none: no counts).
    SentenceEndTest sentence_test = nullptr;
    // Shows the progress messages (".... Writing File to Disk ....").
    std::function<void(std::string_view)> show;
};

struct StreamWriteResult {
    platform::DosError error = platform::DosError::none;
    std::uint64_t bytes_written = 0;  // the file's length, padding included
    bool backup_made = false;
    TextCounts counts;
};

inline constexpr std::string_view checking_space_message =
    ".... Checking if sufficient disk space for file ....";
inline constexpr std::string_view writing_message = ".... Writing File to Disk ....";

// Writes the records [first, last) to the file `name`. The free space of the target's file
// system, plus the size of the file it replaces, must hold the padded stream, else
// DosError::disk_full before anything is written.
StreamWriteResult write_stream(const LineArea& lines, RecordIndex first, RecordIndex last,
                               const platform::DosFileSystem& files, std::string_view name,
                               const StreamWriteOptions& options = {});

}  // namespace kalmir
