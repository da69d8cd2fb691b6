#pragma once
// The block library's commands by name: the marking keys, and the copy, move and delete of
// the marked area.
#include "editor/state/commands.h"

namespace kalmir {

void register_block_commands(CommandTable& table);

}  // namespace kalmir
