#pragma once
// The marking keys: Alt L (lines, P), Ctrl L (a string, S), Ctrl B (a block, B), Alt [ (a box
// or line to draw), Alt E (to erase), Alt F (an area to fill), each setting one end of the
// one marked area of the editor, and Alt U, which removes it.
#include <string_view>

#include "editor/state/commands.h"
#include "editor/state/marked_area.h"

namespace kalmir {

inline constexpr std::string_view old_block_still_operative = "Old block still operative";
inline constexpr std::string_view different_blocking_type =
    "Different Blocking type - are you sure? (Y/N)";
inline constexpr std::string_view immediate_data_overlay =
    "Immediate data overlay from P,S or B blocking to E,F or [. Are you sure? (Y/N)";
inline constexpr std::string_view beginning_block_fill =
    "Beginning Character Block-Fill definition... (Press AltU to negate request)";

// One marking key of the given kind at the cursor.
void mark_at_cursor(Editor& ed, MarkType type);
// Alt U: nothing marked any more, in whichever file the area was.
void unmark(Editor& ed);

// Whether the cursor is on a text row (not on the command line).
bool cursor_on_text(const Editor& ed);
// A command of the text window: it runs only while the cursor is in the text.
Command on_text(void (*command)(Editor&));

void register_marking_commands(CommandTable& table);

}  // namespace kalmir
