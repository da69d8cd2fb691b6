/*
 * Maps decoded terminal input to PC key events in BIOS terms: CSI and SS3 sequences, Linux console
 * function keys, single control bytes and characters. classify_csi first picks out terminal
 * replies such as device attributes, kitty flags, modifyOtherKeys, cursor position and
 * bracketed-paste markers; otherwise it turns the modifier parameter into a shift byte and
 * dispatches on the final byte to the tilde, letter and numbered-key helpers. Most key results
 * come from find_bios_key or find_bios_key_by_char passed to bios_event, and a failed lookup
 * yields an empty Classified. modifiers_reported tells the caller whether the sequence carried the
 * key's modifier state itself.
 */
#include "platform/key_sequences.h"

#include <algorithm>

#include "platform/bios_keys.h"
#include "platform/cp437.h"

namespace platform {
namespace {

// The modifier parameter of xterm, modifyOtherKeys and kitty: 1 + bits.
std::uint8_t shift_from_param(int m) {
    // A parameter of 0 or less counts as no modifiers. Example: m=6 gives bits 5, so left Shift
    // and Ctrl; bits 8 and 16 are not mapped and are dropped.
    int bits = m > 0 ? m - 1 : 0;
    std::uint8_t s = 0;
    if (bits & 1) s |= shift_bit::left_shift;
    if (bits & (2 | 32)) s |= shift_bit::alt;  // Meta counts as Alt
    if (bits & 4) s |= shift_bit::ctrl;
    if (bits & 64) s |= shift_bit::caps_lock;
    if (bits & 128) s |= shift_bit::num_lock;
    return s;
}

// Anything other than 2 or 3, including an absent sub-parameter, is a press.
KeyAction action_from_param(int e) {
    return e == 2 ? KeyAction::repeat : e == 3 ? KeyAction::release : KeyAction::press;
}

Classified key_of(std::uint8_t scan, bool keypad, std::uint8_t shift,
                  KeyAction action = KeyAction::press) {
    const BiosKey* key = find_bios_key(scan, keypad);
    // An unknown scan gives an empty Classified, so unmapped sequences classify as nothing.
    if (!key) return {};
    return Classified{bios_event(*key, shift, action), std::nullopt, false};
}

Classified reply(TerminalReply::Kind kind, const CsiSequence& seq) {
    TerminalReply r{kind, {}};
    // Only the first sub-parameter of each parameter goes into the reply.
    for (std::size_t i = 0; i < seq.count; ++i)
        r.params.push_back(seq.params[i][0]);
    return Classified{std::nullopt, std::move(r), false};
}

std::uint8_t fkey_scan(int n) {
    // F1..F10 and F11..F12 have separate scan runs: n=3 gives f1+2, n=12 gives f11+1.
    return static_cast<std::uint8_t>(n <= 10 ? scan::f1 + n - 1 : scan::f11 + n - 11);
}

// The number before "~": the editing keys and the function keys.
Classified tilde_key(int n, std::uint8_t shift, KeyAction action, bool linux_console) {
    // 1 and 7 both mean Home, 4 and 8 both End.
    switch (n) {
        case 1:
        case 7:
            return key_of(scan::home, false, shift, action);
        case 2:
            return key_of(scan::insert, false, shift, action);
        case 3:
            return key_of(scan::del, false, shift, action);
        case 4:
        case 8:
            return key_of(scan::end, false, shift, action);
        case 5:
            return key_of(scan::page_up, false, shift, action);
        case 6:
            return key_of(scan::page_down, false, shift, action);
        default:
            break;
    }
    // F1..F5 are 11..15, F6..F10 17..21, F11 and F12 23 and 24. Terminals without
    // modifier parameters send Shift F1..F10 as the codes of F11..F20 (23..34, skipping
    // 27 and 30); on the Linux console 23 and 24 mean Shift F1 and Shift F2.
    static constexpr std::array<int, 12> plain = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24};
    static constexpr std::array<int, 10> shifted = {23, 24, 25, 26, 28, 29, 31, 32, 33, 34};
    // Index i is F(i+1), so n=18 at index 6 is F7. On the Linux console indices 10 and 11 (23 and
    // 24) are skipped so the shifted table claims them.
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (plain[i] == n && !(linux_console && i >= 10)) {
            return key_of(fkey_scan(static_cast<int>(i) + 1), false, shift, action);
        }
    }
    // shifted[i] is Shift F(i+1), so n=25 is Shift F3. Its first two entries only apply on the
    // Linux console, because elsewhere the plain loop has already returned F11 and F12 for 23 and
    // 24.
    for (std::size_t i = 0; i < shifted.size(); ++i) {
        if (shifted[i] == n && (i >= 2 || linux_console)) {
            return key_of(fkey_scan(static_cast<int>(i) + 1), false, shift | shift_bit::left_shift,
                          action);
        }
    }
    return {};
}

