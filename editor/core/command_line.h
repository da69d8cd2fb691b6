#pragma once
// The command line of the editor: the parser that reads StartupOptions from the command
// words, and how it reaches the machine while it reads them.
#include <functional>
#include <span>
#include <string>

#include "editor/state/startup_options.h"

namespace kalmir {

// How the parser reaches the machine: whether a name is an existing file (not a directory)
// or an existing directory, in any letter case (for words that are taken whole as file
// names), and loading of a defaults file (true when it was read).
struct OptionEnvironment {
    std::function<bool(const std::string&)> is_file;
    std::function<bool(const std::string&)> is_directory;
    std::function<bool(const std::string&)> load_all_defaults;  // "name.klm"
};

struct ParsedCommandLine {
    StartupOptions options;
    bool error = false;  // "Input parameter error..."
};

// Reads the command words (without the program name). The tail is lower-cased only for
// matching options; names keep their case. A word holding a blank is a name kept whole,
// which no file name can be: an error.
ParsedCommandLine parse_command_line(std::span<const std::string> words,
                                     const OptionEnvironment& env);

}  // namespace kalmir
