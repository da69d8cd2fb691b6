#include "app/command_table.h"

#include "editor/files/file_commands.h"
#include "editor/keys/keyboard_commands.h"

namespace kalmir {
namespace {

// The hooks of the parts not built yet.
void not_built_yet(Editor&) {}

}  // namespace

CommandTable build_command_table() {
    CommandTable table;
    register_keyboard_commands(table);
    register_file_commands(table);
    table.hooks.check_merge_print_key = not_built_yet;
    table.hooks.help_file_browser = not_built_yet;
    return table;
}

}  // namespace kalmir
