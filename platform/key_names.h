#pragma once
// A readable notation for keys, used by scenario files, macros, tests and logs. It reads
// and prints both ways exactly: parse_keys(format_keys(keys)) == keys.
//
//   F1 .. F12, Esc, Enter, Tab, Backspace, Space, Up, Down, Left, Right, Home, End, PgUp,
//   PgDn, Ins, Del, NumLock, ScrollLock, CapsLock, Break, KP0 .. KP9, KP. KP+ KP- KP* KP/,
//   KPEnter, the modifier keys Shift RShift Ctrl Alt, and any printable character (a A 1 ! =).
//   Prefixes Ctrl- Alt- Shift- RShift- combine (Ctrl-Alt-NumLock); CapsOn- NumOn- ScrollOn-
//   InsOn- give the lock state. With Ctrl or Alt a letter names the key (Ctrl-R); alone an
//   upper-case letter or a shifted symbol means Shift is held ("A" is Shift-a).
//   Suffixes :up (release), :rep (auto-repeat), :paste (a character of pasted text).
//   Down*5 repeats a key; "hello" types its characters (\" and \\ inside); AltNum-13 is
//   Alt held while 1 3 is typed on the keypad: character 13 with scan code 0.
//   <1312,13,04> gives code, scan and shift byte in hex, for events no name describes.
//   Wait (scripts only): the user waits until the program waits for a key; a program that
//   only polls the keyboard before then finds nothing (the answer to a replace's question
//   typed while its replay runs).
//   '#' starts a comment that runs to the end of the line; '#' itself is Shift-3, and the
//   double quote Shift-'.
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key_event.h"

namespace platform {

struct KeyNotationError : std::runtime_error {
    KeyNotationError(const std::string& what, std::size_t at)
        : std::runtime_error(what), offset(at) {}
    std::size_t offset;  // where in the text the bad token starts
};

inline constexpr std::string_view wait_token = "Wait";

// Throws KeyNotationError on an unknown name or a malformed token.
std::vector<KeyEvent> parse_keys(std::string_view text);
// One token without repetition ("Ctrl-=:up"); nullopt if it names no key.
std::optional<KeyEvent> parse_key(std::string_view token);

// The canonical name of one key.
std::string key_name(const KeyEvent& key);
// Names separated by blanks; runs of typed characters become a quoted string and runs of
// one key a repetition.
std::string format_keys(std::span<const KeyEvent> keys);

}  // namespace platform
