#pragma once
// Where the running program file lies, so that the files installed beside it (the help
// files in "klm_help") are found wherever the program is started from; and where the user's
// own copy of the program's defaults record lives (the program file itself is not rewritten:
// it is usually not writable by its user, and rewriting a running program is unsafe).
#include <string>

namespace platform {

// The directory of the running program file; empty when the system does not say.
std::string program_directory();

// The user's defaults record of the program, read at every start before the options:
// "$XDG_CONFIG_HOME/kalmir/kalmire.klm", else "$HOME/.config/kalmir/kalmire.klm" (only
// absolute directories count); empty when neither is set.
std::string user_defaults_file();

// Makes the directory of a host file name and the directories above it, for the owner only.
// True when the directory is there afterwards.
bool make_parent_directories(const std::string& host_file);

}  // namespace platform
