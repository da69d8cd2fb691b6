#include "editor/state/marked_area.h"

namespace kalmir {

void MarkedArea::record_inserted(RecordIndex at) {
    if (!active()) return;
    // a mark wholly after the new record moves down; a mark around it grows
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
    if (type == MarkType::block) {
        // a block keeps its start; its end moves one record back
        end.record -= 1;
    } else {
        // A mark that started on the deleted line now starts on the line that takes its
        // place (same index); one that ended on it ends at the end of the line before.
        if (end.record == at) end.column = end_of_line_column;
        end.record -= 1;
    }
    if (end.record < start.record) clear();
}

}  // namespace kalmir
