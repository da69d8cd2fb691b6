/*
 * Opens a database's files by base name plus extension, matching the name's case, and reads DOS
 * text files one line at a time through a fixed buffer refilled from the file.
 */
#include "foliark/database_files.h"

#include <algorithm>

namespace marquet {

platform::DosResult<platform::DosFile> open_database_file(const platform::DosFileSystem& files,
                                                          std::string_view base,
                                                          std::string_view extension,
                                                          platform::OpenMode mode) {
    return files.open(files.match_case(std::string(base) + std::string(extension)), mode);
}

bool TextLineReader::fill() {
    if (at_end_) return false;
    // left_ caps each read, so no more than the size taken at construction is ever read.
    std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(buffer_.size(), left_));
    auto got = file_.read(std::span<std::uint8_t>(buffer_).first(want));
    // An error and the end of the file stop reading alike; at_end_ keeps fill from trying again.
    if (!got || got.value == 0) {
        at_end_ = true;
        return false;
    }
    left_ -= got.value;
    pos_ = 0;
    end_ = got.value;
    return true;
}

bool TextLineReader::next(std::string& line) {
    line.clear();
    std::size_t length = 0;  // characters of the line, kept or not
    std::uint8_t last = 0;
    bool ended = false;
    while (!ended) {
        if (pos_ == end_ && !fill()) break;
        std::uint8_t c = buffer_[pos_++];
        if (c == 0x1A) {  // Ctrl-Z: the end of a DOS text file
            at_end_ = true;
            // Emptying the buffer with at_end_ set makes later calls stop without reading past the
            // Ctrl-Z.
            pos_ = end_;
            break;
        }
        if (c == '\n') {
            ended = true;
            break;
        }
        // length counts every character, so the CR test below knows whether the last one was kept.
        if (length++ < keep_) line.push_back(static_cast<char>(c));
        last = c;
    }
    // CR LF is one line end; a CR that was kept goes.
    if (last == '\r' && length <= keep_) line.pop_back();
    // A last line without LF is still returned; an empty read at the end is not.
    return ended || length > 0;
}

}  // namespace marquet