// The final byte of CSI 1;m X and SS3 X.
Classified letter_key(char final_byte, std::uint8_t shift, KeyAction action) {
    // 'E' and 'G' both name the keypad centre key; 'P'..'S' are F1..F4; 'Z' is back-tab, given as
    // Tab with left Shift added.
    switch (final_byte) {
        case 'A':
            return key_of(scan::up, false, shift, action);
        case 'B':
            return key_of(scan::down, false, shift, action);
        case 'C':
            return key_of(scan::right, false, shift, action);
        case 'D':
            return key_of(scan::left, false, shift, action);
        case 'H':
            return key_of(scan::home, false, shift, action);
        case 'F':
            return key_of(scan::end, false, shift, action);
        case 'E':
        case 'G':
            return key_of(scan::keypad_5, true, shift, action);
        case 'P':
            return key_of(scan::f1, false, shift, action);
        case 'Q':
            return key_of(scan::f1 + 1, false, shift, action);
        case 'R':
            return key_of(scan::f1 + 2, false, shift, action);
        case 'S':
            return key_of(scan::f1 + 3, false, shift, action);
        case 'Z':
            return key_of(scan::tab, false, shift | shift_bit::left_shift, action);
        default:
            return {};
    }
}

// Keys the kitty protocol numbers in its private-use area.
struct FunctionalKey {
    int code;
    std::uint8_t scan;
    bool keypad;
    int num_lock;  // 1: a keypad key as Num Lock on gives it, 0: as Num Lock off, -1: neither
};

// Searched linearly by code; each code appears once. Left and right Ctrl share a scan, as do left
// and right Alt; only right Shift has its own, which numbered_key handles.
constexpr FunctionalKey functional_keys[] = {
    {57358, scan::caps_lock, false, -1},
    {57359, scan::scroll_lock, false, -1},
    {57360, scan::num_lock, false, -1},
    {57362, scan::scroll_lock, false, -1},  // Pause
    {57399, scan::insert, true, 1},
    {57400, scan::end, true, 1},
    {57401, scan::down, true, 1},
    {57402, scan::page_down, true, 1},
    {57403, scan::left, true, 1},
    {57404, scan::keypad_5, true, 1},
    {57405, scan::right, true, 1},
    {57406, scan::home, true, 1},
    {57407, scan::up, true, 1},
    {57408, scan::page_up, true, 1},
    {57409, scan::del, true, 1},
    {57410, 0x35, true, -1},
    {57411, 0x37, true, -1},
    {57412, scan::keypad_minus, true, -1},
    {57413, scan::keypad_plus, true, -1},
    {57414, scan::enter, true, -1},
    {57415, 0x0D, false, -1},  // keypad "=" types "="
    {57417, scan::left, true, 0},
    {57418, scan::right, true, 0},
    {57419, scan::up, true, 0},
    {57420, scan::down, true, 0},
    {57421, scan::page_up, true, 0},
    {57422, scan::page_down, true, 0},
    {57423, scan::home, true, 0},
    {57424, scan::end, true, 0},
    {57425, scan::insert, true, 0},
    {57426, scan::del, true, 0},
    {57427, scan::keypad_5, true, 0},
    {57441, scan::left_shift, false, -1},
    {57442, scan::ctrl, false, -1},
    {57443, scan::alt, false, -1},
    {57447, scan::right_shift, false, -1},
    {57448, scan::ctrl, false, -1},
    {57449, scan::alt, false, -1},
};

// A key given by its number, as the kitty protocol and modifyOtherKeys report it: the
// Unicode character of the key, or a private-use number.
Classified numbered_key(int code, std::uint8_t shift, KeyAction action) {
    // These codes are checked first so Esc, Enter, Tab and Backspace (8 or 127) are the named
    // keys, not Ctrl letters.
    switch (code) {
        case 27:
            return key_of(scan::esc, false, shift, action);
        case 13:
            return key_of(scan::enter, false, shift, action);
        case 9:
            return key_of(scan::tab, false, shift, action);
        case 8:
        case 127:
            return key_of(scan::backspace, false, shift, action);
        default:
            break;
    }
    // A printable character becomes the key that types it, with left Shift added when that key
    // needs Shift to give it.
    if (code >= 0x20 && code < 0x7F) {
        bool needs_shift = false;
        const BiosKey* key = find_bios_key_by_char(static_cast<char>(code), &needs_shift);
        if (!key) return {};
        if (needs_shift) shift |= shift_bit::left_shift;
        return Classified{bios_event(*key, shift, action), std::nullopt, false};
    }
    for (const auto& f : functional_keys) {
        if (f.code != code) continue;
        // The table decides Num Lock for keypad keys: a digit code sets the bit and a navigation
        // code clears it, whatever the modifier parameter said.
        if (f.num_lock == 1) shift |= shift_bit::num_lock;
        if (f.num_lock == 0) shift &= static_cast<std::uint8_t>(~shift_bit::num_lock);
        // shift_from_param only sets left Shift, so for the right Shift key that bit moves to
        // right Shift.
        if (f.scan == scan::right_shift && (shift & shift_bit::left_shift)) {
            shift = static_cast<std::uint8_t>((shift & ~shift_bit::left_shift) |
                                              shift_bit::right_shift);
        }
        return key_of(f.scan, f.keypad, shift, action);
    }
    // Characters from 0xA0 below the private-use area are classified as typed characters with this
    // event's action; alt is not applied and the shift byte is dropped.
    if (code >= 0xA0 && code < 0xE000) {
        KeyEvent e = classify_char(static_cast<char32_t>(code), false);
        e.action = action;
        return Classified{e, std::nullopt, false};
    }
    return {};  // F13 and up, Super, Hyper and the like: no PC key
}

}  // namespace

