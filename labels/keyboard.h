#pragma once
// Keyboard input of the label program: the BIOS key codes of the console's key events,
// with the program's own hook turning Ctrl+C and Ctrl+Break into key codes of their own,
// and the six services of get_key. The display is brought up to date at every wait.
#include <chrono>
#include <cstdint>
#include <optional>

#include "labels/key_codes.h"
#include "platform/console.h"

namespace marquet {

enum class KeyMode : int {
    wait = 0,            // wait for a key
    test = 1,            // whether a key waits (it stays waiting)
    take = 2,            // the waiting key, or 0 when none waits
    flush = 3,           // empty the keyboard buffer
    flush_and_wait = 4,  // empty the buffer, then wait for a key
    shift_state = 5,     // the BIOS shift-state byte
};

// The key code the program sees for a key event: nothing for releases and for keys the
// BIOS has no code for; Ctrl+C and Ctrl+Break as 0x2EFF and 0x46FF.
std::optional<KeyCode> key_code_of(const platform::KeyEvent& event);

class Keyboard {
  public:
    explicit Keyboard(platform::Console& console) : console_(console) {}

    // The service of the mode; the key (or the test's answer, or the shift state) is also
    // left in last_key(). The key modes return 0 when no key is there.
    int get_key(KeyMode mode);
    KeyCode wait() { return static_cast<KeyCode>(get_key(KeyMode::wait)); }
    KeyCode flush_and_wait() { return static_cast<KeyCode>(get_key(KeyMode::flush_and_wait)); }
    void flush() { get_key(KeyMode::flush); }
    bool key_waiting() { return get_key(KeyMode::test) != 0; }
    int last_key() const { return last_key_; }

  private:
    std::optional<KeyCode> next_waiting();
    KeyCode next_blocking();

    platform::Console& console_;
    std::optional<KeyCode> pending_;  // a key seen by the test service, not yet taken
    int last_key_ = 0;
};

}  // namespace marquet
