/*
 * Converts between KeyEvents and a text notation for scripted keystrokes. parse_keys() splits text
 * into blanks, # comments, quoted strings and tokens with an optional *N repeat. parse_key() reads
 * each token as modifier prefixes followed by a key name, a single character, an AltNum- code or a
 * raw <code,scan,shift> form, then :up, :rep, :paste and :kp suffixes. key_name() builds a
 * readable candidate and keeps it only if parse_key() turns it back into the identical event;
 * otherwise it falls back to the raw form. format_keys() joins names, merging plain character runs
 * into strings and equal runs into *N.
 */
#include "platform/key_names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>

#include "platform/bios_keys.h"

namespace platform {
namespace {

constexpr std::size_t max_repeat = 10000;  // keeps a typing slip from eating all memory

struct Prefix {
    std::string_view word;
    std::uint8_t bit;
};

// candidate_name() writes prefixes in this order, for example CapsOn-Ctrl-Alt-Del, while
// parse_key() accepts them in any order.
constexpr std::array<Prefix, 8> prefixes = {{{"InsOn-", shift_bit::insert},
                                             {"CapsOn-", shift_bit::caps_lock},
                                             {"NumOn-", shift_bit::num_lock},
                                             {"ScrollOn-", shift_bit::scroll_lock},
                                             {"Ctrl-", shift_bit::ctrl},
                                             {"Alt-", shift_bit::alt},
                                             {"Shift-", shift_bit::left_shift},
                                             {"RShift-", shift_bit::right_shift}}};

struct Alias {
    std::string_view alias;
    std::string_view name;
};

// find_named() replaces a matching alias with the name bios_keys() uses before searching; matching
// ignores case.
constexpr std::array<Alias, 12> aliases = {{{"Escape", "Esc"},
                                            {"Return", "Enter"},
                                            {"PageUp", "PgUp"},
                                            {"PageDown", "PgDn"},
                                            {"Insert", "Ins"},
                                            {"Delete", "Del"},
                                            {"BS", "Backspace"},
                                            {"LShift", "Shift"},
                                            {"LCtrl", "Ctrl"},
                                            {"RCtrl", "Ctrl"},
                                            {"LAlt", "Alt"},
                                            {"RAlt", "Alt"}}};

// Compares case-insensitively through tolower on unsigned char, since passing a negative char
// value to tolower is undefined behaviour.
bool iequal(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool istarts_with(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && iequal(s.substr(0, prefix.size()), prefix);
}

// The bit a modifier key holds while it is down.
std::uint8_t own_bit(const BiosKey& key) {
    switch (key.scan) {
        case scan::ctrl:
            return shift_bit::ctrl;
        case scan::alt:
            return shift_bit::alt;
        case scan::left_shift:
            return shift_bit::left_shift;
        case scan::right_shift:
            return shift_bit::right_shift;
        default:
            return 0;
    }
}

const BiosKey* find_named(std::string_view name) {
    for (const auto& a : aliases) {
        if (iequal(name, a.alias)) name = a.name;
    }
    // bios_keys() is scanned in order and the first match wins; entries with empty names never
    // match.
    for (const auto& k : bios_keys()) {
        if (!k.name.empty() && iequal(k.name, name)) return &k;
    }
    return nullptr;
}

template <typename T>
bool parse_number(std::string_view text, T& value, int base) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return ec == std::errc{} && end == text.data() + text.size();
}

// "<1312,13,04>": code, scan and shift byte in hex.
std::optional<KeyEvent> parse_raw(std::string_view body) {
    if (body.size() < 2 || body.front() != '<' || body.back() != '>') return std::nullopt;
    body = body.substr(1, body.size() - 2);
    std::array<unsigned, 3> v{};
    for (std::size_t i = 0; i < v.size(); ++i) {
        auto comma = body.find(',');
        std::string_view part = i + 1 < v.size() ? body.substr(0, comma) : body;
        // Exactly two commas are required, because the first two parts stop at a comma and the
        // last takes the rest, so <1,2> and <1,2,3,4> both fail.
        if ((i + 1 < v.size()) == (comma == std::string_view::npos)) return std::nullopt;
        // The code may be up to FFFF, and the scan and shift bytes up to FF.
        if (!parse_number(part, v[i], 16) || v[i] > (i == 0 ? 0xFFFFu : 0xFFu)) {
            return std::nullopt;
        }
        if (comma != std::string_view::npos) body.remove_prefix(comma + 1);
    }
    KeyEvent e;
    e.code = static_cast<KeyCode>(v[0]);
    e.scan = static_cast<std::uint8_t>(v[1]);
    e.shift = static_cast<std::uint8_t>(v[2]);
    return e;
}

// Gives the plain key that types ch, with Left Shift when the character needs it; both callers
// pass only characters from space to tilde.
KeyEvent char_event(char ch) {
    bool needs_shift = false;
    const BiosKey* key = find_bios_key_by_char(ch, &needs_shift);
    return bios_event(*key, needs_shift ? shift_bit::left_shift : 0);
}

// A key name after the prefixes are taken off.
std::optional<KeyEvent> parse_body(std::string_view body, std::uint8_t shift, KeyAction action) {
    if (body.size() > 1 && body.front() == '<') {
        auto e = parse_raw(body);
        if (e) e->action = action;
        return e;
    }
    // AltNum- takes a decimal 0 to 255 and no modifier prefixes. The result carries only a code,
    // with scan and shift 0, which is the shape candidate_name() turns back into AltNum-.
    if (istarts_with(body, "AltNum-")) {
        unsigned value = 0;
        if (shift != 0 || !parse_number(body.substr(7), value, 10) || value > 255) {
            return std::nullopt;
        }
        KeyEvent e;
        e.code = static_cast<KeyCode>(value);
        e.action = action;
        return e;
    }
    // Break is the scroll-lock key with Ctrl added.
    if (iequal(body, "Break")) {
        return bios_event(*find_bios_key(scan::scroll_lock, false), shift | shift_bit::ctrl,
                          action);
    }
    if (body.size() == 1) {
        char ch = body[0];
        bool needs_shift = false;
        const BiosKey* key = find_bios_key_by_char(ch, &needs_shift);
        if (!key || ch == ' ') return std::nullopt;
        // With Ctrl or Alt a letter names the key; otherwise its case says whether Shift
        // is held.
        bool names_key =
            key->lock == LockKind::caps && (shift & (shift_bit::ctrl | shift_bit::alt));
        // Shift from the character's case is added unless Ctrl or Alt is held on a letter key, so
        // Ctrl-r and Ctrl-R are the same key, while a plain R means Shift r.
        if (needs_shift && !names_key) shift |= shift_bit::left_shift;
        return bios_event(*key, shift, action);
    }
    const BiosKey* key = find_named(body);
    if (!key) return std::nullopt;
    // A release of a modifier does not carry its own bit, because the key is no longer held.
    if (action != KeyAction::release) shift |= own_bit(*key);
    return bios_event(*key, shift, action);
}

struct Suffixes {
    KeyAction action = KeyAction::press;
    bool pasted = false;
    bool keypad = false;
};

// Takes ":up", ":rep", ":paste" and ":kp" off the end of a token.
std::string_view strip_suffixes(std::string_view token, Suffixes& s) {
    // Peels suffixes from the right, in any order and any number. The first unknown word stops the
    // loop and stays in the token, and a colon at position 0 is kept.
    for (;;) {
        auto colon = token.rfind(':');
        if (colon == std::string_view::npos || colon == 0) return token;
        std::string_view flag = token.substr(colon + 1);
        if (flag == "up") {
            s.action = KeyAction::release;
        } else if (flag == "rep") {
            s.action = KeyAction::repeat;
        } else if (flag == "paste") {
            s.pasted = true;
        } else if (flag == "kp") {
            s.keypad = true;
        } else {
            return token;
        }
        token = token.substr(0, colon);
    }
}

void append_hex(std::string& out, unsigned value, int digits) {
    char buf[8];
    // Writes value in uppercase hex, zero-padded; for example, code 0x1312 with 4 digits gives
    // 1312, and shift 4 with 2 digits gives 04.
    std::snprintf(buf, sizeof buf, "%0*X", digits, value);
    out += buf;
}

std::string suffix_text(const KeyEvent& e, bool keypad_flag) {
    std::string out;
    if (keypad_flag) out += ":kp";
    if (e.action == KeyAction::release) out += ":up";
    if (e.action == KeyAction::repeat) out += ":rep";
    if (e.pasted) out += ":paste";
    return out;
}

// For any event without wait, this form round-trips: parse_raw() restores code, scan and shift,
// and parse_key() restores action, keypad and pasted from the suffixes.
std::string raw_name(const KeyEvent& e) {
    std::string out = "<";
    append_hex(out, e.code, 4);
    out += ',';
    append_hex(out, e.scan, 2);
    out += ',';
    append_hex(out, e.shift, 2);
    out += '>';
    return out + suffix_text(e, e.keypad);
}

// The name a person would write, which may still not describe the event exactly.
std::string candidate_name(const KeyEvent& e) {
    // An event holding only a code of at most 0xFF is written as AltNum-N.
    if (e.scan == 0 && e.shift == 0 && e.code <= 0xFF) {
        return "AltNum-" + std::to_string(e.code) + suffix_text(e, false);
    }
    const BiosKey* key = find_bios_key(e.scan, e.keypad);
    if (!key) return {};
    std::uint8_t shift = e.shift;
    // A press or repeat of a modifier drops its own bit, mirroring parse_body().
    if (e.action != KeyAction::release) shift &= static_cast<std::uint8_t>(~own_bit(*key));
    std::string name(key->name);
    if (key->scan == scan::scroll_lock && (shift & shift_bit::ctrl)) name = "Break";
    // Keys with a character other than space are named by that character. Under Ctrl or Alt,
    // letters take the shifted form and keep any Shift prefix. Otherwise Left Shift selects the
    // shifted character and is taken out of the prefixes, except for # and ", whose
    // single-character tokens would start a comment or a string.
    if (key->base != 0 && key->base != ' ') {
        bool letter = key->lock == LockKind::caps;
        bool held_shift = shift & shift_bit::left_shift;
        if (letter && (shift & (shift_bit::ctrl | shift_bit::alt))) {
            name = std::string(1, key->shifted);  // Ctrl-R, Ctrl-Shift-R
        } else if (held_shift && key->shifted != '#' && key->shifted != '"') {
            name = std::string(1, key->shifted);
            shift &= static_cast<std::uint8_t>(~shift_bit::left_shift);
        } else {
            name = std::string(1, key->base);
        }
    }
    std::string out;
    for (const auto& p : prefixes) {
        if (shift & p.bit) out += p.word;
    }
    return out + name + suffix_text(e, false);
}

// A character that a quoted string can carry, or 0.
char string_char(const KeyEvent& e) {
    // Only a plain press with no modifier other than Left Shift, exactly equal to what
    // char_event() rebuilds, may go into a quoted string, so quoting never loses a field.
    if (e.action != KeyAction::press || e.pasted || e.keypad) return 0;
    if ((e.shift & ~shift_bit::left_shift) != 0) return 0;
    auto ch = static_cast<char>(e.char_of_code());
    if (ch < ' ' || ch > '~') return 0;
    return char_event(ch) == e ? ch : 0;
}

}  // namespace

std::optional<KeyEvent> parse_key(std::string_view token) {
    if (token.empty()) return std::nullopt;
    if (token == wait_token) {
        KeyEvent e;
        e.wait = true;
        return e;
    }
    Suffixes suffixes;
    std::string_view body = strip_suffixes(token, suffixes);
    std::uint8_t shift = 0;
    // Prefixes are stripped repeatedly until none matches. A prefix must leave at least one
    // character, so a token equal to a prefix is kept whole.
    for (bool again = true; again;) {
        again = false;
        for (const auto& p : prefixes) {
            if (body.size() > p.word.size() && istarts_with(body, p.word)) {
                shift |= p.bit;
                body.remove_prefix(p.word.size());
                again = true;
            }
        }
    }
    bool raw = body.size() > 1 && body.front() == '<';
    if (suffixes.keypad && !raw) return std::nullopt;  // a name says where its key sits
    auto e = parse_body(body, shift, suffixes.action);
    if (!e) return std::nullopt;
    if (raw) {
        // A raw form carries its own shift byte, so any prefix before it is refused.
        if (shift != 0) return std::nullopt;
        e->keypad = suffixes.keypad;
    }
    e->pasted = suffixes.pasted;
    return e;
}

std::vector<KeyEvent> parse_keys(std::string_view text) {
    std::vector<KeyEvent> out;
    std::size_t i = 0;
    auto is_blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (i < text.size()) {
        if (is_blank(text[i])) {
            ++i;
            continue;
        }
        std::size_t start = i;
        if (text[i] == '#') {
            while (i < text.size() && text[i] != '\n')
                ++i;
            continue;
        }
        std::vector<KeyEvent> keys;
        if (text[i] == '"') {
            for (++i;; ++i) {
                if (i >= text.size()) throw KeyNotationError("unterminated string", start);
                char ch = text[i];
                if (ch == '"') break;
                if (ch == '\\') {
                    if (++i >= text.size()) throw KeyNotationError("unterminated string", start);
                    ch = text[i];
                    if (ch == 'n') ch = '\r';
                    if (ch == 't') ch = '\t';
                    if (ch != '"' && ch != '\\' && ch != '\r' && ch != '\t') {
                        throw KeyNotationError("unknown escape in string", i - 1);
                    }
                }
                if (ch == '\r') {
                    keys.push_back(bios_event(*find_bios_key(scan::enter, false), 0));
                } else if (ch == '\t') {
                    keys.push_back(bios_event(*find_bios_key(scan::tab, false), 0));
                } else if (ch >= ' ' && ch <= '~') {
                    keys.push_back(char_event(ch));
                } else {
                    throw KeyNotationError("character outside the keyboard in string", i);
                }
            }
            ++i;  // the closing quote
        }
        // After a string, only a *N repeat may follow without a blank; any other text throws.
        std::size_t token_start = i;
        while (i < text.size() && !is_blank(text[i]))
            ++i;
        std::string_view token = text.substr(token_start, i - token_start);
        std::size_t count = 1;
        // A * counts as a repeat only with digits after it and something before it, so a*3 repeats
        // a three times, while *3 alone is tried as a key name.
        auto star = token.rfind('*');
        if (star != std::string_view::npos && star + 1 < token.size() &&
            (star > 0 || !keys.empty()) &&
            std::all_of(token.begin() + star + 1, token.end(),
                        [](char c) { return c >= '0' && c <= '9'; })) {
            // A count of 0 is accepted and emits nothing.
            if (!parse_number(token.substr(star + 1), count, 10) || count > max_repeat) {
                throw KeyNotationError("repetition too large", start);
            }
            token = token.substr(0, star);
        }
        // Checking text[start] catches the empty string "", which produces no keys but is still a
        // string.
        if (!keys.empty() || text[start] == '"') {
            if (!token.empty()) throw KeyNotationError("text after a string", token_start);
        } else {
            auto key = parse_key(token);
            if (!key) throw KeyNotationError("unknown key \"" + std::string(token) + "\"", start);
            keys.push_back(*key);
        }
        for (std::size_t n = 0; n < count; ++n)
            out.insert(out.end(), keys.begin(), keys.end());
    }
    return out;
}

std::string key_name(const KeyEvent& key) {
    if (key.wait) return std::string(wait_token);
    // A candidate is kept only if it parses back to exactly this event; otherwise the raw form is
    // used.
    std::string name = candidate_name(key);
    if (!name.empty()) {
        auto back = parse_key(name);
        if (back && *back == key) return name;
    }
    return raw_name(key);
}

std::string format_keys(std::span<const KeyEvent> keys) {
    std::string out;
    std::size_t i = 0;
    while (i < keys.size()) {
        if (!out.empty()) out += ' ';
        std::size_t run = i;
        // string_char() returns 0 for events that cannot be quoted, which ends the run.
        while (run < keys.size() && string_char(keys[run]))
            ++run;
        if (run - i >= 2) {
            out += '"';
            for (; i < run; ++i) {
                char ch = string_char(keys[i]);
                if (ch == '"' || ch == '\\') out += '\\';
                out += ch;
            }
            out += '"';
            continue;
        }
        std::size_t same = i + 1;
        while (same < keys.size() && keys[same] == keys[i])
            ++same;
        out += key_name(keys[i]);
        // Three or more equal keys in a row become name*N, such as K K K written as K*3; two equal
        // keys are written out twice.
        if (same - i >= 3) {
            out += '*' + std::to_string(same - i);
            i = same;
        } else {
            ++i;
        }
    }
    return out;
}

}  // namespace platform
