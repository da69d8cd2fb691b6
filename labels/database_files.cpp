/*
 * Opens a database file from a base name and extension, and when that exact name is not found, it
 * searches the directory for a name that differs only in letter case. TextLineReader refills its
 * buffer from the open file, never asking for more than the bytes left, and next() cuts the bytes
 * into lines at LF. It keeps at most keep_ characters of each line, drops the CR of a CR LF, and
 * treats Ctrl-Z as the end of the file.
 */
#include "labels/database_files.h"

#include <algorithm>

namespace marquet {
namespace {

char lower(char c) {
    // Only ASCII letters are folded to lower case.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool same_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The directory part of a DOS name, with its separator or drive colon ("" for none).
std::string_view directory_of(std::string_view name) {
    // "C:\DATA\db.hdr" gives "C:\DATA\" and "A:DB.HDR" gives "A:".
    auto cut = name.find_last_of("\\/");
    if (cut != std::string_view::npos) return name.substr(0, cut + 1);
    if (name.size() >= 2 && name[1] == ':') return name.substr(0, 2);
    return {};
}

}  // namespace

platform::DosResult<platform::DosFile> open_database_file(const platform::DosFileSystem& files,
                                                          std::string_view base,
                                                          std::string_view extension,
                                                          platform::OpenMode mode) {
    std::string name = std::string(base) + std::string(extension);
    auto opened = files.open(name, mode);
    // Only a not-found error starts the case-insensitive search; a success or any other error is
    // returned as it is.
    if (opened || opened.error != platform::DosError::file_not_found) return opened;
    auto found = files.find_all(name);
    // If the search fails or nothing matches, the first not-found result is returned.
    if (!found) return opened;
    std::string_view wanted = std::string_view(name).substr(directory_of(name).size());
    for (const auto& entry : found.value) {
        if (same_ignoring_case(entry.name, wanted)) {
            return files.open(std::string(directory_of(name)) + entry.name, mode);
        }
    }
    return opened;
}

bool TextLineReader::fill() {
    if (at_end_) return false;
    std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(buffer_.size(), left_));
    auto got = file_.read(std::span<std::uint8_t>(buffer_).first(want));
    // A failed or empty read sets at_end_, and after that every fill() returns false.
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
    // Characters past keep_ are still counted, so the reader moves past the whole line.
    std::size_t length = 0;  // characters of the line, kept or not
    std::uint8_t last = 0;
    bool ended = false;
    while (!ended) {
        if (pos_ == end_ && !fill()) break;
        std::uint8_t c = buffer_[pos_++];
        if (c == 0x1A) {  // Ctrl-Z: the end of a DOS text file
            at_end_ = true;
            pos_ = end_;
            break;
        }
        if (c == '\n') {
            ended = true;
            break;
        }
        if (length++ < keep_) line.push_back(static_cast<char>(c));
        last = c;
    }
    // CR LF is one line end; a CR that was kept goes.
    if (last == '\r' && length <= keep_) line.pop_back();
    // An empty line ended by LF still returns true; false comes only when no character and no LF
    // was read.
    return ended || length > 0;
}

}  // namespace marquet
