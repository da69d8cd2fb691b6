#pragma once
// The fallback prefix key: a key the programs do not otherwise use (F12) that makes every
// PC key combination reachable on any terminal, however little it reports.
//
//   F12 c <key>      Ctrl + key            (F12 c 1 = Ctrl 1, F12 c i = Ctrl I, not Tab)
//   F12 a <key>      Alt + key             (F12 a [ = Alt [, F12 c a <key> = Ctrl Alt key)
//   F12 k <key>      the key on the keypad (F12 c k 5 = Ctrl keypad 5, F12 k + = keypad +)
//   F12 n            Num Lock              (F12 c a n = Ctrl Alt Num Lock)
//   F12 s            Scroll Lock
//   F12 b            Ctrl Break
//   F12 # 1 3 Enter  character 13 by its code, as Alt and the number pad give it
//   F12 F12          F12 itself;  F12 Esc  nothing
// The command letters are read only where a command is expected, so "F12 c a x" is
// Ctrl Alt x; Ctrl A needs no prefix.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/key_event.h"

namespace platform {

class FallbackPrefix {
  public:
    explicit FallbackPrefix(std::uint8_t prefix_scan);

    // Appends the keys to deliver for key: none while a prefix command is being typed.
    void feed(const KeyEvent& key, std::vector<KeyEvent>& out);
    // A prefix command has been begun and not finished.
    bool active() const { return step_ != Step::idle; }
    void cancel() { step_ = Step::idle; }

  private:
    enum class Step : std::uint8_t { idle, command, code };

    void command_key(const KeyEvent& key, std::vector<KeyEvent>& out);
    void code_key(const KeyEvent& key, std::vector<KeyEvent>& out);
    void deliver(const KeyEvent& physical, KeyEvent made, std::vector<KeyEvent>& out);

    std::uint8_t prefix_scan_;
    Step step_ = Step::idle;
    std::uint8_t mods_ = 0;
    bool keypad_next_ = false;
    int code_ = 0;
    bool code_digits_ = false;
    // The physical key that finished a command: its release belongs to the command.
    std::optional<std::pair<std::uint8_t, bool>> swallow_release_;
};

}  // namespace platform
