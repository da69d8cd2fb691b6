#pragma once
// The steps the block and graphics commands share: taking the marked area (refused, with the
// message the command shows and the end of the command, when nothing is marked, when it
// belongs to another file, or, for the commands that need a rectangle, when it is no
// rectangle), keeping the first lines they change in the whoops ring, and what they leave
// behind when they have changed the text.
#include "editor/blocks/block_rect.h"

namespace kalmir {

struct Editor;

// The marked area exists and belongs to the current file.
void marked_area_of_current_file(Editor& ed);
// ... and is a rectangle: a P area at the full width of its lines, a complete B area or a
// drawing area by its columns.
BlockRect marked_rectangle(Editor& ed);

// Up to the first ten ordinary lines of first..last go into the whoops ring.
void save_first_lines(Editor& ed, RecordIndex first, RecordIndex last);
// The file changed, the marking removed, the window to be drawn again.
void block_work_done(Editor& ed);

}  // namespace kalmir
