#pragma once
// One-line questions on the message line. The answer is read by keyboard position (scan
// code), so y, Y, Ctrl Y and Alt Y all mean yes. Questions that show "(Y/N)" wait until Y or
// N is pressed; "Are you sure? (y/n)" takes any other key as no; messages that end "press a
// letter key" wait for one key. The keys are read from the keyboard, never from a macro.
#include <string_view>

#include "platform/key_codes.h"

namespace kalmir {

struct Editor;

inline constexpr std::string_view are_you_sure_question = "Are you sure? (y/n)";

// Shows the question and waits for Y (true) or N (false); other keys are ignored.
bool ask_yes_no(Editor& ed, std::string_view question);
// Shows the question and reads one key: Y is yes, anything else no.
bool ask_sure(Editor& ed, std::string_view question = are_you_sure_question);
// Shows the message and waits for one key, which it returns.
platform::KeyCode wait_after_message(Editor& ed, std::string_view message);

constexpr bool is_yes_key(platform::KeyCode k) {
    return platform::scan_of(k) == platform::scan::y;
}
constexpr bool is_no_key(platform::KeyCode k) {
    return platform::scan_of(k) == platform::scan::n;
}

}  // namespace kalmir
