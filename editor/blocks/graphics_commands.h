#pragma once
// The character-graphics commands on the running editor: drawing, erasing and filling the
// marked rectangle (Ctrl [, Ctrl E, Ctrl F, and the immediate marks of Alt [, Alt E and Alt F
// once their second corner is set), the box definition panel (Alt #) and the fill-character
// chart (Alt G). Each saves the first lines it changes in the whoops ring and removes the
// marking when it ends.
#include "editor/state/commands.h"

namespace kalmir {

struct BlockRect;

// A box on a rectangle at least two columns wide and two lines high, otherwise a line in the
// character chosen from the line chart (Esc there changes nothing, the marking stays).
void draw_on_rectangle(Editor& ed, const BlockRect& rect);
void erase_on_rectangle(Editor& ed, const BlockRect& rect);
void fill_rectangle(Editor& ed, const BlockRect& rect);

// A [, E or F area has just been completed: its rectangle is drawn, erased or filled.
void graphics_area_complete(Editor& ed);

// Alt # and Alt G.
void define_box_command(Editor& ed);
void get_fill_character_command(Editor& ed);

void register_graphics_commands(CommandTable& table);

}  // namespace kalmir
