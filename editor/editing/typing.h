#pragma once
// Typing a character into the text at the cursor: the edit loop's last step for every key
// that is neither a command nor refused.
#include <cstdint>

namespace kalmir {

struct Editor;

// Types c at the cursor (insert or overtype as the insert toggle says).
void type_character(Editor& ed, std::uint8_t c);

}  // namespace kalmir
