#pragma once
// The command interpreter that stands in for COMMAND.COM: commands run through
// "$SHELL -c" (/bin/sh when SHELL is not set); an empty command starts an interactive shell.
#include <string_view>

namespace platform {

class Shell {
  public:
    virtual ~Shell() = default;
    // What run returns when the shell itself could not be started.
    static constexpr int not_started = -1;
    static constexpr int shell_missing = -2;  // no shell program where SHELL says

    // Runs the command with the terminal in its normal mode; returns its exit status (128 +
    // the signal for a command a signal ended), not_started or shell_missing. While it runs,
    // Ctrl C and Ctrl \ are the command's alone, and a hangup or terminate is noted
    // (platform/end_request.h) for the program to answer afterwards.
    virtual int run(std::string_view command) = 0;
};

class SystemShell : public Shell {
  public:
    int run(std::string_view command) override;
};

}  // namespace platform
