#pragma once
// Sort, align, add numbers and case change on the running editor: Alt S and Ctrl S sort the
// marked lines by keys the user points at over the block's columns, Alt A aligns them on a
// character, Ctrl A writes the sum of their numbers on a new line below them, Alt T and
// Ctrl T change the case of the marked area. Each removes the marking when it has done its
// work; Esc at one of their entry fields ends them with nothing changed.
#include "editor/state/commands.h"

namespace kalmir {

void register_block_content_commands(CommandTable& table);

}  // namespace kalmir
