#pragma once
// The column reformat: Ctrl R, Ctrl J or Ctrl V with a complete block marked refills the
// block's text into a column between new margins marked on the cursor row.
#include <string_view>

#include "editor/format/reformat.h"

namespace kalmir {

struct Editor;

inline constexpr std::string_view column_reformat_prompt =
    "Column Reformat: Mark Left and Right margins for target column (Esc to exit)";

// The marked block (complete, of the current file) refilled in mode R, J or V.
void column_reformat(Editor& ed, FormatMode mode);

}  // namespace kalmir
