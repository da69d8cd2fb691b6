/*
 * Checks the marked area before a block command acts and turns it into a rectangle. Each failing
 * check leaves through abort_to_loop, so the caller goes on only on success. require_block_shape
 * checks the kind, then the file, and only then builds the rectangle.
 */
#include "editor/blocks/marking_checks.h"

#include <algorithm>

#include "editor/state/abort.h"
#include "editor/state/editor.h"

namespace kalmir {

void require_marked(const Editor& ed) {
    if (!ed.mark.active()) abort_to_loop(block_not_defined);
}

void require_own_file(const Editor& ed) {
    const FileState& f = ed.cur();
    if (ed.mark.active() && !ed.mark.in_file(f.first, f.end)) abort_to_loop(blocked_outside_file);
}

BlockRect marked_rectangle(const Editor& ed) {
    const MarkedArea& mark = ed.mark;
    const auto lines = static_cast<std::size_t>(mark.end.record - mark.start.record) + 1;
    if (mark.type == MarkType::lines)
        return BlockRect::whole_lines(mark.start.record, lines, ed.geometry);
    const TextColumn last = ed.geometry.last_column();
    // Columns are clamped to the last text column: ends 30 and 5 with last column 20 give left 5
    // and a width of 16.
    const TextColumn left = std::min({mark.start.column, mark.end.column, last});
    const TextColumn right = std::min(std::max(mark.start.column, mark.end.column), last);
    return {mark.start.record, lines, left, right - left + 1};
}

BlockRect require_block_shape(const Editor& ed) {
    const MarkedArea& mark = ed.mark;
    if (!mark.active() || mark.type == MarkType::string ||
        (mark.type == MarkType::block && !mark.complete))
        abort_to_loop(improper_blocking);
    require_own_file(ed);
    return marked_rectangle(ed);
}

}  // namespace kalmir
