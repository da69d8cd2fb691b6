/*
 * Puts questions and messages on the screen and reads keys until an answer comes, and trims spaces
 * off text. ask_choice loops on key waits and beeps at every key that is not one of its answer
 * letters. The wait helpers draw their text, beep only when asked, and return the key that the
 * keyboard's flush-and-wait gives back.
 */
#include "labels/questions.h"

namespace marquet {

int ask_choice(Ui& ui, std::string_view prompt, std::string_view hint, char default_letter,
               std::string_view answers, int row, int col, Attr attr) {
    // The F10 default is offered only when the letter is neither no_default nor NUL and is one of
    // the answers.
    bool has_default = default_letter != no_default && default_letter != '\0' &&
                       answers.find(default_letter) != std::string_view::npos;
    ui.screen.put_text(prompt, row, col, attr);
    ui.screen.put_centred(hint, row + 1, attr);
    if (has_default) {
        std::string line = "(F10 = ";
        line += default_letter;
        line += ')';
        ui.screen.put_text(line, row + 2, 35, plain_of(attr));
    }
    for (;;) {
        KeyCode code = ui.keys.wait();
        if (code == key::esc) return 0;
        char letter = static_cast<char>(char_of(code));
        // F10 stands for the default letter only when one is offered. Keys with no character,
        // Ctrl-C and Ctrl-Break become 0, which skips the search and draws a beep.
        if (code == key::f10 && has_default)
            letter = default_letter;
        else if (char_of(code) == 0 || code == key::ctrl_c || code == key::ctrl_break)
            letter = 0;
        auto at = letter ? answers.find(letter) : std::string_view::npos;
        // The answers go in upper/lower pairs, so the index is halved: with "SsCcAa", 'c' is found
        // at 3, and 3 / 2 + 1 gives 2.
        if (at != std::string_view::npos) return static_cast<int>(at / 2) + 1;
        ui.screen.beep();
    }
}

KeyCode wait_any_key(Ui& ui, int row, int col, Attr attr) {
    return show_and_wait(ui, "Press any key to continue ...", row, col, attr, false);
}

KeyCode show_and_wait(Ui& ui, std::string_view text, int row, int col, Attr attr, bool bell) {
    ui.screen.put_text(text, row, col, attr);
    if (bell) ui.screen.beep();
    return ui.keys.flush_and_wait();
}

KeyCode show_centred_and_wait(Ui& ui, std::string_view text, int row, Attr attr, bool bell) {
    // A 20-character text starts at (80 - 20) / 2 = 30; a text longer than 80 would give a
    // negative column, so it is held at 0.
    int col = (80 - static_cast<int>(text.size())) / 2;
    return show_and_wait(ui, text, row, col < 0 ? 0 : col, attr, bell);
}

std::string trim(std::string_view text, TrimSide side) {
    if (side != TrimSide::right) {
        auto first = text.find_first_not_of(' ');
        text.remove_prefix(first == std::string_view::npos ? text.size() : first);
    }
    if (side != TrimSide::left) {
        auto last = text.find_last_not_of(' ');
        // A text of only spaces gives npos here, which leaves an empty string.
        text = text.substr(0, last == std::string_view::npos ? 0 : last + 1);
    }
    return std::string(text);
}

}  // namespace marquet
