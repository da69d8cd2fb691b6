#pragma once
// DOS drive letters on a POSIX file system. A letter may be mapped to a directory
// (KALMIR_DRIVES="A=/media/floppy;C=/home/me"); the current directory stands for the
// current drive and for every letter that is not mapped.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class DriveTable {
  public:
    DriveTable() = default;
    // Reads "A=/dir;B=/other" (also "," as separator); entries that are not a letter, "=",
    // and a directory are skipped.
    explicit DriveTable(std::string_view mapping);
    static DriveTable from_environment();

    // The directory a letter stands for; the current directory when it is not mapped.
    std::string root_of(char letter) const;
    bool is_mapped(char letter) const;
    // The letter of the current drive: the mapped letter whose directory holds the current
    // directory (the deepest one), else "C".
    char current_drive() const;

    // Turns a DOS-style name into a host path: "X:" selects the drive's directory, "\" and
    // "/" both separate directories, a name starting with a separator is an absolute host
    // path. Case is kept.
    std::string host_path(std::string_view dos_name) const;

  private:
    std::map<char, std::string> roots_;
};

// "A:" at the start of a name: the letter in upper case, if there is one.
std::optional<char> drive_letter_of(std::string_view dos_name);

}  // namespace platform
