/*
 * Each question shows its text on the message line and presents the screen before waiting, so the
 * text is visible while wait_key blocks; only ask_yes_no loops, until Y or N arrives.
 */
#include "editor/keys/questions.h"

#include "editor/keys/keyboard.h"
#include "editor/screen/screen.h"

namespace kalmir {

bool ask_yes_no(Editor& ed, std::string_view question) {
    show_message(ed, question);
    present_screen(ed);
    for (;;) {
        KeyCode k = wait_key(ed);
        if (is_yes_key(k)) return true;
        if (is_no_key(k)) return false;
    }
}

bool ask_sure(Editor& ed, std::string_view question) {
    show_message(ed, question);
    present_screen(ed);
    return is_yes_key(wait_key(ed));
}

platform::KeyCode wait_after_message(Editor& ed, std::string_view message) {
    show_message(ed, message);
    present_screen(ed);
    return wait_key(ed);
}

}  // namespace kalmir
