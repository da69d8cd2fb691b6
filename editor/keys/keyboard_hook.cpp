/*
 * Filters each raw console key event before it becomes a key code. Ctrl and Alt combinations,
 * NumLock and Scroll Lock that the editor claims are posted as special codes in the keyboard
 * state's single pending_special slot and yield no key, and key_available later hands them out.
 * The hook also tracks the Ctrl = crosshairs state through its press and release. Every other
 * press goes through to_bios, which can force the keypad to follow the editor's own NumLock bit
 * instead of the console's.
 */
#include "editor/keys/keyboard_hook.h"

#include "platform/bios_keys.h"

namespace kalmir {
namespace {

using platform::KeyAction;
using platform::KeyEvent;
namespace bit = platform::shift_bit;

// What Ctrl + a physical key posts; 0 for keys the hook leaves alone.
std::uint8_t ctrl_special(std::uint8_t key_scan) {
    // Relies on the scan codes of 1..9 and 0 forming one ascending range. Ctrl 3 gives
    // saved_macro_1 + 2, which is slot 3, and Ctrl 0, the last in the range, gives the tenth slot.
    if (key_scan >= scan::digit_1 && key_scan <= scan::digit_0)  // 1..9, 0: saved macros
        return static_cast<std::uint8_t>(special::saved_macro_1 + key_scan - scan::digit_1);
    switch (key_scan) {
        case scan::up:
            return special::paragraph_up;  // keypad 8 / Up
        case scan::down:
            return special::paragraph_down;  // keypad 2 / Down
        case scan::keypad_5:
            return special::drag_toggle;
        case scan::grave:
            return special::split_line;  // ` ~
        case scan::equals:
            return special::crosshairs;
        case scan::scroll_lock:
            return special::quit_all;  // Scroll Lock / Break
        case scan::slash:
            return special::where_are_we;
        case scan::left_bracket:
            return special::draw_box;
        case scan::period:
            return special::soft_period;
        case scan::space:
            return special::hard_space;
        default:
            return 0;
    }
}

// The code the BIOS makes of the key: the keypad follows the NumLock bit the hook keeps
// when the editor manages NumLock.
std::optional<platform::KeyCode> to_bios(const KeyboardState& kb, const KeyEvent& ev,
                                         bool manage_numlock) {
    // A release never produces a code, whatever the key.
    if (ev.action == KeyAction::release) return std::nullopt;
    platform::KeyCode code = ev.code;
    // Only physical keypad keys are recomputed. Pasted keys keep the code the console gave them.
    if (manage_numlock && ev.keypad && !ev.pasted) {
        if (const auto* key = platform::find_bios_key(ev.scan, true);
            key && key->lock == platform::LockKind::num) {
            // Drops the console's NumLock bit and puts in the hook's own num_lock, so the same
            // keypad key gives its digit or its movement key by the editor's setting.
            auto shift = static_cast<std::uint8_t>(ev.shift & ~bit::num_lock);
            if (kb.num_lock) shift |= bit::num_lock;
            code = platform::bios_code(*key, shift);
        }
    }
    // A code of 0 means the BIOS has no code for this combination, so the key is dropped.
    if (code == 0) return std::nullopt;
    return code;
}

}  // namespace

// The checks run in a fixed order. NumLock and the = release must be seen before releases are
// thrown away, and Alt [ before the Ctrl table.
std::optional<platform::KeyCode> keyboard_hook(KeyboardState& kb, const KeyEvent& ev,
                                               bool manage_numlock) {
    // Pasted text is typed as it stands; the Alt number pad has no physical key.
    if (ev.pasted || ev.scan == 0) return to_bios(kb, ev, manage_numlock);
    const bool make = ev.action != KeyAction::release;

    // On a press, Ctrl Alt NumLock turns the pad on and NumLock in any other combination turns it
    // off. Both the press and the release are swallowed.
    if (ev.scan == scan::num_lock && manage_numlock) {
        if (make) {
            bool both = ev.ctrl() && ev.alt();
            kb.num_lock = both;
            kb.pending_special = both ? special::number_pad_on : special::number_pad_off;
        }
        return std::nullopt;
    }
    // While the crosshairs are up, every = event is swallowed. Its release sets released, which
    // ends the waiting loop of show_crosshairs.
    if (kb.crosshairs != crosshairs_state::idle && ev.scan == scan::equals) {
        if (!make) kb.crosshairs = crosshairs_state::released;
        return std::nullopt;
    }
    if (!make) return std::nullopt;
    if (ev.alt() && ev.scan == scan::left_bracket) {
        kb.pending_special = special::box_corner;
        return std::nullopt;
    }
    if (ev.ctrl()) {
        if (std::uint8_t code = ctrl_special(ev.scan)) {
            kb.pending_special = code;
            // Marking the crosshairs as pressed makes key_available show them when it takes this
            // special code.
            if (code == special::crosshairs) kb.crosshairs = crosshairs_state::pressed;
            return std::nullopt;
        }
    } else if (!ev.alt() && ev.scan == scan::scroll_lock) {
        kb.pending_special = special::alt_numpad_switch;
        return std::nullopt;
    }
    return to_bios(kb, ev, manage_numlock);
}

}  // namespace kalmir
