#include "editor/files/file_commands.h"

#include "editor/keys/questions.h"
#include "editor/screen/screen.h"
#include "editor/state/abort.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

// F4 as far as it goes until files can be left one by one: a changed file is given up
// only after "Are you sure? (y/n)", and leaving it ends the session.
void quit_file(Editor& ed) {
    if (ed.cur().modified && !ask_sure(ed)) {
        show_function_key_line(ed);
        return;
    }
    throw EndEditLoop{};
}

}  // namespace

void quit_all(Editor& ed) {
    if (ask_sure(ed)) throw EndEditLoop{};
    show_function_key_line(ed);
}

void register_file_commands(CommandTable& table) {
    table.add("quit_all", quit_all);
    table.add("quit_file", quit_file);
    table.hooks.quit_all = quit_all;
}

}  // namespace kalmir
