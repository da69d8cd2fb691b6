#include "app/command_table.h"

#include <array>

#include "editor/blocks/block_commands.h"
#include "editor/blocks/block_content_commands.h"
#include "editor/blocks/graphics_commands.h"
#include "editor/commands/command_line.h"
#include "editor/core/command_check.h"
#include "editor/defaults/defaults_panel.h"
#include "editor/editing/editing_commands.h"
#include "editor/files/file_commands.h"
#include "editor/format/prc_menu.h"
#include "editor/format/reformat_keys.h"
#include "editor/format/sentence_end.h"
#include "editor/format/special_lines.h"
#include "editor/format/tab_mode.h"
#include "editor/keys/keyboard_commands.h"
#include "editor/merge/merge_commands.h"
#include "editor/print/print_commands.h"
#include "editor/spell/spell_commands.h"
#include "editor/storage/import_dialog.h"
#include "editor/storage/storage_dialogs.h"

namespace kalmir {
namespace {

// The commands the key tables and the menus name that are not built yet, by the library
// that will hold them. Their keys and menu rows say "This function is not yet available.".
// A name leaves this list when its command is registered below; today every one is built.
constexpr std::array<std::string_view, 0> not_built_yet{};

}  // namespace

std::span<const std::string_view> commands_not_built_yet() {
    return not_built_yet;
}

CommandTable build_command_table() {
    CommandTable table;
    register_keyboard_commands(table);
    register_file_commands(table, sentence_end_test);
    register_printer_marker_commands(table);
    register_ruler_commands(table);
    register_reformat_commands(table);
    register_editing_commands(table);
    register_block_content_commands(table);
    register_graphics_commands(table);
    spell::register_spell_commands(table);
    register_command_line_commands(table);
    register_special_line_commands(table);
    register_print_commands(table);
    register_block_commands(table);
    register_storage_commands(table);
    register_import_commands(table);
    register_merge_commands(table);
    register_defaults_commands(table);  // after the file commands, some of which it wraps
    for (std::string_view name : not_built_yet)
        table.add_stand_in(name, not_yet_available);
    table.hooks.graphics_area_complete = graphics_area_complete;
    return table;
}

}  // namespace kalmir
