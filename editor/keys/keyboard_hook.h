#pragma once
// The keyboard hook: sees every key event before the BIOS keyboard buffer does and makes the
// editor's special keys from the Ctrl and Alt combinations the BIOS has no code for (Ctrl 1,
// Ctrl =, Ctrl ~, NumLock, Scroll Lock, ...). A special key is posted in the keyboard
// state's one pending slot; every other key goes on to the BIOS, which turns it into a key
// code (or drops it, as it drops key releases).
#include <cstdint>
#include <optional>

#include "editor/state/keyboard_state.h"

namespace kalmir {

// The special codes the hook posts (the key reader hands them out as special keys).
namespace special = platform::made_key::special;

// The key the key reader hands out for a special code, and back.
constexpr KeyCode special_key(std::uint8_t code) {
    return platform::made_key::editor_special(code);
}
constexpr bool is_special_key(KeyCode k) {
    return platform::made_key::is_editor_special(k);
}
// The no-operation key: the edit loop ignores it.
inline constexpr KeyCode no_op_key = platform::made_key::editor_no_op;

// Ctrl 1 .. Ctrl 0: the special key of saved macro n (1..10), and the slot of such a key
// (0 for any other key).
constexpr KeyCode saved_macro_key(int n) {
    return platform::made_key::editor_saved_macro(n);
}
constexpr int saved_macro_of(KeyCode k) {
    const int n = platform::char_of(k) - special::saved_macro_1 + 1;
    return is_special_key(k) && n >= 1 && n <= 10 ? n : 0;
}

// Runs the hook on one key event. Returns the key code the BIOS would put in its buffer, or
// nothing when the hook kept the key (posting a special key or swallowing it) or the BIOS
// has no code for it. manage_numlock is the defaults record's NumLock setting read as "the
// editor manages NumLock" (override 0).
std::optional<platform::KeyCode> keyboard_hook(KeyboardState& kb, const platform::KeyEvent& ev,
                                               bool manage_numlock);

}  // namespace kalmir
