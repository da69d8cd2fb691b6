#pragma once
// Start of the editor: memory check, command line, defaults files, display options, memory
// plan, the first file, then the edit loop (or the print-only run).
#include <span>
#include <string>

#include "editor/state/commands.h"
#include "platform/services.h"

namespace kalmir {

// Runs the editor with the command words (without the program name); returns the exit code.
int run_kalmir(std::span<const std::string> args, platform::Services& sys,
               const CommandTable& commands);

}  // namespace kalmir
