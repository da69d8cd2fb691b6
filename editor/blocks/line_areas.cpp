/*
 * Copies, moves and deletes the marked area of the current file by whole lines. copy_line_area
 * checks the target against the area and reserves room. It inserts the area's lines below the
 * cursor line and shifts the area's records when the insertion lies above it; for a string it
 * blanks the outer parts of the copy's end lines. A move then deletes the original through
 * remove_area. delete_marked_area saves the lines and calls the same remove_area, which keeps the
 * cursor line on its text as lines vanish.
 */
#include "editor/blocks/line_areas.h"

#include <algorithm>

#include "editor/blocks/area_edits.h"
#include "editor/blocks/block_areas.h"
#include "editor/blocks/marking_checks.h"
#include "editor/screen/screen.h"
#include "editor/state/abort.h"
#include "editor/state/editor.h"
#include "editor/state/line_ops.h"

namespace kalmir {
namespace {

std::size_t line_count(const MarkedArea& m) {
    // Both ends count: records 4 to 6 give 3 lines.
    return static_cast<std::size_t>(m.end.record - m.start.record) + 1;
}

// A line left without text (and without markers) by blanking.
bool emptied(ConstRecordView r) {
    return !r.is_special() && r.text_length() == 0 && r.marker_count() == 0;
}

// Removes a marked area's lines or text; `cursor_line` follows its line.
void remove_area(Editor& ed, const MarkedArea& m, RecordIndex& cursor_line) {
    const TextColumn last = ed.geometry.last_column();
    const RecordIndex first = m.start.record;
    const RecordIndex final_line = m.end.record;
    switch (m.type) {
        case MarkType::none:
            return;
        case MarkType::lines:
            remove_lines(ed, first, line_count(m), cursor_line);
            return;
        case MarkType::string:
            // A string on one line only has its columns blanked; the line itself always stays.
            if (first == final_line) {
                erase_columns(ed.lines[first], m.start.column, std::min(m.end.column, last));
                return;
            }
            // the two remaining parts stay on their lines, unjoined
            erase_columns(ed.lines[first], m.start.column, last);
            erase_columns(ed.lines[final_line], TextColumn{1}, std::min(m.end.column, last));
            // Removal goes from the highest record to the lowest, so `first` and `first + 1` still
            // name the right lines. For area 4–7: 7 if emptied, then 5 and 6, then 4 if emptied.
            if (emptied(ed.lines[final_line])) remove_lines(ed, final_line, 1, cursor_line);
            remove_lines(ed, first + 1, line_count(m) - 2, cursor_line);
            if (emptied(ed.lines[first])) remove_lines(ed, first, 1, cursor_line);
            return;
        case MarkType::block:
        case MarkType::box:
        case MarkType::erase:
        case MarkType::fill: {
            const BlockRect rect = marked_rectangle(ed);
            // When close_up_rectangle reports true, the rectangle's lines are removed as well.
            if (close_up_rectangle(ed, rect)) remove_lines(ed, rect.first, rect.lines, cursor_line);
            return;
        }
    }
}

// Ctrl C / Ctrl M: the cursor character must lie outside the area; the cursor line is then
// split at the cursor. When the area began right of the cursor on that line, its text has
// gone down to the new line and the area goes with it.
void split_at_target(Editor& ed, RecordIndex line, TextColumn column) {
    MarkedArea& m = ed.mark;
    const TextPosition cursor{line, column};
    // A cursor inside the area, ends included, is refused before anything changes.
    if (!(cursor < m.start || cursor > m.end)) abort_to_loop(improper_target);
    // One line for the split and the rest for the copy.
    ensure_room_for_lines(ed, 1 + line_count(m));
    // Taken before the split, which moves text to a new line below.
    const bool area_follows = m.start.record == line;
    const bool single_line = m.end.record == line;
    split_line_at(ed, line, column);
    if (area_follows) {
        m.start.record += 1;
        if (single_line) m.end.record += 1;
    }
}

}  // namespace

void copy_line_area(Editor& ed, bool at_cursor, bool move) {
    MarkedArea& m = ed.mark;
    const FileState& f = ed.cur();
    const RecordIndex cursor_line = f.cursor_record();
    const TextColumn cursor_column = f.text_column();
    if (at_cursor) {
        split_at_target(ed, cursor_line, cursor_column);
    } else {
        const TextPosition target{cursor_line + 1, TextColumn{1}};
        // Only a target strictly after the area's start and no later than its end is refused.
        if (target > m.start && target <= m.end) abort_to_loop(improper_target);
        ensure_room_for_lines(ed, line_count(m));
    }

    const std::size_t n = line_count(m);
    const RecordIndex at = cursor_line + 1;
    // The end bound is exclusive, hence end + 1.
    insert_lines(ed, at, ed.lines.copy_out(m.start.record, m.end.record + 1));
    if (at <= m.start.record) {
        m.start.record += static_cast<std::ptrdiff_t>(n);
        m.end.record += static_cast<std::ptrdiff_t>(n);
    }
    if (m.type == MarkType::string) {
        const RecordIndex copy_end = at + static_cast<std::ptrdiff_t>(n) - 1;
        // The copy keeps only the string: its first line loses the columns before the start, its
        // last line those after the end.
        erase_columns(ed.lines[at], TextColumn{1}, m.start.column - 1);
        erase_columns(ed.lines[copy_end], m.end.column + 1, ed.geometry.last_column());
    }

    RecordIndex cursor_after = cursor_line;
    if (move) {
        const MarkedArea moved = m;
        // `moved` is taken after the shift above, so it names the original's current records, not
        // the copy's.
        save_area_lines(ed, moved.start.record, n);
        ed.whoops.rearm();
        remove_area(ed, moved, cursor_after);
        m.clear();
    }
    // cursor_after has followed any lines the move removed above it.
    cursor_to(ed, cursor_after, cursor_column);
    redraw_window(ed);
    show_indicator(ed, Indicator::mark);
}

void delete_marked_area(Editor& ed) {
    const MarkedArea m = ed.mark;
    save_area_lines(ed, m.start.record, line_count(m));
    ed.whoops.rearm();
    RecordIndex cursor_line = ed.cur().cursor_record();
    const TextColumn cursor_column = ed.cur().text_column();
    remove_area(ed, m, cursor_line);
    ed.mark.clear();
    cursor_to(ed, cursor_line, cursor_column);
    redraw_window(ed);
    show_indicator(ed, Indicator::mark);
}

}  // namespace kalmir
