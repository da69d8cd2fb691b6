#pragma once
// The commands of cursor movement and line editing, registered by name.
#include "editor/state/commands.h"

namespace kalmir {

void register_editing_commands(CommandTable& table);

}  // namespace kalmir