Classified classify_csi(const CsiSequence& seq, const SequenceContext& context) {
    using Kind = TerminalReply::Kind;
    const char f = seq.final_byte;
    // Replies are recognised by marker and final byte before key decoding, since their parameters
    // are not modifiers.
    if (seq.marker == '?' && f == 'c') return reply(Kind::primary_attributes, seq);
    if (seq.marker == '>' && f == 'c') return reply(Kind::secondary_attributes, seq);
    if (seq.marker == '?' && f == 'u') return reply(Kind::kitty_flags, seq);
    if (seq.marker == '>' && f == 'm') return reply(Kind::modify_other_keys, seq);
    // CSI 1;m R is also F3 with modifiers, so an unmarked two-parameter R counts as a cursor
    // report only when the caller expects one.
    if (f == 'R' && seq.count == 2 &&
        (seq.marker == '?' || (seq.marker == 0 && context.cursor_report_expected))) {
        return reply(Kind::cursor_position, seq);
    }
    if (seq.marker != 0 || seq.intermediate != 0) return {};

    // With no second parameter both default to 1, meaning no modifiers and a press.
    std::uint8_t shift = shift_from_param(seq.value(1, 1));
    KeyAction action = action_from_param(seq.sub(1, 1));
    // True only for a nonzero sub-parameter on the modifier parameter, as in CSI 1;5:3 A.
    bool event_given = seq.count > 1 && seq.params[1][1] != 0;
    Classified out;
    switch (f) {
        case '~':
        case '$':  // rxvt: Shift
        case '^':  // rxvt: Ctrl
        case '@':  // rxvt: Ctrl and Shift
        {
            int n = seq.value(0);
            // The paste markers count only with '~', not with the rxvt finals.
            if (n == 200 && f == '~') return reply(Kind::paste_begin, seq);
            if (n == 201 && f == '~') return reply(Kind::paste_end, seq);
            if (f == '$' || f == '@') shift |= shift_bit::left_shift;
            if (f == '^' || f == '@') shift |= shift_bit::ctrl;
            // The key number is the third parameter; these events are always presses and always
            // count as reporting modifiers.
            if (n == 27 && seq.count >= 3) {  // modifyOtherKeys: CSI 27 ; m ; code ~
                out = numbered_key(seq.value(2), shift, KeyAction::press);
                out.modifiers_reported = true;
                return out;
            }
            out = tilde_key(n, shift, action, context.linux_console);
            break;
        }
        case 'u':
            // The key number is the first parameter, and this form always counts as reporting
            // modifiers.
            out = numbered_key(seq.value(0), shift, action);
            out.modifiers_reported = true;
            return out;
        case 'a':
        case 'b':
        case 'c':
        case 'd':  // rxvt: Shift and an arrow
            out =
                letter_key(static_cast<char>(f - 'a' + 'A'), shift | shift_bit::left_shift, action);
            break;
        default:
            out = letter_key(f, shift, action);
            break;
    }
    // Tilde and letter keys count as reporting modifiers only with an event type, so a bare CSI A
    // has modifiers_reported false.
    out.modifiers_reported = event_given;
    return out;
}

