#pragma once
// The MODIFY DEFAULTS PANEL: 21 entries, each opening a panel that edits some fields of the
// defaults record. Tab and Shift Tab move the highlight, F10 opens the entry, Esc leaves
// (asking whether to save when an entry was opened). The default header and footer are
// edited as files in memory; the panel comes back when their editing ends.
#include "editor/state/commands.h"

namespace kalmir {

struct Editor;

// F8 F2: the panel, refused while a file is printed in the background.
void modify_defaults(Editor& ed);

// After a header or footer editing ended: the next text whose number of lines changed, or
// the panel with the highlight on the entry last opened.
void resume_defaults_panel(Editor& ed);

// modify_defaults, and the save and quit commands while a header or footer is edited
// (registered after the file commands, which they wrap).
void register_defaults_commands(CommandTable& table);

}  // namespace kalmir
