#pragma once
// The editor's command table as the program uses it: every library's commands registered,
// stand-ins for the commands not built yet, every hook filled. The program and the scenario
// runner both take it from here, so a scenario runs exactly the commands the program runs.
//
// A new command: write it in the library it belongs to, register it there (its
// register_..._commands function, called below), bind it to a key in
// editor/keys/key_tables.cpp or to a menu row in editor/keys/menu_definitions.cpp, and take
// its name off the list of commands not built yet in command_table.cpp.
#include <span>
#include <string_view>

#include "editor/state/commands.h"

namespace kalmir {

CommandTable build_command_table();

// The names bound to keys and menu rows whose commands are not built yet.
std::span<const std::string_view> commands_not_built_yet();

}  // namespace kalmir
