/*
 * Runs a byte-at-a-time state machine that turns terminal input into KeyEvents and
 * TerminalReplies, which are queued in keys_ and replies_ until take_keys() and take_replies()
 * drain them. feed() first calls expire(), so a sequence that went stale before these bytes
 * arrived is settled. It then passes each byte to byte(), which dispatches on state_ or, while a
 * paste is open, to the paste matcher. Finished sequences go through the classify_* functions into
 * handle(), and keys then pass through key(), after_alt_numpad() and deliver() into keys_.
 * deadline() and tick() let the caller time out a lone ESC or a stalled sequence.
 */
#include "platform/key_decoder.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr std::uint8_t esc = 0x1B;
constexpr std::string_view paste_end_marker = "\x1b[201~";
// Caps each CSI parameter so a long digit run cannot overflow int; for example, "99999999" stops
// growing at 1,000,000.
constexpr int max_param_value = 1'000'000;

// Matches a non-keypad key with Ctrl held and scan 0x0D; deliver() may owe such a press a release
// of its own.
bool is_equals_with_ctrl(const KeyEvent& e) {
    return e.scan == 0x0D && !e.keypad && (e.shift & shift_bit::ctrl);
}

}  // namespace

KeyDecoder::KeyDecoder(KeyDecoderOptions options)
    : options_(options), prefix_(options.prefix_scan) {}

void KeyDecoder::feed(std::string_view bytes, Time now) {
    expire(now);
    for (char c : bytes)
        byte(static_cast<std::uint8_t>(c), now);
}

void KeyDecoder::tick(Time now) {
    expire(now);
}

// A bare ESC, ESC [ or ESC O with no body byte gets the short esc_timeout, so a lone Esc, Alt [ or
// Alt O is reported quickly. Once a CSI or SS3 sequence has body bytes, or a UTF-8 character has
// begun, the longer sequence_timeout applies.
std::optional<KeyDecoder::Time> KeyDecoder::deadline() const {
    switch (state_) {
        case State::ground:
            return std::nullopt;
        case State::escape:
        case State::linux_fkey:
            return pending_since_ + options_.esc_timeout;
        case State::csi:
        case State::ss3:
            return pending_since_ +
                   (pending_bytes_ == 0 ? options_.esc_timeout : options_.sequence_timeout);
        case State::utf8:
            return pending_since_ + options_.sequence_timeout;
    }
    return std::nullopt;
}

// std::exchange returns the collected events and leaves an empty vector, so each event is handed
// out once.
std::vector<KeyEvent> KeyDecoder::take_keys() {
    return std::exchange(keys_, {});
}

std::vector<TerminalReply> KeyDecoder::take_replies() {
    return std::exchange(replies_, {});
}

// Turns a timed-out prefix into the keys typed so far: ESC alone becomes Esc, a bodiless ESC [ or
// ESC O becomes Alt [ or Alt O, and ESC [ [ becomes Alt [ followed by [. Sequences with body bytes
// and unfinished UTF-8 are dropped.
void KeyDecoder::expire(Time now) {
    auto due = deadline();
    // A time equal to the deadline already expires it; for example, an ESC at 100 ms with
    // esc_timeout 40 is settled by tick(140).
    if (!due || now < *due) return;
    State was = state_;
    state_ = State::ground;
    switch (was) {
        case State::escape:
            key(classify_control(esc, false, false));
            break;
        case State::csi:  // ESC [ and nothing more: Alt [
            if (pending_bytes_ == 0) key(classify_char('[', true));
            break;
        case State::ss3:
            if (pending_bytes_ == 0) key(classify_char('O', true));
            break;
        case State::linux_fkey:
            key(classify_char('[', true));
            key(classify_char('[', false));
            break;
        default:
            break;  // a broken sequence or character is dropped
    }
}

void KeyDecoder::byte(std::uint8_t b, Time now) {
    // While a paste is open, every byte goes to the paste matcher, so escape sequences inside
    // pasted text are never decoded as keys.
    if (pasting_) {
        paste_byte(b);
        return;
    }
    switch (state_) {
        case State::ground:
            ground_byte(b, now);
            break;
        case State::escape:
            escape_byte(b, now);
            break;
        case State::csi:
            csi_byte(b, now);
            break;
        case State::ss3:
            ss3_byte(b, now);
            break;
        case State::linux_fkey:
            // ESC [ [ followed by A to E is a Linux console function key. Any other byte means the
            // two brackets were Alt [ and [, and that byte is then processed again from ground.
            state_ = State::ground;
            if (b >= 'A' && b <= 'E') {
                handle(classify_linux_fkey(static_cast<char>(b)));
            } else {
                key(classify_char('[', true));
                key(classify_char('[', false));
                byte(b, now);
            }
            break;
        case State::utf8:
            utf8_byte(b, now);
            break;
    }
}

