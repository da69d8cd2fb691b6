#pragma once
// The commands of the keyboard module: menus, help screens, saved macros, literal entry,
// the number pad and the Alt-number-pad switch, and the refusal of reserved characters.
#include "editor/state/commands.h"

namespace kalmir {

inline constexpr std::string_view number_pad_enabled_message =
    "Number Pad Enabled ... (Press NumLock to disable)";

void register_keyboard_commands(CommandTable& table);

}  // namespace kalmir
