#include "editor/keys/keyboard_hook.h"

#include "platform/bios_keys.h"

namespace kalmir {
namespace {

using platform::KeyAction;
using platform::KeyEvent;
namespace bit = platform::shift_bit;

constexpr std::uint8_t equals_scan = 0x0D;
constexpr std::uint8_t left_bracket_scan = 0x1A;

// What Ctrl + a physical key posts; 0 for keys the hook leaves alone.
std::uint8_t ctrl_special(std::uint8_t scan) {
    if (scan >= 0x02 && scan <= 0x0B) return static_cast<std::uint8_t>(scan - 1);  // 1..9, 0
    switch (scan) {
        case 0x48:
            return special::paragraph_up;  // keypad 8 / Up
        case 0x50:
            return special::paragraph_down;  // keypad 2 / Down
        case 0x4C:
            return special::drag_toggle;  // keypad 5
        case 0x29:
            return special::split_line;  // ` ~
        case equals_scan:
            return special::crosshairs;
        case 0x46:
            return special::quit_all;  // Scroll Lock / Break
        case 0x35:
            return special::where_are_we;
        case left_bracket_scan:
            return special::draw_box;
        case 0x34:
            return special::soft_period;
        case 0x39:
            return special::hard_space;
        default:
            return 0;
    }
}

// The code the BIOS makes of the key: the keypad follows the NumLock bit the hook keeps
// when the editor manages NumLock.
std::optional<platform::KeyCode> to_bios(const KeyboardState& kb, const KeyEvent& ev,
                                         bool manage_numlock) {
    if (ev.action == KeyAction::release) return std::nullopt;
    platform::KeyCode code = ev.code;
    if (manage_numlock && ev.keypad && !ev.pasted) {
        if (const auto* key = platform::find_bios_key(ev.scan, true);
            key && key->lock == platform::LockKind::num) {
            auto shift = static_cast<std::uint8_t>(ev.shift & ~bit::num_lock);
            if (kb.num_lock) shift |= bit::num_lock;
            code = platform::bios_code(*key, shift);
        }
    }
    if (code == 0) return std::nullopt;
    return code;
}

}  // namespace

std::optional<platform::KeyCode> keyboard_hook(KeyboardState& kb, const KeyEvent& ev,
                                               bool manage_numlock) {
    // Pasted text is typed as it stands; the Alt number pad has no physical key.
    if (ev.pasted || ev.scan == 0) return to_bios(kb, ev, manage_numlock);
    const bool make = ev.action != KeyAction::release;

    if (ev.scan == platform::scan::num_lock && manage_numlock) {
        if (make) {
            bool both = ev.ctrl() && ev.alt();
            kb.num_lock = both;
            kb.pending_special = both ? special::number_pad_on : special::number_pad_off;
        }
        return std::nullopt;
    }
    if (kb.crosshairs != crosshairs_state::idle && ev.scan == equals_scan) {
        if (!make) kb.crosshairs = crosshairs_state::released;
        return std::nullopt;
    }
    if (!make) return std::nullopt;
    if (ev.alt() && ev.scan == left_bracket_scan) {
        kb.pending_special = special::box_corner;
        return std::nullopt;
    }
    if (ev.ctrl()) {
        if (std::uint8_t code = ctrl_special(ev.scan)) {
            kb.pending_special = code;
            if (code == special::crosshairs) kb.crosshairs = crosshairs_state::pressed;
            return std::nullopt;
        }
    } else if (!ev.alt() && ev.scan == platform::scan::scroll_lock) {
        kb.pending_special = special::alt_numpad_switch;
        return std::nullopt;
    }
    return to_bios(kb, ev, manage_numlock);
}

}  // namespace kalmir
