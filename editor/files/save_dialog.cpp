/*
 * Carries the save's questions and progress messages to the editor's message line, presenting the
 * screen after each message so that it shows during the write.
 */
#include "editor/files/save_dialog.h"

#include "editor/keys/questions.h"
#include "editor/screen/screen.h"
#include "editor/state/editor.h"

namespace kalmir {

bool MessageLineSaveDialog::ask(SaveQuestion question) {
    return ask_yes_no(ed_, save_question_text(question));
}

void MessageLineSaveDialog::show(std::string_view message) {
    show_message(ed_, message);
    present_screen(ed_);
}

void MessageLineSaveDialog::beep() {
    ed_.sys.console.beep();
}

}  // namespace kalmir
