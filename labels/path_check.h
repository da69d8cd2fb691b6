#pragma once
// The directory check used wherever the label program asks for a directory, with the
// table of messages that say why a path was refused.
#include <string>
#include <string_view>

#include "platform/dos_files.h"

namespace marquet {

// The message of a refused path, by number (1-17); "" for 0 or an unknown number.
std::string_view path_message(int number);

struct PathCheck {
    int message = 0;   // 0: an existing directory
    std::string path;  // the text trimmed and without trailing separators ("A:\" keeps its own)
};

// Trims the text, refuses one with a period (13), removes trailing "\" or "/", and checks
// that the drive exists (15) and that the path names an existing directory (14). A device
// error met on the way gives its own message (1-12, 16); a failure of the check itself 17.
// An empty text stands for the current directory.
PathCheck check_directory(const platform::DosFileSystem& files, std::string_view text);

// The name of a file in a directory: "dir\name", or "A:name" / "A:\name" / "name" where
// the directory needs no separator.
std::string join_dos_path(std::string_view dir, std::string_view name);

}  // namespace marquet