// ESC waits for more bytes, C0 controls and DEL go to classify_control, and printable ASCII goes
// to classify_char. A byte from 0x80 up starts a UTF-8 character; a byte that start_utf8 rejects
// leaves utf8_left_ at 0 and is dropped without leaving ground.
void KeyDecoder::ground_byte(std::uint8_t b, Time now) {
    if (b == esc) {
        state_ = State::escape;
        pending_since_ = now;
    } else if (b < 0x20 || b == 0x7F) {
        key(classify_control(b, false, options_.backspace_sends_ctrl_h));
    } else if (b < 0x80) {
        key(classify_char(b, false));
    } else {
        start_utf8(b, false);
        if (utf8_left_ > 0) {
            state_ = State::utf8;
            pending_since_ = now;
        }
    }
}

void KeyDecoder::escape_byte(std::uint8_t b, Time now) {
    if (b == '[' || b == 'O') {
        state_ = b == '[' ? State::csi : State::ss3;
        // All sequence accumulators are reset here, because csi_, its indices and ss3_modifier_
        // still hold values from the previous sequence.
        pending_bytes_ = 0;
        csi_ = CsiSequence{};
        csi_param_ = csi_sub_ = 0;
        csi_invalid_ = false;
        ss3_modifier_ = 0;
        return;
    }
    if (b == esc) {  // Esc pressed twice: the first one is a key of its own
        key(classify_control(esc, false, false));
        // Restarting the timer gives the second ESC its own full esc_timeout.
        pending_since_ = now;
        return;
    }
    state_ = State::ground;
    // ESC followed by a control or printable byte is that key with Alt, which is the true
    // argument.
    if (b < 0x20 || b == 0x7F) {
        key(classify_control(b, true, options_.backspace_sends_ctrl_h));
    } else if (b < 0x80) {
        key(classify_char(b, true));
    } else {
        ground_byte(b, now);  // Alt with a non-ASCII character: the character alone
    }
}

// Each byte bumps pending_bytes_, which picks the timeout and lets the first byte be special: a
// '[' switches to the Linux console form, and a private marker from 0x3C to 0x3F is only accepted
// as the first byte. Digits build params[csi_param_][csi_sub_], ':' starts a sub-parameter and ';'
// starts a new parameter. Digits beyond max_params or max_subs are ignored, and count is the
// highest parameter index touched plus one. For example, ESC [ 1 ; 5 A gives count 2 with
// parameters 1 and 5.
void KeyDecoder::csi_byte(std::uint8_t b, Time now) {
    ++pending_bytes_;
    if (pending_bytes_ == 1 && b == '[') {
        state_ = State::linux_fkey;
        return;
    }
    constexpr std::size_t max_params = CsiSequence::max_params;
    if (b >= '0' && b <= '9') {
        if (csi_param_ < max_params && csi_sub_ < CsiSequence::max_subs) {
            int& v = csi_.params[csi_param_][csi_sub_];
            v = std::min(v * 10 + (b - '0'), max_param_value);
            csi_.count =
                static_cast<std::uint8_t>(std::max<std::size_t>(csi_.count, csi_param_ + 1));
        }
    } else if (b == ':') {
        ++csi_sub_;
    } else if (b == ';') {
        ++csi_param_;
        csi_sub_ = 0;
        // A ';' counts the empty parameter after it, so ESC [ ; A has count 2 with both values 0.
        if (csi_param_ < max_params) {
            csi_.count =
                static_cast<std::uint8_t>(std::max<std::size_t>(csi_.count, csi_param_ + 1));
        }
    } else if (b >= 0x3C && b <= 0x3F) {
        if (pending_bytes_ == 1) {
            csi_.marker = static_cast<char>(b);
        } else {
            // A marker after the first byte spoils the sequence; its bytes are still consumed up
            // to the final byte, but handle() is skipped.
            csi_invalid_ = true;
        }
    } else if (b == '$' && csi_.marker == 0) {  // rxvt ends Shift + editing key with "$"
        state_ = State::ground;
        csi_.final_byte = '$';
        if (!csi_invalid_)
            handle(classify_csi(csi_, {cursor_reports_expected_ > 0, options_.linux_console}));
    } else if (b >= 0x20 && b <= 0x2F) {
        // A second intermediate byte spoils the sequence in the same way.
        if (csi_.intermediate != 0) csi_invalid_ = true;
        csi_.intermediate = static_cast<char>(b);
    } else if (b >= 0x40 && b <= 0x7E) {
        state_ = State::ground;
        csi_.final_byte = static_cast<char>(b);
        if (!csi_invalid_)
            handle(classify_csi(csi_, {cursor_reports_expected_ > 0, options_.linux_console}));
    } else {
        // ESC starts over; another control byte or a non-ASCII byte breaks the sequence
        // off and counts by itself.
        state_ = State::ground;
        ground_byte(b, now);
    }
}

