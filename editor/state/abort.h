#pragma once
// Command failure: abort_to_loop throws AbortToLoop, which the edit loop catches; it shows
// the message, drops the command and reads the next key. Commands claim room through
// ensure_room before they move anything, so a failure leaves the text unchanged. The
// commands that end the editing session throw EndEditLoop.
#include <cstddef>
#include <string>
#include <string_view>

namespace kalmir {

struct Editor;

struct AbortToLoop {
    std::string message;
    bool clear_mark = false;  // the marked area is cleared and the window redrawn first
};

// Thrown by the commands that end the editing session (quit all, leaving the last file).
struct EndEditLoop {};

[[noreturn]] void abort_to_loop(std::string_view message);

inline constexpr std::string_view buffer_nearly_full =
    "Buffer nearly full -- try defining a smaller block";
inline constexpr std::string_view not_enough_memory_remaining =
    "Not enough memory remaining to process request ....";

// Returns when the LineArea has room for `paragraphs` 16-byte paragraphs and at least one
// whole LineRecord, and the system has given the memory for them; otherwise aborts with the
// message its size calls for.
void ensure_room(Editor& ed, std::size_t paragraphs);

}  // namespace kalmir
