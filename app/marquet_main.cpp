// MARQUET: the mailing-label program on the terminal.
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "labels/marquet_program.h"
#include "platform/system_services.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    platform::SystemServices machine;
    try {
        return marquet::run_marquet_with_memory_setting(machine.services, args);
    } catch (const std::runtime_error& e) {
        // no terminal to run on (the terminal is put back before the message)
        machine.console.leave_full_screen();
        std::fprintf(stderr, "MARQUET: %s\n", e.what());
        return 1;
    }
}
