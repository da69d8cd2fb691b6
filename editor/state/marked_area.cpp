// The marked area kept in step with line insertions and deletions.
#include "editor/state/marked_area.h"

namespace kalmir {

void MarkedArea::record_inserted(RecordIndex at) {
    if (!active()) return;
    if (start.record >= at) start.record += 1;
    if (end.record >= at) end.record += 1;
}

void MarkedArea::record_deleted(RecordIndex at) {
    if (!active()) return;
    if (end.record < at) return;  // wholly before: unchanged
    if (start.record > at) {      // wholly after: moves back
        start.record -= 1;
        end.record -= 1;
        return;
    }
    if (runs_with_text()) {
        // An area that started on the deleted line starts at the beginning of the line that
        // takes its place (same index); one that ended on it ends at the end of the line
        // before.
        if (start.record == at) start.column = TextColumn{1};
        if (end.record == at) end.column = end_of_line_column;
    }
    // a rectangle keeps its corners' columns: its start falls on the next line
    end.record -= 1;
    if (end.record < start.record) clear();
}

}  // namespace kalmir
