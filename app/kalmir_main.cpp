// KALMIR: the editor program, on the terminal it is started from.
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/command_table.h"
#include "editor/core/startup.h"
#include "platform/end_request.h"
#include "platform/system_services.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Messages before the editing screen (".... Reading File ....", load errors) are printed
    // as lines; the editing screen takes over the terminal and gives it back at the end.
    platform::SystemServices machine;
    const kalmir::CommandTable commands = kalmir::build_command_table();
    try {
        return kalmir::run_kalmir(args, machine.services, commands);
    } catch (const platform::SessionEnding& ending) {
        // what became of the unsaved changes, one line per file
        std::fputs(ending.what(), stderr);
        if (int sig = platform::end_request(); sig != 0) {
            std::signal(sig, SIG_DFL);
            std::raise(sig);
        }
        return 1;
    } catch (const std::exception& e) {
        machine.console.leave_full_screen();
        std::fprintf(stderr, "KALMIR: %s\n", e.what());
        return 3;
    }
}
