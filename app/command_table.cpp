#include "app/command_table.h"

#include "editor/core/key_tables.h"

namespace kalmir {

CommandTable build_command_table() {
    // The key tables and the commands of the editor core; each further subsystem adds its
    // commands by name here.
    CommandTable table = editor_command_table();
    return table;
}

}  // namespace kalmir
