#pragma once
// The key decoder's table look-ups: what one complete escape sequence, control byte or
// character from a terminal means, as a KeyEvent or as a terminal's reply. Covers the
// legacy xterm, VT, rxvt and Linux console forms, xterm's modifyOtherKeys and the kitty
// keyboard protocol. No state and no I/O: platform/key_decoder.h does the cutting up.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/key_event.h"

namespace platform {

// A terminal's answer to a question the program asked, or a paste marker.
struct TerminalReply {
    enum class Kind : std::uint8_t {
        primary_attributes,    // CSI ? ... c (DA1)
        secondary_attributes,  // CSI > ... c (DA2)
        kitty_flags,           // CSI ? flags u
        modify_other_keys,     // CSI > 4 ; level m
        cursor_position,       // CSI row ; col R, when one was asked for
        paste_begin,           // CSI 200 ~
        paste_end,             // CSI 201 ~
    };
    Kind kind;
    std::vector<int> params;
    friend bool operator==(const TerminalReply&, const TerminalReply&) = default;
};

// One control sequence as the tokenizer collected it: "CSI ? 1 ; 2 : 3 u" has marker '?',
// parameters {1}, {2, 3} and final 'u'. Missing parameters read as 0.
struct CsiSequence {
    static constexpr std::size_t max_params = 16;
    static constexpr std::size_t max_subs = 3;
    char marker = 0;        // '<' '=' '>' '?' before the parameters
    char intermediate = 0;  // a byte 0x20..0x2F before the final byte
    char final_byte = 0;
    std::uint8_t count = 0;  // parameters seen
    std::array<std::array<int, max_subs>, max_params> params{};

    int value(std::size_t i, int fallback = 0) const {
        return i < count && params[i][0] != 0 ? params[i][0] : fallback;
    }
    int sub(std::size_t i, std::size_t j, int fallback = 0) const {
        return i < count && params[i][j] != 0 ? params[i][j] : fallback;
    }
};

struct SequenceContext {
    bool cursor_report_expected = false;  // CSI r;c R is a reply, not Shift F3
    bool linux_console = false;           // CSI 23~ and 24~ are Shift F1 and Shift F2
};

struct Classified {
    std::optional<KeyEvent> key;
    std::optional<TerminalReply> reply;
    // The key came with the terminal's modifier state, lock bits included (kitty and
    // modifyOtherKeys forms), so the decoder can track Caps Lock and Num Lock.
    bool modifiers_reported = false;
};

Classified classify_csi(const CsiSequence& seq, const SequenceContext& context);
// ESC O, an optional modifier parameter, and the final byte.
Classified classify_ss3(char final_byte, int modifier);
// The Linux console's function keys ESC [ [ A .. E.
Classified classify_linux_fkey(char final_byte);
// A C0 control byte or DEL; alt when it came after ESC.
KeyEvent classify_control(std::uint8_t byte, bool alt, bool backspace_sends_ctrl_h);
// A typed character; characters outside the keyboard come as their code page 437 byte with
// scan code 0 (as Alt-number-pad entry gives them), '?' when the code page has none.
KeyEvent classify_char(char32_t ch, bool alt);

// The digit a keypad key stands for in Alt-number-pad entry (0..9), or -1.
int keypad_digit(const KeyEvent& key);

}  // namespace platform
