#pragma once
// Cursor movement in the text window: by character, word, line, paragraph, window, page and
// file, and to the tab stops. The cursor stays on the text lines (never on Start or End)
// and between the margins; a move past the first or last text line says "At TOP or BOTTOM
// of file.".
#include <string_view>

#include "editor/format/word_wrap.h"  // line_already_full
#include "editor/state/commands.h"
#include "editor/text/columns.h"

namespace kalmir {

inline constexpr std::string_view at_top_or_bottom = "At TOP or BOTTOM of file.";

// True when the cursor is on a text row (not on the command line).
bool cursor_in_text(const Editor& ed);
// A command of the text window: it runs only while the cursor is in the text.
Command in_text(void (*command)(Editor&));

// One line down or up, the window scrolling one row at its edges; past the last or first
// text line the command ends with "At TOP or BOTTOM of file.".
void line_down(Editor& ed);
void line_up(Editor& ed);
// The cursor to a column of its line (the window scrolls to it when the screen is next
// refreshed).
void cursor_to_column(Editor& ed, TextColumn column);
// The cursor just past the right margin (with word wrap on; at R with it off), where it may
// stay until it moves.
void cursor_past_right_margin(Editor& ed);
// Home: the left margin, the window scrolled back to the first column.
void cursor_to_left_margin(Editor& ed);

void register_cursor_commands(CommandTable& table);

}  // namespace kalmir
