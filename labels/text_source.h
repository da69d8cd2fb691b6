#pragma once
// A text file as a label source, cut into records: for an editor labels file and a
// comma-delimited file each line is a record; for a pure ASCII file each block of lines
// up to an empty line. A record's position is the byte offset where it starts, so that a
// print run can go back to it (backing up, later sets of copies). Line ends may be CR LF
// or LF alone; Ctrl-Z ends the text. A record longer than 1000 bytes is cut there and the
// rest of it is passed over.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "labels/label_setup.h"
#include "platform/dos_files.h"

namespace marquet {

inline constexpr std::size_t text_record_limit = 1000;

struct TextRecord {
    std::int64_t position = 0;
    std::string text;  // the line, or the block's lines joined by line feeds
};

class TextSource {
  public:
    TextSource() = default;
    TextSource(platform::DosFile file, SourceKind kind);

    bool is_open() const { return file_.is_open(); }
    void close() { file_.close(); }
    void rewind() { position_ = 0; }

    // The record at the current position, which then moves past it; nullopt at the end.
    std::optional<TextRecord> next();
    // The record at a position given earlier; the current position moves past it.
    std::optional<TextRecord> read_at(std::int64_t position);

  private:
    // The byte at a position, -1 past the end of the file (or on a read error).
    int byte_at(std::int64_t position);
    // The end of the line starting at `from`: the position of its line feed, Ctrl-Z or the
    // end of the file.
    std::int64_t line_end(std::int64_t from);
    bool is_blank_line(std::int64_t from, std::int64_t end);
    std::optional<TextRecord> line_record(std::int64_t from);
    std::optional<TextRecord> block_record(std::int64_t from);

    platform::DosFile file_;
    SourceKind kind_ = SourceKind::ascii;
    std::int64_t position_ = 0;
    std::vector<std::uint8_t> window_;
    std::int64_t window_start_ = 0;
    std::size_t window_size_ = 0;
};

}  // namespace marquet
