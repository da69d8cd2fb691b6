// KALMIR: the editor program.
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_table.h"
#include "editor/core/startup.h"
#include "platform/virtual_console.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Until the terminal console is in place the editor reports on standard output and ends
    // after loading.
    platform::VirtualConsole console;
    platform::DosFileSystem files;
    auto printer = platform::open_configured_printer();
    platform::SystemClock clock;
    platform::SystemShell shell;
    platform::Services sys{console, files, *printer, clock, shell};
    kalmir::CommandTable commands = kalmir::build_command_table();
    int rc = 0;
    try {
        rc = kalmir::run_kalmir(args, sys, commands);
    } catch (const platform::InputExhausted&) {
    }
    std::fwrite(console.stdout_bytes().data(), 1, console.stdout_bytes().size(), stdout);
    return rc;
}
