#pragma once
// What the screen needs from the key reader: stopping a keystroke macro when a message
// appears, and the states its status indicators show. The key reader defines these
// (editor/core/keyboard.cpp).
#include <cstdint>

namespace kalmir {

struct Editor;

enum class MacroIndicator : std::uint8_t { off, steady, blinking };

// Stops a replaying keystroke macro (state idle, literal entry ended).
void stop_macro(Editor& ed);
// "Y": blinking while the Y macro is recorded, steady while a macro runs or one is defined.
MacroIndicator macro_indicator(const Editor& ed);
// "N": the number pad is enabled.
bool number_pad_enabled(const Editor& ed);
// "D": drag mode is on.
bool drag_enabled(const Editor& ed);

}  // namespace kalmir
