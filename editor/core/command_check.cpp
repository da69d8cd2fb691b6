/*
 * Checks the command table before start and shows the message for a command not built yet; faults
 * come back one text line each, unbound names first, then unfilled hooks.
 */
#include "editor/core/command_check.h"

#include "editor/keys/key_tables.h"
#include "editor/screen/screen.h"

namespace kalmir {

void not_yet_available(Editor& ed) {
    show_message(ed, not_yet_available_message);
}

std::vector<std::string> command_table_faults(const CommandTable& table) {
    std::vector<std::string> faults;
    for (std::string_view name : bound_command_names()) {
        // A name counts as a fault only when find gives null, so a registered but empty Command
        // still passes this check.
        if (!table.find(name))
            faults.push_back("a key or a menu names \"" + std::string(name) +
                             "\", which is no command");
    }
    for (std::string_view hook : missing_hooks(table.hooks))
        faults.push_back("the hook \"" + std::string(hook) + "\" is not filled");
    return faults;
}

}  // namespace kalmir