Classified classify_ss3(char final_byte, int modifier) {
    std::uint8_t shift = shift_from_param(modifier);
    if (final_byte >= 'a' && final_byte <= 'd') {  // rxvt: Ctrl and an arrow
        return letter_key(static_cast<char>(final_byte - 'a' + 'A'), shift | shift_bit::ctrl,
                          KeyAction::press);
    }
    // The keypad in application mode: digits as Num Lock on gives them.
    static constexpr std::array<std::uint8_t, 10> digit_scans = {
        scan::insert,   scan::end,   scan::down, scan::page_down, scan::left,
        scan::keypad_5, scan::right, scan::home, scan::up,        scan::page_up};
    // 'p'..'y' index digit_scans, so 'p' is keypad 0 (Insert's scan) and 'w' keypad 7 (Home's
    // scan), all with Num Lock set.
    if (final_byte >= 'p' && final_byte <= 'y') {
        return key_of(digit_scans[static_cast<std::size_t>(final_byte - 'p')], true,
                      shift | shift_bit::num_lock);
    }
    // 'n' is the keypad dot, given with Num Lock like the digits; 'M' is keypad Enter and 'X' the
    // '=' key. Any other final is tried as an arrow, Home, End or F1..F4 letter.
    switch (final_byte) {
        case 'j':
            return key_of(0x37, true, shift);
        case 'k':
            return key_of(scan::keypad_plus, true, shift);
        case 'm':
            return key_of(scan::keypad_minus, true, shift);
        case 'n':
            return key_of(scan::del, true, shift | shift_bit::num_lock);
        case 'o':
            return key_of(0x35, true, shift);
        case 'M':
            return key_of(scan::enter, true, shift);
        case 'X':
            return key_of(0x0D, false, shift);
        default:
            return letter_key(final_byte, shift, KeyAction::press);
    }
}

Classified classify_linux_fkey(char final_byte) {
    // Only 'A'..'E' map, to F1..F5, and never with modifiers.
    if (final_byte < 'A' || final_byte > 'E') return {};
    return key_of(fkey_scan(final_byte - 'A' + 1), false, 0);
}

KeyEvent classify_control(std::uint8_t byte, bool alt, bool backspace_sends_ctrl_h) {
    // alt adds Alt to whatever key the byte maps to.
    std::uint8_t shift = alt ? shift_bit::alt : 0;
    auto event = [&](std::uint8_t scan, std::uint8_t extra = 0) {
        return bios_event(*find_bios_key(scan, false), shift | extra);
    };
    auto ctrl_char = [&](char ch, std::uint8_t extra = 0) {
        return bios_event(*find_bios_key_by_char(ch), shift | shift_bit::ctrl | extra);
    };
    switch (byte) {
        case 0x00:
            return event(scan::space, shift_bit::ctrl);
        case 0x08:
            // 0x08 is Backspace only when backspace_sends_ctrl_h says so; otherwise it is Ctrl H.
            return backspace_sends_ctrl_h ? event(scan::backspace) : ctrl_char('h');
        case 0x09:
            return event(scan::tab);
        case 0x0D:
            return event(scan::enter);
        case 0x1B:
            return event(scan::esc);
        case 0x1C:
            return ctrl_char('\\');
        case 0x1D:
            return ctrl_char(']');
        case 0x1E:
            // Shift on the '`' key gives '~'.
            return ctrl_char('`', shift_bit::left_shift);  // Ctrl ~
        case 0x1F:
            return ctrl_char('/');
        case 0x7F:
            return event(scan::backspace);
        default:
            break;
    }
    // 0x08, 0x09 and 0x0D were taken above; the rest of 1..26 are Ctrl letters, 0x01 Ctrl a to
    // 0x1A Ctrl z.
    if (byte >= 0x01 && byte <= 0x1A) return ctrl_char(static_cast<char>('a' + byte - 1));
    return event(scan::esc);  // not reached for C0 bytes and DEL
}

KeyEvent classify_char(char32_t ch, bool alt) {
    // Printable ASCII becomes the key that types it, with left Shift for shifted characters; alt
    // is applied only on this path.
    if (ch >= 0x20 && ch < 0x7F) {
        bool needs_shift = false;
        const BiosKey* key = find_bios_key_by_char(static_cast<char>(ch), &needs_shift);
        std::uint8_t shift = static_cast<std::uint8_t>((needs_shift ? shift_bit::left_shift : 0) |
                                                       (alt ? shift_bit::alt : 0));
        return bios_event(*key, shift);
    }
    KeyEvent e;
    auto byte = unicode_to_cp437(ch);
    // Other characters carry only a code-page 437 byte with no scan, or '?' when that code page
    // has no such character.
    e.code = byte ? *byte : '?';
    return e;
}

int keypad_digit(const KeyEvent& key) {
    // The digit is the key's position among the scans the keypad shares with the editing keys
    // (Insert's scan is 0, Page Up's 9), independent of Num Lock; a non-keypad key or the dot
    // gives -1.
    if (!key.keypad) return -1;
    static constexpr std::array<std::uint8_t, 10> scans = {
        scan::insert,   scan::end,   scan::down, scan::page_down, scan::left,
        scan::keypad_5, scan::right, scan::home, scan::up,        scan::page_up};
    auto it = std::find(scans.begin(), scans.end(), key.scan);
    return it == scans.end() ? -1 : static_cast<int>(it - scans.begin());
}

}  // namespace platform
