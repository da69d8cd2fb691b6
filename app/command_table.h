#pragma once
// The editor's command table as the program uses it: the key tables and every subsystem's
// commands. The program and the scenario runner both take it from here, so a scenario runs
// exactly the commands the program runs.
#include "editor/state/commands.h"

namespace kalmir {

CommandTable build_command_table();

}  // namespace kalmir
