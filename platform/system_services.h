#pragma once
// SystemServices: the real machine for a program started from a terminal: the terminal
// console, the file system through the drive table, the configured printer, the system
// clock and the shell.
#include <memory>

#include "platform/services.h"
#include "platform/terminal_console.h"

namespace platform {

struct SystemServices {
    TerminalConsole console;
    DosFileSystem files;
    std::unique_ptr<Printer> printer = open_configured_printer();
    SystemClock clock;
    SystemShell shell;
    Services services{console, files, *printer, clock, shell};
};

}  // namespace platform
