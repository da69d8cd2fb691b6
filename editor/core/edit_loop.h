#pragma once
// The edit loop: refresh the screen, read a key, run its command; a command that fails
// throws AbortToLoop, whose message is shown before the next key, and the commands that
// end the program throw EndEditLoop.
#include <cstdint>
#include <string_view>

#include "editor/core/commands.h"

namespace kalmir {

struct Editor;

// Thrown by the commands that end the editing session (quit all, leaving the last file).
struct EndEditLoop {};

inline constexpr std::string_view character_not_permitted =
    "Requested character not permitted inside KALMIRE file";

// Runs until the last file is left (the file table is empty) or a command ends the
// session. The scripted console's InputExhausted passes through.
void edit_loop(Editor& ed, const CommandTable& commands);

// One key through the tables (after macros and the keyboard hook have done their part).
void dispatch_key(Editor& ed, const CommandTable& commands, KeyCode key);

// Characters a text may not hold (line ends, page feeds, the marker byte).
constexpr bool is_reserved_character(std::uint8_t c) {
    return c == 0x0A || c == 0x0C || c == 0x0D || c == 0xFF;
}

}  // namespace kalmir
