/*
 * Asks for a directory until it is accepted: the prompt goes on its row, centred when prompt_col
 * is negative, and the text is edited in a reverse-video field as wide as setup_limits::directory,
 * with a hint row below it. Each entry goes to check_directory, and a nonzero message is shown on
 * the hint row and waited on before the field is offered again.
 */
#include "labels/directory_question.h"

#include "labels/field_editor.h"
#include "labels/label_setup.h"
#include "labels/path_check.h"
#include "labels/questions.h"

namespace marquet {
namespace {

constexpr std::string_view path_hint = "Press Enter when your path is complete";
constexpr int hint_row = 20;
constexpr int hint_col = 21;

}  // namespace

std::optional<std::string> ask_directory(Ui& ui, const platform::DosFileSystem& files,
                                         const DirectoryQuestion& question,
                                         std::string_view initial) {
    Screen& s = ui.screen;
    if (question.prompt_col < 0)
        s.put_centred(question.prompt, question.prompt_row, s.normal());
    else
        s.put_text(question.prompt, question.prompt_row, question.prompt_col, s.normal());
    FieldLayout layout;
    layout.row = question.field_row;
    layout.col = question.field_col;
    layout.width = static_cast<int>(setup_limits::directory);
    layout.attr = s.reverse();
    std::string text(initial);
    for (;;) {
        s.clear_rows(hint_row, hint_row, s.normal());
        s.put_text(path_hint, hint_row, hint_col, s.normal());
        // The field starts from the previous entry, so a rejected path can be corrected rather
        // than retyped.
        int exit = enter_field(ui, layout, text, text);
        if (exit == key::esc) return std::nullopt;
        PathCheck check = check_directory(files, text);
        // Message 0 means accepted; the checked path is returned, not the raw text that was typed.
        if (check.message == 0) return check.path;
        s.clear_rows(hint_row, hint_row, s.normal());
        std::string reason(path_message(check.message));
        show_centred_and_wait(ui, reason + " .. Press a key to continue ..", hint_row, s.intense(),
                              false);
    }
}

}  // namespace marquet
