#pragma once
// Turns the bytes a terminal sends into PC key events: bytes and the time they came in,
// KeyEvents and the terminal's replies out. Pure: it never reads or writes the terminal,
// so every terminal's byte strings can be tested and fuzzed.
//
// It cuts the stream up with an ECMA-48 state machine (sequences and UTF-8 may be split
// across reads), tells a lone Esc from the start of a sequence by a short timeout, takes
// ESC + key as Alt + key, and understands the legacy xterm, VT, rxvt and Linux console
// forms, xterm's modifyOtherKeys and the kitty keyboard protocol (releases, keypad keys,
// lock keys and lock state). Pasted text comes out as typed characters marked pasted,
// never as commands. With key releases reported, Alt and keypad digits give a character by
// its code as on the PC. The fallback prefix (platform/key_prefix.h) comes last.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/bios_keys.h"
#include "platform/key_event.h"
#include "platform/key_prefix.h"
#include "platform/key_sequences.h"

namespace platform {

struct KeyDecoderOptions {
    // How long an ESC may wait for the rest of a sequence before it is the Esc key.
    std::chrono::milliseconds esc_timeout{40};
    // How long a begun sequence may wait for its end before it is dropped.
    std::chrono::milliseconds sequence_timeout{500};
    // TERM=linux: CSI 23~ and CSI 24~ are Shift F1 and Shift F2, not F11 and F12.
    bool linux_console = false;
    // The terminal's Backspace key sends 0x08 (termios VERASE), not DEL.
    bool backspace_sends_ctrl_h = false;
    // The terminal reports key releases (kitty flag 2); otherwise a Ctrl = press is
    // released when the next key comes.
    bool releases_reported = false;
    // The fallback prefix key's scan code; 0 switches the prefix off.
    std::uint8_t prefix_scan = scan::f12;
};

class KeyDecoder {
  public:
    using Time = std::chrono::milliseconds;  // from any fixed start; must not go back

    explicit KeyDecoder(KeyDecoderOptions options = {});

    void feed(std::string_view bytes, Time now);
    // Lets a pending Esc or a stalled sequence time out.
    void tick(Time now);
    // When tick() will have something to do, if ever.
    std::optional<Time> deadline() const;

    std::vector<KeyEvent> take_keys();
    std::vector<TerminalReply> take_replies();
    bool has_keys() const { return !keys_.empty(); }

    // The next CSI row;col R is the answer to a cursor position request, not Shift F3.
    void expect_cursor_report() { ++cursor_reports_expected_; }
    // Modifiers held and lock state as the terminal last reported them (kitty only).
    std::uint8_t shift_state() const { return shift_state_; }
    bool pasting() const { return pasting_; }
    bool prefix_active() const { return prefix_.active(); }

    KeyDecoderOptions& options() { return options_; }

  private:
    enum class State : std::uint8_t { ground, escape, csi, ss3, linux_fkey, utf8 };

    void byte(std::uint8_t b, Time now);
    void ground_byte(std::uint8_t b, Time now);
    void escape_byte(std::uint8_t b, Time now);
    void csi_byte(std::uint8_t b, Time now);
    void ss3_byte(std::uint8_t b, Time now);
    void utf8_byte(std::uint8_t b, Time now);
    void start_utf8(std::uint8_t b, bool pasted);
    void paste_byte(std::uint8_t b);
    void paste_text_byte(std::uint8_t b);
    void expire(Time now);

    void handle(const Classified& c);
    void key(KeyEvent e);
    void after_alt_numpad(const KeyEvent& e);
    void deliver(const KeyEvent& e, bool made_by_prefix);

    KeyDecoderOptions options_;
    State state_ = State::ground;
    Time pending_since_{0};
    int pending_bytes_ = 0;  // bytes of the sequence after ESC [ or ESC O

    CsiSequence csi_;
    std::size_t csi_param_ = 0;
    std::size_t csi_sub_ = 0;
    bool csi_invalid_ = false;
    int ss3_modifier_ = 0;

    char32_t utf8_value_ = 0;
    int utf8_left_ = 0;
    bool utf8_pasted_ = false;

    bool pasting_ = false;
    std::size_t paste_match_ = 0;  // bytes of the end marker seen so far
    bool paste_after_cr_ = false;

    int cursor_reports_expected_ = 0;
    std::uint8_t shift_state_ = 0;
    bool releases_seen_ = false;

    // Alt-number-pad entry: Alt held, keypad digits, Alt released.
    bool alt_entry_digits_ = false;
    int alt_entry_code_ = 0;

    FallbackPrefix prefix_;
    std::optional<KeyEvent> release_due_;  // a Ctrl = press the terminal will not release

    std::vector<KeyEvent> keys_;
    std::vector<TerminalReply> replies_;
};

}  // namespace platform