// Digits between ESC O and the final byte form a modifier number, capped at 1000. A final byte
// from 0x40 to 0x7E finishes the key. Any other byte ends SS3: if no body byte came first, ESC O
// is reported as Alt O, and then the byte is processed again from ground.
void KeyDecoder::ss3_byte(std::uint8_t b, Time now) {
    ++pending_bytes_;
    if (b >= '0' && b <= '9') {
        ss3_modifier_ = std::min(ss3_modifier_ * 10 + (b - '0'), 1000);
        return;
    }
    state_ = State::ground;
    if (b >= 0x40 && b <= 0x7E) {
        handle(classify_ss3(static_cast<char>(b), ss3_modifier_));
        return;
    }
    if (pending_bytes_ == 1) key(classify_char('O', true));
    byte(b, now);
}

// Lead bytes 0xC2 to 0xDF, 0xE0 to 0xEF and 0xF0 to 0xF4 announce 1, 2 or 3 continuation bytes and
// keep the lead's payload bits; for example, 0xC3 leaves 1 byte to go with the value 3.
void KeyDecoder::start_utf8(std::uint8_t b, bool pasted) {
    utf8_pasted_ = pasted;
    if (b >= 0xC2 && b <= 0xDF) {
        utf8_left_ = 1;
        utf8_value_ = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        utf8_left_ = 2;
        utf8_value_ = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        utf8_left_ = 3;
        utf8_value_ = b & 0x07;
    } else {
        utf8_left_ = 0;  // not the start of a character: dropped
    }
}

void KeyDecoder::utf8_byte(std::uint8_t b, Time now) {
    // A byte that is not a continuation byte (top bits 10) abandons the partial character and is
    // processed again from ground.
    if ((b & 0xC0) != 0x80) {
        state_ = State::ground;
        utf8_left_ = 0;
        byte(b, now);
        return;
    }
    // Each continuation byte shifts in six more bits; for example, 0xC3 then 0xA9 gives 3 << 6 |
    // 0x29 = 0xE9.
    utf8_value_ = utf8_value_ << 6 | (b & 0x3F);
    if (--utf8_left_ == 0) {
        state_ = State::ground;
        key(classify_char(utf8_value_, false));
    }
}

// Matches the end marker one byte at a time and holds back bytes that could begin it, with
// paste_match_ counting how many have matched. On a full match, pasting ends, any partial UTF-8 is
// discarded and a paste_end reply is queued.
void KeyDecoder::paste_byte(std::uint8_t b) {
    if (b == static_cast<std::uint8_t>(paste_end_marker[paste_match_])) {
        if (++paste_match_ == paste_end_marker.size()) {
            pasting_ = false;
            paste_match_ = 0;
            utf8_left_ = 0;
            replies_.push_back(TerminalReply{TerminalReply::Kind::paste_end, {201}});
        }
        return;
    }
    // What looked like the end marker was text after all.
    std::size_t matched = std::exchange(paste_match_, 0);
    for (std::size_t i = 0; i < matched; ++i) {
        paste_text_byte(static_cast<std::uint8_t>(paste_end_marker[i]));
    }
    if (b == esc) {
        paste_match_ = 1;
    } else {
        paste_text_byte(b);
    }
}

void KeyDecoder::paste_text_byte(std::uint8_t b) {
    // Pasted keys go straight to deliver(), bypassing key(), so Alt-keypad entry and the fallback
    // prefix never act on them.
    auto pasted = [this](KeyEvent e) {
        e.pasted = true;
        deliver(e, false);
    };
    if (utf8_left_ > 0) {
        if ((b & 0xC0) == 0x80) {
            utf8_value_ = utf8_value_ << 6 | (b & 0x3F);
            if (--utf8_left_ == 0) pasted(classify_char(utf8_value_, false));
            return;
        }
        // A non-continuation byte drops the unfinished character and is then decoded on its own.
        utf8_left_ = 0;
    }
    bool after_cr = std::exchange(paste_after_cr_, false);
    if (b >= 0x80) {
        start_utf8(b, true);
    } else if (b == '\r') {
        pasted(classify_control(b, false, false));
        paste_after_cr_ = true;
    } else if (b == '\n') {
        if (!after_cr) pasted(classify_control('\r', false, false));
    } else if (b == '\t') {
        pasted(classify_control(b, false, false));
    } else if (b >= 0x20 && b < 0x7F) {
        pasted(classify_char(b, false));
    }
    // Other control bytes in pasted text are dropped: pasting never runs commands.
}

