#pragma once
// The commands of several files in memory and of leaving the editor: quit all (Ctrl Break)
// and, until files can be left one by one, F4 ending the session.
#include "editor/state/commands.h"

namespace kalmir {

void register_file_commands(CommandTable& table);

// Ctrl Break: after "Are you sure? (y/n)" the session ends; nothing is saved.
void quit_all(Editor& ed);

}  // namespace kalmir
