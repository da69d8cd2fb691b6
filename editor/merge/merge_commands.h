#pragma once
// The mail merge on the running editor: the Mail Merge Defn. entry of the special lines
// menu, and the merge started from the print panel with MAIL Merge On (the hooks
// mail_merge_print and check_merge_print_key). The merge code is always resident.
#include "editor/state/commands.h"

namespace kalmir {

struct Editor;

// The built-in definition block, put in after the cursor line.
void insert_mail_merge_definition(Editor& ed);
// Registers the menu entry and the two merge hooks (the merge itself: checks, then record
// after record filled and printed, then the text as it was before).
void register_merge_commands(CommandTable& table);

}  // namespace kalmir
