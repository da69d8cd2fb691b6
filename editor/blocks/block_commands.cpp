#include "editor/blocks/block_commands.h"

#include "editor/blocks/marking.h"

namespace kalmir {

void register_block_commands(CommandTable& table) {
    register_marking_commands(table);
}

}  // namespace kalmir
