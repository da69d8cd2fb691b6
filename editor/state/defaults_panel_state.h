#pragma once
// DefaultsPanelState: what the MODIFY DEFAULTS PANEL keeps while the user edits the default
// header or footer as a file in memory, so that the panel comes back as it was left.
#include <vector>

#include "editor/state/file_state.h"

namespace kalmir {

struct DefaultsPanelState {
    bool open = false;     // the panel is waiting for a header or footer editing to end
    bool changed = false;  // an entry was opened: leaving asks whether to save
    int last_entry = 0;    // the entry last opened, highlighted when the panel comes back
    // Texts whose number of lines was changed and that must still be redefined, in order.
    std::vector<DefaultsText> pending;
};

}  // namespace kalmir
