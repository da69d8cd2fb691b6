#pragma once
// The checks every block command makes of the marked area before it acts. Each one that
// fails ends the command with its message (abort_to_loop), the text unchanged.
#include "editor/blocks/block_rect.h"

namespace kalmir {

struct Editor;

// Something is marked (one end is enough); "Block not defined" otherwise.
void require_marked(const Editor& ed);
// The marked area belongs to the current file; "An area is blocked outside of current file.
// Press AltU to unblock." otherwise. Nothing marked passes.
void require_own_file(const Editor& ed);
// The marked area is a rectangle in the current file: a line area (P) at the full width of
// its lines, a complete block (B), or an area of the drawing marks ([, E, F). Nothing marked,
// a string (S) or a block with one corner set says "Improper blocking for requested
// function."; an area in another file says what require_own_file says.
BlockRect require_block_shape(const Editor& ed);

// The rectangle of the marked area as it stands (lines from start to end; for a line area
// the whole width, otherwise the columns between the two ends).
BlockRect marked_rectangle(const Editor& ed);

}  // namespace kalmir
