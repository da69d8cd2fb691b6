#pragma once
// Temporary files that nobody else can see or plant: made with a unique name in a chosen
// directory and unlinked at once, so that they are gone on every way out of the program,
// signals and crashes included. Only the open handle reaches them.
#include <string>
#include <string_view>

#include "platform/dos_error.h"
#include "platform/dos_files.h"

namespace platform {

// A new empty file in host directory `directory` (an empty string: the current one), open
// for reading and writing, whose name starts with `prefix`; already removed from the
// directory.
DosResult<DosFile> create_unlinked_temporary(const std::string& directory, std::string_view prefix);

}  // namespace platform