// Applies a reply's side effects before queueing it. paste_begin switches byte() to paste mode
// with a fresh matcher and cancels any half-entered prefix. A cursor report consumes one expected
// report, so later R sequences classify as keys again.
void KeyDecoder::handle(const Classified& c) {
    if (c.reply) {
        switch (c.reply->kind) {
            case TerminalReply::Kind::paste_begin:
                pasting_ = true;
                paste_match_ = 0;
                paste_after_cr_ = false;
                utf8_left_ = 0;
                prefix_.cancel();
                break;
            case TerminalReply::Kind::cursor_position:
                if (cursor_reports_expected_ > 0) --cursor_reports_expected_;
                break;
            default:
                break;
        }
        replies_.push_back(*c.reply);
    }
    if (c.key) {
        // Only keys whose modifiers were reported update shift_state_.
        if (c.modifiers_reported) shift_state_ = c.key->shift;
        key(*c.key);
    }
}

// Alt-keypad entry runs only once releases are known to arrive, either by the option or because a
// release has been seen. An Alt press starts a new code, and each keypad digit pressed with Alt
// but without Ctrl adds a decimal digit modulo 256 and is swallowed. An Alt release after digits
// emits the release and then a key with that code. For example, 2 3 3 gives 233, and 2 5 7 wraps
// to 1.
void KeyDecoder::key(KeyEvent e) {
    if (e.action == KeyAction::release) releases_seen_ = true;
    if (options_.releases_reported || releases_seen_) {
        bool alt_key = e.scan == scan::alt && !e.keypad;
        if (alt_key && e.action == KeyAction::press) {
            alt_entry_digits_ = false;
            alt_entry_code_ = 0;
        } else if (alt_key && e.action == KeyAction::release && alt_entry_digits_) {
            alt_entry_digits_ = false;
            after_alt_numpad(e);
            after_alt_numpad(KeyEvent{static_cast<KeyCode>(alt_entry_code_)});
            return;
        } else if ((e.shift & (shift_bit::alt | shift_bit::ctrl)) == shift_bit::alt &&
                   keypad_digit(e) >= 0) {
            if (e.action == KeyAction::press) {
                alt_entry_code_ = (alt_entry_code_ * 10 + keypad_digit(e)) % 256;
                alt_entry_digits_ = true;
            }
            return;  // the BIOS gives nothing for the digits themselves
        } else if (e.action == KeyAction::press && e.code != 0) {
            alt_entry_digits_ = false;
        }
    }
    after_alt_numpad(e);
}

void KeyDecoder::after_alt_numpad(const KeyEvent& e) {
    // With prefix_scan 0 the prefix is bypassed. Otherwise FallbackPrefix fills out with the keys
    // to pass on, and any of them that differs from e counts as made by the prefix.
    if (options_.prefix_scan == 0) {
        deliver(e, false);
        return;
    }
    std::vector<KeyEvent> out;
    prefix_.feed(e, out);
    for (const auto& k : out)
        deliver(k, !(k == e));
}

void KeyDecoder::deliver(const KeyEvent& e, bool made_by_prefix) {
    // A pending synthetic release is flushed before the next key, unless that key is the same
    // key's own release or repeat, in which case the synthetic one is dropped.
    if (release_due_) {
        // The terminal may still report the release itself.
        bool same_key = e.scan == release_due_->scan && e.keypad == release_due_->keypad &&
                        e.action != KeyAction::press;
        if (!same_key) keys_.push_back(*release_due_);
        release_due_.reset();
    }
    keys_.push_back(e);
    bool releases = options_.releases_reported || releases_seen_;
    // A matching press schedules a release when the terminal does not report releases, or when the
    // prefix produced the press.
    if (e.action == KeyAction::press && is_equals_with_ctrl(e) && (made_by_prefix || !releases)) {
        release_due_ = e;
        release_due_->action = KeyAction::release;
    }
}

}  // namespace platform
