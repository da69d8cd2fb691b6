// The steps the block and graphics commands share: the whoops-ring save of the first lines,
// the ending after a change.
#include "editor/blocks/block_steps.h"

#include "editor/screen/screen.h"
#include "editor/state/editor.h"

namespace kalmir {

void save_first_lines(Editor& ed, RecordIndex first, RecordIndex last) {
    for (RecordIndex r = first; r <= last && r < first + WhoopsRing::capacity; ++r) {
        const auto line = std::as_const(ed.lines)[r];
        if (!line.is_special()) ed.whoops.save(line.bytes());
    }
}

void block_work_done(Editor& ed) {
    ed.cur().modified = true;
    ed.mark.clear();
    ed.screen.full_redraw = true;
    show_status(ed);
}

}  // namespace kalmir
