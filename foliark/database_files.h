#pragma once
// Finding and reading the files of a database: "base.HDR" also finds "base.hdr" (DOS names
// have no case), and the header file is read as DOS text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_files.h"

namespace marquet {

// Opens base + extension; when no file has exactly that name, the one file whose name
// differs from it only in letter case (DosFileSystem::match_case).
platform::DosResult<platform::DosFile> open_database_file(const platform::DosFileSystem& files,
                                                          std::string_view base,
                                                          std::string_view extension,
                                                          platform::OpenMode mode);

// Reads a file as DOS text, line by line: CR LF and LF end a line, Ctrl-Z ends the file.
// Of each line only the first `keep` characters are kept; the rest is skipped, so that a
// long line never runs into the next one. No more than the file's size at the start is
// read, so a file that grows meanwhile cannot keep the reader going.
class TextLineReader {
  public:
    TextLineReader(platform::DosFile& file, std::size_t keep)
        : file_(file), keep_(keep), left_(file.size().value) {}
    // The next line without its end; false at the end of the file (or on a read error).
    bool next(std::string& line);

  private:
    bool fill();

    platform::DosFile& file_;
    std::size_t keep_;
    std::uint64_t left_;  // bytes of the file not read yet
    std::vector<std::uint8_t> buffer_ = std::vector<std::uint8_t>(4096);
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool at_end_ = false;
};

}  // namespace marquet
