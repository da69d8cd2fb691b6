#pragma once
// Whether two names lead to the same file (links and different spellings included), so
// that a program never writes over the file it is reading.
#include <string_view>

#include "platform/dos_files.h"

namespace platform {

// Both names exist and are one file.
bool same_file(const DosFileSystem& files, std::string_view a, std::string_view b);

}  // namespace platform
