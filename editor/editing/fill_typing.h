#pragma once
// The fill character typed into the text: Ctrl G types it at the cursor as its own key
// would, and drag mode (Ctrl 5 on the number pad) makes each arrow key first type it over
// the character under the cursor, so that moving the cursor leaves a trail.
#include "editor/state/commands.h"

namespace kalmir {

// Registers put_fill_character and drag_toggle, and gives the four arrow keys their trail
// while drag is on (after the cursor commands are registered).
void register_fill_typing_commands(CommandTable& table);

}  // namespace kalmir
