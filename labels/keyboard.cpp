/*
 * Turns console key events into BIOS key codes and serves the get_key modes. A key found by the
 * test mode is held in pending_, so the next wait or take returns it before the console is read
 * again. Every mode except flush and shift_state first brings the display up to date.
 */
#include "labels/keyboard.h"

namespace marquet {

std::optional<KeyCode> key_code_of(const platform::KeyEvent& event) {
    if (event.action == platform::KeyAction::release) return std::nullopt;
    // Checked by scan code, before the event's own code, so the hook's two codes win.
    if (event.ctrl() && !event.alt()) {
        if (event.scan == scan_of(key::ctrl_c)) return key::ctrl_c;
        if (event.scan == scan_of(key::ctrl_break)) return key::ctrl_break;
    }
    if (event.code == 0) return std::nullopt;
    return event.code;
}

std::optional<KeyCode> Keyboard::next_waiting() {
    if (pending_) return pending_;
    // Releases and keys without a code are consumed and dropped while searching.
    while (auto event = console_.poll_key()) {
        if (auto code = key_code_of(*event)) {
            pending_ = code;
            return pending_;
        }
    }
    return std::nullopt;
}

KeyCode Keyboard::next_blocking() {
    console_.present();
    if (pending_) {
        KeyCode code = *pending_;
        pending_.reset();
        return code;
    }
    for (;;) {
        auto event = console_.wait_key(platform::wait_forever);
        if (!event) continue;
        if (auto code = key_code_of(*event)) return *code;
    }
}

int Keyboard::get_key(KeyMode mode) {
    switch (mode) {
        case KeyMode::wait:
            last_key_ = next_blocking();
            break;
        case KeyMode::test:
            console_.present();
            last_key_ = next_waiting().value_or(0);
            break;
        case KeyMode::take:
            console_.present();
            last_key_ = next_waiting().value_or(0);
            // Take consumes the pending key, so a later test reads the console afresh.
            pending_.reset();
            break;
        case KeyMode::flush:
            // The pending key is dropped too, else a key seen by test would survive the flush.
            pending_.reset();
            console_.discard_typeahead();
            last_key_ = 0;
            break;
        case KeyMode::flush_and_wait:
            pending_.reset();
            console_.discard_typeahead();
            last_key_ = next_blocking();
            break;
        case KeyMode::shift_state:
            last_key_ = console_.shift_state();
            break;
    }
    return last_key_;
}

}  // namespace marquet
