#pragma once
// Editing whole lines and the line under the cursor: Del and Backspace, erasing to the end
// of the line (F6), deleting the line (F5), opening a line below (F2, Alt I) or above
// (Ctrl I), splitting the line at the cursor (Ctrl ~), the Enter key in its three modes and
// bringing back the last saved line (Ctrl W).
#include <string_view>

#include "editor/state/commands.h"

namespace kalmir {

inline constexpr std::string_view undo_buffer_empty = "UNDO Buffer is empty.";

void register_line_editing_commands(CommandTable& table);

}  // namespace kalmir
