#pragma once
// TAB mode (F8, then F8 "Modify Tabs"): the ruler text is edited in the command line, above
// the bare scale and scrolling with the text window; Enter or F10 puts the edited ruler in
// force, Esc leaves it as it was. Only the page keys still move the text meanwhile.
#include "editor/state/commands.h"

namespace kalmir {

void modify_tabs(Editor& ed);

void register_ruler_commands(CommandTable& table);

}  // namespace kalmir
