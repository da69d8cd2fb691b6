#pragma once
// The reformat keys on the running editor: Ctrl R, Ctrl J and Ctrl V on the paragraph
// around the cursor (the cursor then goes on to the next paragraph), Alt R, Alt J and Alt V
// on the marked lines, and the sentence spacing of Alt 1 and Alt 2.
#include <string_view>

#include "editor/format/reformat.h"
#include "editor/state/commands.h"

namespace kalmir {

struct Editor;

inline constexpr std::string_view marking_will_be_ignored =
    "Paragraph reformat - Current marking will be ignored - Press Esc to cancel";
inline constexpr std::string_view reformat_needs_lines =
    "Reformatting only permitted when marked block was defined with AltL";

// Ctrl R / J / V on the paragraph around the cursor (the block commands take these keys
// over while a complete block is marked: the column reformat).
void reformat_paragraph_command(Editor& ed, FormatMode mode);
void reformat_marked_command(Editor& ed, FormatMode mode);

void register_reformat_commands(CommandTable& table);

}  // namespace kalmir
