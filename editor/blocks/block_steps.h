#pragma once
// The steps the block and graphics commands share after their checks of the marked area:
// keeping the first lines they change in the whoops ring, and what they leave behind when
// they have changed the text.
#include "editor/text/record_index.h"

namespace kalmir {

struct Editor;

// Up to the first ten ordinary lines of first..last go into the whoops ring.
void save_first_lines(Editor& ed, RecordIndex first, RecordIndex last);
// The file changed, the marking removed, the window to be drawn again.
void block_work_done(Editor& ed);

}  // namespace kalmir
