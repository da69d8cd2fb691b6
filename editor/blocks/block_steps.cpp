// The steps the block and graphics commands share: the marked area taken as the command
// needs it, the whoops-ring save of the first lines, the ending after a change.
#include "editor/blocks/block_steps.h"

#include <algorithm>
#include <string_view>

#include "editor/screen/screen.h"
#include "editor/state/abort.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

constexpr std::string_view block_not_defined = "Block not defined";
constexpr std::string_view blocked_outside_file =
    "An area is blocked outside of current file. Press AltU to unblock.";
constexpr std::string_view improper_blocking = "Improper blocking for requested function.";

}  // namespace

void marked_area_of_current_file(Editor& ed) {
    const MarkedArea& mark = ed.mark;
    if (!mark.active()) abort_to_loop(block_not_defined);
    const FileState& f = ed.cur();
    if (mark.start.record <= f.first || mark.end.record >= f.end)
        abort_to_loop(blocked_outside_file);
}

BlockRect marked_rectangle(Editor& ed) {
    marked_area_of_current_file(ed);
    const MarkedArea& mark = ed.mark;
    const std::size_t lines = static_cast<std::size_t>(mark.end.record - mark.start.record) + 1;
    if (mark.type == MarkType::lines)
        return BlockRect::whole_lines(mark.start.record, lines, ed.geometry);
    if (mark.type == MarkType::string || !mark.complete) abort_to_loop(improper_blocking);
    const int left = std::min(column_number(mark.start.column), column_number(mark.end.column));
    const int right = std::max(column_number(mark.start.column), column_number(mark.end.column));
    return {mark.start.record, lines, text_column(left), right - left + 1};
}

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
