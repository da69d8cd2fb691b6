/*
 * Registers every group of editing commands into one table; the fill-typing group comes last
 * because it looks up and wraps the arrow-key commands already added by register_cursor_commands.
 */
#include "editor/editing/editing_commands.h"

#include "editor/editing/cursor_moves.h"
#include "editor/editing/editing_toggles.h"
#include "editor/editing/fill_typing.h"
#include "editor/editing/line_editing.h"
#include "editor/editing/stamps.h"
#include "editor/editing/typing.h"
#include "editor/editing/where_are_we.h"

namespace kalmir {

void register_editing_commands(CommandTable& table) {
    register_cursor_commands(table);
    register_line_editing_commands(table);
    register_toggle_commands(table);
    register_typing_commands(table);
    register_where_are_we_command(table);
    register_stamp_commands(table);
    register_fill_typing_commands(table);  // after the cursor commands it wraps
}

}  // namespace kalmir
