#pragma once
// The check the program makes of its command table before it starts: every name the key
// tables and the menus bind has a command (its own, or the stand-in of a command not built
// yet), and every hook is filled.
#include <string>
#include <string_view>
#include <vector>

#include "editor/state/commands.h"

namespace kalmir {

inline constexpr std::string_view not_yet_available_message = "This function is not yet available.";

// The stand-in of a command not built yet: it says so on the message line.
void not_yet_available(Editor& ed);

// What is wrong with the table, one line each; empty when the program may start.
std::vector<std::string> command_table_faults(const CommandTable& table);

}  // namespace kalmir
