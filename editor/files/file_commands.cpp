// The file commands by name: saving (F9, Shift F9, Ctrl F9), leaving a file (F4) or the
// program (Ctrl Break), and switching between the files in memory (Shift F1, Ctrl F1).
#include "editor/files/file_commands.h"

#include "editor/files/save_panel.h"
#include "editor/files/several_files.h"
#include "editor/keys/questions.h"
#include "editor/screen/screen.h"
#include "editor/state/abort.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

// F4: a changed file is given up only after "Are you sure? (y/n)".
void quit_file(Editor& ed) {
    if (ed.cur().modified && !ask_sure(ed)) {
        show_function_key_line(ed);
        return;
    }
    show_file_name_screen(ed);
    leave_file_for_good(ed);
}

}  // namespace

void quit_all(Editor& ed) {
    if (ask_sure(ed)) throw EndEditLoop{};
    show_function_key_line(ed);
}

void register_file_commands(CommandTable& table, SentenceEndTest sentence_test) {
    table.add("quit_all", quit_all);
    table.add("quit_file", quit_file);
    table.add("save_file", [sentence_test](Editor& ed) {
        save_and_edit(ed, SaveMode::save_and_edit, sentence_test);
    });
    table.add("save_marked_area", [sentence_test](Editor& ed) {
        save_and_edit(ed, SaveMode::marked_area, sentence_test);
    });
    table.add("save_and_remove_file",
              [sentence_test](Editor& ed) { save_and_remove(ed, sentence_test); });
    table.add("next_file", next_file);
    table.add("previous_file", previous_file);
    table.hooks.quit_all = quit_all;
}

}  // namespace kalmir
