#pragma once
// Where the running program file lies, so that the files installed beside it (the help
// files in "klm_help") are found wherever the program is started from.
#include <string>

namespace platform {

// The directory of the running program file; empty when the system does not say.
std::string program_directory();

}  // namespace platform
