// MARQUET: the mailing-label program.
#include <cstdio>
#include <string>
#include <vector>

#include "labels/marquet_program.h"
#include "platform/memory_setting.h"
#include "platform/virtual_console.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Until the terminal console is in place the program checks its start-up (memory,
    // options, a setup file named on the command line), reports on standard output and
    // ends where it would wait for the first key.
    platform::VirtualConsole console;
    platform::DosFileSystem files;
    auto printer = platform::open_configured_printer();
    platform::SystemClock clock;
    platform::SystemShell shell;
    platform::Services sys{console, files, *printer, clock, shell};
    int rc = 0;
    try {
        rc = marquet::run_marquet(
            sys, args, platform::memory_setting("MARQUET_MEMORY", marquet::default_memory_bytes));
    } catch (const platform::InputExhausted&) {
        std::fputs("MARQUET: this build has no terminal console yet.\n", stderr);
        return 1;
    }
    std::fwrite(console.stdout_bytes().data(), 1, console.stdout_bytes().size(), stdout);
    return rc;
}
