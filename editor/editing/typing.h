#pragma once
// Typing a character into the text at the cursor: the edit loop's last step for every key
// that is neither a command nor refused, and the soft period and hard space keys. Insert
// mode pushes the rest of the line right (a full line first goes through word wrap), overtype
// stores over the character under the cursor; the cursor stays between the margins.
#include <cstdint>

#include "editor/state/commands.h"

namespace kalmir {

// Types c at the cursor (insert or overtype as the insert toggle says).
void type_character(Editor& ed, std::uint8_t c);

// The characters of the editor-made keys: the hard space (Ctrl Space) and the soft period
// (Ctrl .).
void register_typing_commands(CommandTable& table);

}  // namespace kalmir
