/*
 * Reads keys for the edit loop. A pending editor-made special key comes first, then console
 * events, with key releases and zero codes dropped. key_available never blocks, and wait_key
 * blocks until a usable key arrives; stop_macro and arm_z_buffer change the macro state kept in
 * ed.keyboard.
 */
#include "editor/core/keyboard.h"

#include <algorithm>

#include "editor/core/editor.h"

namespace kalmir {

std::optional<KeyCode> key_available(Editor& ed) {
    auto& kb = ed.keyboard;
    // The pending special key is cleared as it is returned, so it comes out once and ahead of any
    // console key.
    if (kb.pending_special != 0) {
        KeyCode k = special_key(kb.pending_special);
        kb.pending_special = 0;
        return k;
    }
    // Drains queued events until one is a press with a nonzero code; releases and zero codes read
    // on the way are discarded.
    while (auto ev = ed.sys.console.poll_key()) {
        if (ev->action != platform::KeyAction::release && ev->code != 0) return ev->code;
    }
    return std::nullopt;
}

KeyCode wait_key(Editor& ed) {
    for (;;) {
        if (auto k = key_available(ed)) return *k;
        auto ev = ed.sys.console.wait_key(platform::wait_forever);
        if (ev && ev->action != platform::KeyAction::release && ev->code != 0) return ev->code;
    }
}

KeyCode read_key(Editor& ed) {
    return wait_key(ed);
}

void stop_macro(Editor& ed) {
    auto& kb = ed.keyboard;
    // Only a replaying or armed macro is stopped; in any other state nothing changes.
    if (kb.replaying() || kb.macro_state == macro_state::z_armed) {
        kb.macro_state = macro_state::idle;
        kb.literal_entry = false;
    }
}

void run_saved_macro(Editor&, int) {}

void arm_z_buffer(Editor& ed, std::span<const KeyCode> keys) {
    auto& kb = ed.keyboard;
    // Keys beyond the size of z_keys are dropped, and z_length records how many were kept.
    kb.z_length = std::min(keys.size(), kb.z_keys.size());
    std::copy_n(keys.begin(), kb.z_length, kb.z_keys.begin());
    kb.macro_state = macro_state::z_armed;
    kb.handed_in_key = 0x2C1A;
}

}  // namespace kalmir
