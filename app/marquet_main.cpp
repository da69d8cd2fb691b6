// MARQUET: the mailing-label program on the terminal.
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "labels/marquet_program.h"
#include "platform/memory_setting.h"
#include "platform/system_services.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    platform::SystemServices machine;
    auto memory = platform::memory_setting("MARQUET_MEMORY", marquet::default_memory_bytes);
    if (!memory.ok()) {
        machine.console.write_stdout(memory.error + "\r\n");
        return 1;
    }
    try {
        return marquet::run_marquet(machine.services, args, memory.bytes);
    } catch (const std::runtime_error& e) {
        // no terminal to run on (the terminal is put back before the message)
        machine.console.leave_full_screen();
        std::fprintf(stderr, "MARQUET: %s\n", e.what());
        return 1;
    }
}
