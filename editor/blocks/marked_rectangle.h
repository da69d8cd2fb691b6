#pragma once
// The marked area as the block commands take it: refused (with the message the command shows
// and the end of the command) when nothing is marked, when it belongs to another file, or,
// for the commands that need a rectangle, when it is no rectangle.
#include "editor/blocks/block_rect.h"

namespace kalmir {

struct Editor;

// The marked area exists and belongs to the current file.
void marked_area_of_current_file(Editor& ed);
// ... and is a rectangle: a P area at the full width of its lines, a complete B area or a
// drawing area by its columns.
BlockRect marked_rectangle(Editor& ed);

}  // namespace kalmir
