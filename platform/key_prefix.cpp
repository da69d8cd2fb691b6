/*
 * Turns a stream of physical key presses and releases into the keys to deliver, letting an
 * unmodified prefix key start a short command that adds Ctrl or Alt, moves the next key to the
 * keypad, sends a lock key or Ctrl Break, or types a character by its decimal code. feed routes
 * each press by step_: idle passes keys through, command reads command letters and then a target
 * key, and code collects digits until Enter. Releases and repeats pass only while idle, and
 * swallow_release_ drops the release of whichever physical key last started, advanced or ended a
 * command. deliver ends a command by emitting the built event and returning to idle.
 */
#include "platform/key_prefix.h"

#include <cctype>

#include "platform/bios_keys.h"
#include "platform/key_sequences.h"

namespace platform {
namespace {

// Only these three bits decide whether the prefix key was pressed plain; any other bit of the
// shift byte, such as a lock state, does not stop it from starting a command.
constexpr std::uint8_t modifier_bits = shift_bit::shift | shift_bit::ctrl | shift_bit::alt;

// The lock keys are excluded so that feed, which drops modifier presses mid-command, still lets
// them through as targets.
bool is_modifier_key(const KeyEvent& key) {
    const BiosKey* k = find_bios_key(key.scan, key.keypad);
    return k && k->modifier && key.scan != scan::num_lock && key.scan != scan::scroll_lock &&
           key.scan != scan::caps_lock;
}

// The letter a key types, lower case, when it was pressed without Ctrl or Alt.
char command_letter(const KeyEvent& key) {
    // A key with Ctrl or Alt held yields 0, which matches no command letter, so it goes on to the
    // target lookup.
    if (key.shift & (shift_bit::ctrl | shift_bit::alt)) return 0;
    auto ch = key.char_of_code();
    // Upper case folds to lower, so Shift-C also adds Ctrl; '#' is unchanged by tolower and
    // selects code entry.
    return ch >= 0x20 && ch < 0x7F ? static_cast<char>(std::tolower(ch)) : 0;
}

// The keypad twin of a main-keyboard key, for "F12 k".
const BiosKey* keypad_twin(const KeyEvent& key) {
    // A key already on the keypad is its own twin.
    if (key.keypad) return find_bios_key(key.scan, true);
    // Main Enter and keypad Enter share a scan code and differ only in the keypad flag.
    if (key.scan == scan::enter) return find_bios_key(scan::enter, true);
    static constexpr char keypad_chars[] = "0123456789.";
    // Digits and the dot map by position to the scans the keypad shares with the editing keys: '0'
    // at index 0 gives Insert's scan, '5' gives keypad_5, '.' at index 10 gives Del's scan.
    static constexpr std::uint8_t digit_scans[] = {
        scan::insert, scan::end,  scan::down, scan::page_down, scan::left, scan::keypad_5,
        scan::right,  scan::home, scan::up,   scan::page_up,   scan::del};
    char ch = static_cast<char>(key.char_of_code());
    for (int i = 0; keypad_chars[i]; ++i) {
        if (ch == keypad_chars[i]) return find_bios_key(digit_scans[i], true);
    }
    // Any character outside the digits, the dot and these four operators has no twin, and
    // command_key then passes the key on unchanged.
    switch (ch) {
        case '/':
            return find_bios_key(0x35, true);
        case '*':
            return find_bios_key(0x37, true);
        case '-':
            return find_bios_key(scan::keypad_minus, true);
        case '+':
            return find_bios_key(scan::keypad_plus, true);
        default:
            return nullptr;
    }
}

}  // namespace

FallbackPrefix::FallbackPrefix(std::uint8_t prefix_scan) : prefix_scan_(prefix_scan) {}

void FallbackPrefix::feed(const KeyEvent& key, std::vector<KeyEvent>& out) {
    // While a command is pending every release and repeat is dropped; while idle, only the
    // swallowed key's are. Only a release clears swallow_release_, so auto-repeats of a held
    // command key keep being dropped until it is let go.
    if (key.action != KeyAction::press) {
        bool swallowed = swallow_release_ && swallow_release_->first == key.scan &&
                         swallow_release_->second == key.keypad;
        if (swallowed && key.action == KeyAction::release) swallow_release_.reset();
        if (step_ == Step::idle && !swallowed) out.push_back(key);
        return;
    }
    // Without this, the Shift pressed to type '#' or an upper-case letter would reach command_key,
    // find a BIOS key and be delivered as the target.
    if (step_ != Step::idle && is_modifier_key(key)) return;  // Shift held for "#"
    switch (step_) {
        case Step::idle:
            // Shift-, Ctrl- or Alt-prefix and the keypad key with the same scan pass through; a
            // plain press resets the state left by any earlier command.
            if (key.scan == prefix_scan_ && !key.keypad && (key.shift & modifier_bits) == 0) {
                step_ = Step::command;
                mods_ = 0;
                keypad_next_ = false;
                swallow_release_ = {key.scan, key.keypad};
            } else {
                out.push_back(key);
            }
            return;
        case Step::command:
            command_key(key, out);
            return;
        case Step::code:
            code_key(key, out);
            return;
    }
}

void FallbackPrefix::command_key(const KeyEvent& key, std::vector<KeyEvent>& out) {
    auto lock_key = [&](std::uint8_t scan, std::uint8_t extra) {
        // The main-keyboard entry of the lock key gets the collected modifiers plus the upper four
        // bits of the physical key's shift byte, so "F12 c a n" gives Num Lock with Ctrl and Alt.
        KeyEvent made = bios_event(*find_bios_key(scan, false), mods_ | extra | (key.shift & 0xF0));
        deliver(key, made, out);
    };
    // The prefix again gives the prefix key itself only before c, a or k; afterwards it falls
    // through as the target, so "F12 c F12" is Ctrl F12.
    if (key.scan == prefix_scan_ && !key.keypad && mods_ == 0 && !keypad_next_) {
        step_ = Step::idle;
        swallow_release_ = {key.scan, key.keypad};
        out.push_back(key);
        return;
    }
    // After k, Esc is not a cancel: keypad_twin finds no twin for it, so it is passed on.
    if (key.scan == scan::esc && !keypad_next_) {
        step_ = Step::idle;
        swallow_release_ = {key.scan, key.keypad};
        return;
    }
    // After k every key is a target, so "F12 k +" reaches keypad_twin instead of being read as a
    // command.
    if (!keypad_next_) {
        switch (command_letter(key)) {
            case 'c':
                mods_ |= shift_bit::ctrl;
                swallow_release_ = {key.scan, false};
                return;
            case 'a':
                mods_ |= shift_bit::alt;
                swallow_release_ = {key.scan, false};
                return;
            case 'k':
                keypad_next_ = true;
                swallow_release_ = {key.scan, false};
                return;
            // n, s and b finish the command at once, with no target key.
            case 'n':
                lock_key(scan::num_lock, 0);
                return;
            case 's':
                lock_key(scan::scroll_lock, 0);
                return;
            case 'b':
                lock_key(scan::scroll_lock, shift_bit::ctrl);
                return;
            // After c or a, '#' falls to the target lookup, so "F12 c #" is Ctrl with the key that
            // types '#'.
            case '#':
                if (mods_ == 0) {
                    step_ = Step::code;
                    code_ = 0;
                    code_digits_ = false;
                    swallow_release_ = {key.scan, false};
                    return;
                }
                break;
            default:
                break;
        }
    }
    const BiosKey* target = keypad_next_ ? keypad_twin(key) : find_bios_key(key.scan, key.keypad);
    // With no target the command ends, the collected modifiers are dropped and the physical key is
    // passed on unchanged.
    if (!target) {
        step_ = Step::idle;
        out.push_back(key);
        return;
    }
    // The physical key's own shift state is kept and the collected modifiers are ORed in.
    std::uint8_t shift = key.shift | mods_;
    // "F12 k *" means the keypad's own "*", not Shift with it.
    if (keypad_next_ && !key.keypad) shift &= static_cast<std::uint8_t>(~shift_bit::shift);
    deliver(key, bios_event(*target, shift), out);
}

void FallbackPrefix::code_key(const KeyEvent& key, std::vector<KeyEvent>& out) {
    // Keypad keys count by position whatever the Num Lock state; main-row digits count by
    // character. Example: 3 0 0 gives 3, then 30, then 300 % 256 = 44.
    int digit = keypad_digit(key);
    auto ch = key.char_of_code();
    if (!key.keypad && ch >= '0' && ch <= '9') digit = ch - '0';
    if (digit >= 0) {
        code_ = (code_ * 10 + digit) % 256;  // the BIOS keeps the code in one byte
        code_digits_ = true;
        swallow_release_ = {key.scan, key.keypad};
        return;
    }
    if (key.scan == scan::backspace) {
        // 123 becomes 12; code_digits_ stays set, so Enter after erasing every digit still emits
        // code 0.
        code_ /= 10;
        return;
    }
    // Every other key ends code entry: Enter emits the collected code as a bare event (nothing if
    // no digit was typed), Esc emits nothing, and any other key is passed on with the digits
    // discarded.
    step_ = Step::idle;
    swallow_release_ = {key.scan, key.keypad};
    if (key.scan == scan::enter) {
        if (code_digits_) out.push_back(KeyEvent{static_cast<KeyCode>(code_)});
        return;
    }
    if (key.scan != scan::esc) out.push_back(key);
}

void FallbackPrefix::deliver(const KeyEvent& physical, KeyEvent made, std::vector<KeyEvent>& out) {
    step_ = Step::idle;
    // The physical key's release is the one that will follow, so it is swallowed rather than the
    // release of the made key.
    swallow_release_ = {physical.scan, physical.keypad};
    out.push_back(made);
}

}  // namespace platform
