#include "editor/keys/keyboard.h"

#include <algorithm>
#include <chrono>

#include "editor/keys/keyboard_hook.h"
#include "editor/keys/questions.h"
#include "editor/keys/saved_macros.h"
#include "editor/screen/screen.h"
#include "editor/state/editor.h"
#include "platform/bios_keys.h"

namespace kalmir {
namespace {

using platform::KeyAction;
using platform::KeyEvent;

// Background work gets a short wait between its steps, so that keys still come at once.
constexpr std::chrono::milliseconds background_pause{1};

bool manages_numlock(const Editor& ed) {
    return ed.defaults.numlock_override() == 0;
}

// The next event of the keyboard: one held back first, then whatever the console has.
std::optional<KeyEvent> next_event(Editor& ed) {
    auto& kb = ed.keyboard;
    if (kb.held_event) {
        auto ev = kb.held_event;
        kb.held_event.reset();
        return ev;
    }
    return ed.sys.console.poll_key();
}

// Ctrl = shows the crosshairs until the = key comes up. A terminal that reports no key
// releases never sends that: there the next key press ends them (Ctrl = again only ends
// them; any other key is then handled as usual).
void show_crosshairs(Editor& ed) {
    auto& kb = ed.keyboard;
    reverse_crosshairs(ed);
    present_screen(ed);
    while (kb.crosshairs == crosshairs_state::pressed) {
        auto ev = ed.sys.console.wait_key(platform::wait_forever);
        if (!ev) continue;
        if (ev->scan == scan::equals && !ev->pasted) {
            if (ev->action == KeyAction::release) break;
            if (ev->action == KeyAction::press) break;
            continue;  // the key repeating while held
        }
        if (ev->action == KeyAction::release) continue;
        if (const auto* key = platform::find_bios_key(ev->scan, ev->keypad); key && key->modifier) {
            continue;  // Ctrl, Shift, Alt and the lock keys
        }
        kb.held_event = ev;
        break;
    }
    kb.crosshairs = crosshairs_state::idle;
    reverse_crosshairs(ed);
    present_screen(ed);
}

// Caps Lock shown as "C" on the command line (not in TAB mode, where that row is the
// ruler's entry field).
void update_caps_indicator(Editor& ed) {
    auto& kb = ed.keyboard;
    bool caps = ed.sys.console.shift_state() & platform::shift_bit::caps_lock;
    if (caps == kb.caps_shown || kb.tab_mode || !ed.screen.active) return;
    kb.caps_shown = caps;
    show_indicator(ed, Indicator::caps_lock);
    present_screen(ed);
}

void set_macro_state(Editor& ed, std::uint8_t state) {
    ed.keyboard.macro_state = state;
    show_indicator(ed, Indicator::macro);
}

// Ends the replay and shows what changed.
void finish_replay(Editor& ed) {
    if (end_replay(ed)) {
        cursor_from_insert_toggle(ed);
        show_indicator(ed, Indicator::insert);
    }
    show_indicator(ed, Indicator::macro);
}

void start_replay(Editor& ed, std::uint8_t state, std::span<const KeyCode> keys,
                  KeyCode terminator) {
    auto& kb = ed.keyboard;
    kb.replay_keys.assign(keys.begin(), keys.end());
    kb.replay_position = 0;
    kb.replay_terminator = terminator;
    set_macro_state(ed, state);
}

// The next key of the running replay, or nothing when the replay has ended (its keys used
// up, or Esc pressed).
std::optional<KeyCode> next_replay_key(Editor& ed) {
    auto& kb = ed.keyboard;
    if (!kb.merge_printing) {
        while (auto typed = key_available(ed)) {
            if (*typed == key::esc) {
                finish_replay(ed);
                return std::nullopt;
            }
            // anything else typed while a macro runs is dropped
        }
    }
    if (kb.replay_position < kb.replay_keys.size()) {
        KeyCode k = kb.replay_keys[kb.replay_position++];
        if (k != kb.replay_terminator) return k;
        // the macro ends with its own key: it starts again (a macro that is nothing but
        // that key would only spin, so it ends instead)
        kb.replay_position = 0;
        if (!kb.replay_keys.empty() && kb.replay_keys[0] != kb.replay_terminator) {
            return kb.replay_keys[kb.replay_position++];
        }
    }
    finish_replay(ed);
    return std::nullopt;
}

// Alt Y: start recording the Y macro, after asking when one would be lost. False when the
// user kept the old one.
bool start_recording(Editor& ed) {
    auto& kb = ed.keyboard;
    if (kb.y_length > 0) {
        ed.sys.console.beep();
        bool yes =
            ask_yes_no(ed, "Current MACRO in Y will be lost - is that all right? (Press Y or N)");
        show_function_key_line(ed);
        if (!yes) return false;
    }
    kb.y_length = 0;
    set_macro_state(ed, macro_state::recording);
    return true;
}

// One key while the Y macro is recorded: nothing when the key only changed the recording.
std::optional<KeyCode> record_key(Editor& ed, KeyCode k) {
    auto& kb = ed.keyboard;
    if (k == key::esc) {
        kb.y_length = 0;
        set_macro_state(ed, macro_state::idle);
        return std::nullopt;
    }
    if (k == key::alt_y) {
        set_macro_state(ed, macro_state::idle);
        return std::nullopt;
    }
    if (kb.y_length == kb.y_keys.size()) {
        set_macro_state(ed, macro_state::idle);
        ed.sys.console.beep();
        show_message(ed, "Keystroke buffer is full!");
        return k;
    }
    kb.y_keys[kb.y_length++] = k;
    if (k == key::ctrl_y) {
        if (kb.y_length == 1) kb.y_length = 0;
        set_macro_state(ed, macro_state::idle);
        return std::nullopt;
    }
    return k;
}

}  // namespace

std::optional<KeyCode> key_available(Editor& ed) {
    auto& kb = ed.keyboard;
    for (;;) {
        if (kb.pending_special != 0) {
            std::uint8_t code = kb.pending_special;
            kb.pending_special = 0;
            if (code == special::quit_all) {
                run_hook(ed, &Hooks::quit_all);
                continue;
            }
            if (code == special::crosshairs && kb.crosshairs != crosshairs_state::idle) {
                show_crosshairs(ed);
                continue;
            }
            return special_key(code);
        }
        auto ev = next_event(ed);
        if (!ev) return std::nullopt;
        if (auto k = keyboard_hook(kb, *ev, manages_numlock(ed))) return k;
    }
}

KeyCode wait_key(Editor& ed) {
    auto& kb = ed.keyboard;
    for (;;) {
        update_caps_indicator(ed);
        if (auto k = key_available(ed)) return *k;
        bool busy = run_background_step(ed);
        auto ev = ed.sys.console.wait_key(busy ? background_pause : platform::wait_forever);
        if (ev) kb.held_event = ev;
    }
}

KeyCode read_key(Editor& ed) {
    auto& kb = ed.keyboard;
    for (;;) {
        if (kb.literal_entry) return wait_key(ed);
        if (kb.replaying()) {
            if (auto k = next_replay_key(ed)) return *k;
            continue;
        }
        KeyCode k;
        if (kb.macro_state == macro_state::z_armed) {
            k = kb.handed_in_key;
            if (k != key::ctrl_z || kb.z_length == 0) set_macro_state(ed, macro_state::idle);
        } else {
            k = wait_key(ed);
        }
        if (kb.recording()) {
            if (auto kept = record_key(ed, k)) return *kept;
            continue;
        }
        if (k == key::alt_y) {
            start_recording(ed);
            continue;
        }
        if (k == key::ctrl_y) {
            if (kb.y_length == 0) return k;
            start_replay(ed, macro_state::replay_y, std::span(kb.y_keys.data(), kb.y_length),
                         key::ctrl_y);
            continue;
        }
        if (int slot = saved_macro_of(k)) {
            run_saved_macro(ed, slot);
            continue;
        }
        if (k == key::ctrl_z && kb.macro_state == macro_state::z_armed) {
            start_replay(ed, macro_state::replay_z, std::span(kb.z_keys.data(), kb.z_length),
                         key::ctrl_z);
            continue;
        }
        return k;
    }
}

bool run_background_step(Editor& ed) {
    auto& step = ed.keyboard.background_step;
    return step && step(ed);
}

void stop_macro(Editor& ed) {
    auto& kb = ed.keyboard;
    if (kb.replaying()) finish_replay(ed);
}

void run_saved_macro(Editor& ed, int n) {
    auto keys = saved_macro_keys(ed.defaults, n);
    if (keys.empty()) return;
    start_replay(ed, static_cast<std::uint8_t>(macro_state::first_saved + n - 1), keys,
                 saved_macro_terminator(n));
}

void arm_z_buffer(Editor& ed, std::span<const KeyCode> keys) {
    auto& kb = ed.keyboard;
    kb.z_length = std::min(keys.size(), kb.z_keys.size());
    std::copy_n(keys.begin(), kb.z_length, kb.z_keys.begin());
    kb.handed_in_key = key::ctrl_z;
    kb.macro_state = macro_state::z_armed;
}

void begin_literal_entry(Editor& ed) {
    auto& kb = ed.keyboard;
    if (kb.literal_entry || !(kb.recording() || kb.replaying())) return;
    kb.saved_insert = ed.toggles.insert;
    kb.literal_entry = true;
    cursor_literal(ed);
}

void end_literal_entry(Editor& ed) {
    auto& kb = ed.keyboard;
    if (!kb.literal_entry) return;
    kb.literal_entry = false;
    ed.toggles.insert = kb.saved_insert;
    cursor_from_insert_toggle(ed);
    show_indicator(ed, Indicator::insert);
}

}  // namespace kalmir
