/*
 * copy_block_area copies or moves the marked rectangle to the cursor, in overlay or insert form.
 * check_block_target makes every refusal (abort_to_loop) before anything changes. After that,
 * lines are appended past End for target rows that need them, the source image is taken, the
 * source is closed up or erased on a move, gaps are opened for an insert, and the image is
 * written. Printer markers travel with the columns they stand in, are kept in column order by
 * store_markers, and any dropped for lack of room are reported once at the end.
 */
#include "editor/blocks/block_areas.h"

#include <algorithm>
#include <vector>

#include "editor/blocks/area_edits.h"
#include "editor/blocks/line_areas.h"
#include "editor/blocks/marking_checks.h"
#include "editor/format/printer_markers.h"
#include "editor/screen/screen.h"
#include "editor/state/abort.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

using Markers = std::vector<PrinterMarker>;

bool inside(TextColumn c, TextColumn from, TextColumn to) {
    return c >= from && c <= to;
}

// The last column a marker may stand on: just after the last character of the text field.
int last_marker_column(const Geometry& g) {
    return std::min(g.text_capacity + 1, 255);
}

// Stores markers in a line's slots in column order. False when some did not fit.
bool store_markers(RecordView r, Markers markers) {
    // The sort is stable, so markers on one column keep their order; add_marker comes before the
    // && so every marker is tried even after one has failed.
    std::stable_sort(
        markers.begin(), markers.end(),
        [](const PrinterMarker& a, const PrinterMarker& b) { return a.column < b.column; });
    r.set_marker_count(0);
    bool all_kept = true;
    for (const PrinterMarker& m : markers)
        all_kept = add_marker(r, m) && all_kept;
    return all_kept;
}

// Writes a row at `column` over what is there: the line's markers in those columns go, the
// row's markers (moved by `shift` columns) come in. False when markers were lost.
bool overlay_row(RecordView r, const BlockRow& row, TextColumn column, int shift) {
    const TextColumn last = column + static_cast<int>(row.chars.size()) - 1;
    for (std::size_t i = 0; i < row.chars.size(); ++i)
        r.at(column + static_cast<int>(i)) = row.chars[i];
    // Example: an image whose left is 10, written at column 25, gives a shift of 15, so a row
    // marker at 12 lands on 27; the line's own markers in the written columns are dropped.
    Markers kept;
    for (const PrinterMarker& m : markers_of(r))
        if (!inside(m.text_column(), column, last)) kept.push_back(m);
    for (const PrinterMarker& m : row.markers)
        kept.push_back(PrinterMarker::at(m.text_column() + shift, m.code));
    recompute_text_length(r);
    return store_markers(r, std::move(kept));
}

// Opens `width` blank columns at `column`: the text and the markers from it on move right.
// False when markers were pushed off the line.
bool open_gap(RecordView r, TextColumn column, int width) {
    const TextColumn last = r.geometry().last_column();
    // The move runs from the last column down so each source is read before it is overwritten;
    // characters pushed past the last column are lost.
    for (TextColumn c = last; c >= column + width; --c)
        r.at(c) = r.at(c - width);
    for (TextColumn c = column; c <= std::min(column + width - 1, last); ++c)
        r.at(c) = ' ';
    Markers moved;
    bool all_kept = true;
    for (const PrinterMarker& m : markers_of(r)) {
        if (m.text_column() < column) {
            moved.push_back(m);
        } else if (m.column + width <= last_marker_column(r.geometry())) {
            moved.push_back(PrinterMarker::at(m.text_column() + width, m.code));
        } else {
            all_kept = false;
        }
    }
    recompute_text_length(r);
    return store_markers(r, std::move(moved)) && all_kept;
}

// Whether the rectangle's lines and the same number of lines from `line` have a line in
// common.
bool target_overlaps(const BlockRect& rect, RecordIndex line) {
    return line <= rect.last() &&
           rect.first <= line + (static_cast<std::ptrdiff_t>(rect.lines) - 1);
}

bool empty_line(ConstRecordView r) {
    return !r.is_special() && r.text_length() == 0 && r.marker_count() == 0;
}

// The refusals of a block copy or move, made before anything changes. Returns the number of
// lines the target needs beyond the end of the file.
std::size_t check_block_target(Editor& ed, const BlockRect& rect, RecordIndex line,
                               TextColumn column, BlockForm form, bool move) {
    const FileState& f = ed.cur();
    const auto h = static_cast<std::ptrdiff_t>(rect.lines);
    // Every source line, and every target line that already exists, must be ordinary; target rows
    // past End do not exist yet.
    for (std::ptrdiff_t i = 0; i < h; ++i) {
        if (ed.lines[rect.first + i].is_special() ||
            (line + i < f.end && ed.lines[line + i].is_special()))
            abort_to_loop(special_line_in_block);
    }
    const std::size_t beyond = line + h > f.end ? static_cast<std::size_t>(line + h - f.end) : 0;
    const bool insert = form == BlockForm::insert;
    ensure_room_for_lines(ed, beyond + (insert ? rect.lines : 0));
    const int capacity = ed.geometry.text_capacity;
    // In either form the block must fit in the text field at the target column.
    if (column.value + rect.width - 1 > capacity) abort_to_loop(improper_target);
    if (!insert) return beyond;
    // An insert whose target rows overlap the source may not land inside the source's own columns.
    if (target_overlaps(rect, line) && inside(column, rect.left, rect.right()))
        abort_to_loop(improper_target);
    if (move && line == rect.first) return beyond;  // the move frees the room it needs
    // Each existing target line needs room for rect.width more characters, because the gap pushes
    // its text right.
    for (std::ptrdiff_t i = 0; i < h && line + i < f.end; ++i)
        if (ed.lines[line + i].text_length() + rect.width > capacity)
            abort_to_loop(line_too_full_for_insertion);
    return beyond;
}

}  // namespace

BlockImage take_block_image(const Editor& ed, const BlockRect& rect) {
    // The image keeps the source's left column, so an overlay can shift the markers by the
    // distance moved.
    BlockImage image{rect.left, {}};
    image.rows.reserve(rect.lines);
    for (std::size_t i = 0; i < rect.lines; ++i) {
        const ConstRecordView r = ed.lines[rect.line(i)];
        BlockRow row;
        for (TextColumn c = rect.left; c <= rect.right(); ++c)
            row.chars.push_back(r.at(c));
        for (const PrinterMarker& m : markers_of(r))
            if (inside(m.text_column(), rect.left, rect.right())) row.markers.push_back(m);
        image.rows.push_back(std::move(row));
    }
    return image;
}

bool overlay_block_image(Editor& ed, const BlockImage& image, RecordIndex line, TextColumn column) {
    bool markers_kept = true;
    for (std::size_t i = 0; i < image.rows.size(); ++i) {
        const RecordView r = ed.lines[line + static_cast<std::ptrdiff_t>(i)];
        markers_kept = overlay_row(r, image.rows[i], column, column - image.left) && markers_kept;
    }
    return markers_kept;
}

bool close_up_rectangle(Editor& ed, const BlockRect& rect) {
    const TextColumn last = ed.geometry.last_column();
    const int w = rect.width;
    bool all_empty = true;
    for (std::size_t i = 0; i < rect.lines; ++i) {
        const RecordView r = ed.lines[rect.line(i)];
        if (r.is_special()) {
            all_empty = false;
            continue;
        }
        // Columns right of the rectangle move left by its width and the last width columns are
        // blanked; markers inside the rectangle go, and markers right of it move left with the
        // text.
        for (TextColumn c = rect.left; c + w <= last; ++c)
            r.at(c) = r.at(c + w);
        for (TextColumn c = std::max(rect.left, last - (w - 1)); c <= last; ++c)
            r.at(c) = ' ';
        Markers kept;
        for (const PrinterMarker& m : markers_of(r)) {
            if (m.text_column() < rect.left)
                kept.push_back(m);
            else if (m.text_column() > rect.right())
                kept.push_back(PrinterMarker::at(m.text_column() - w, m.code));
        }
        store_markers(r, std::move(kept));
        recompute_text_length(r);
        all_empty = all_empty && empty_line(r);
    }
    // False when any line is special or keeps text or markers; copy_block_area checks the lines
    // again itself.
    return all_empty;
}

void copy_block_area(Editor& ed, BlockForm form, bool move) {
    MarkedArea& mark = ed.mark;
    const BlockRect rect = marked_rectangle(ed);
    const FileState& f = ed.cur();
    const RecordIndex line = f.cursor_record();
    TextColumn column = f.text_column();
    // Same line and same column: a move only drops the mark.
    if (line == rect.first && column == rect.left) {  // onto itself: nothing to do
        if (move) mark.clear();
        redraw_window(ed);
        show_indicator(ed, Indicator::mark);
        return;
    }
    // Control comes back here only if nothing was refused.
    const std::size_t beyond = check_block_target(ed, rect, line, column, form, move);

    insert_blank_lines(ed, ed.cur().end, beyond);
    // The image is taken after the appended lines exist and before the source is closed up or
    // erased.
    const BlockImage image = take_block_image(ed, rect);
    const bool insert = form == BlockForm::insert;
    if (move && insert) {
        close_up_rectangle(ed, rect);
        // Closing up on the target's own line pulled the target text left: for example, a
        // rectangle at columns 10 to 14 bound for column 30 now goes to 25.
        if (line == rect.first && column > rect.right()) column -= rect.width;
    } else if (move) {
        for (std::size_t i = 0; i < rect.lines; ++i)
            erase_columns(ed.lines[rect.line(i)], rect.left, rect.right());
    }
    bool markers_kept = true;
    // Every target line is opened first, then the image is written into the gap.
    for (std::size_t i = 0; insert && i < rect.lines; ++i)
        markers_kept =
            open_gap(ed.lines[line + static_cast<std::ptrdiff_t>(i)], column, rect.width) &&
            markers_kept;
    markers_kept = overlay_block_image(ed, image, line, column) && markers_kept;

    RecordIndex cursor_line = line;
    if (move) {
        // Only an insert-form move removes source lines, and only when all of them were left
        // empty; cursor_line is carried through the removal.
        bool all_empty = insert;
        for (std::size_t i = 0; all_empty && i < rect.lines; ++i)
            all_empty = empty_line(ed.lines[rect.line(i)]);
        if (all_empty) remove_lines(ed, rect.first, rect.lines, cursor_line);
        mark.clear();
    } else if (insert && target_overlaps(rect, line) && column < rect.left) {
        if (line == rect.first) {
            const TextColumn last = ed.geometry.last_column();
            mark.start.column = std::min(mark.start.column + rect.width, last);
            mark.end.column = std::min(mark.end.column + rect.width, last);
        } else {
            show_message(ed, source_of_copy_altered);
        }
    }
    // Set here because the overlay, gap and close-up edits do not go through file_grew.
    ed.cur().modified = true;
    cursor_to(ed, cursor_line, column);
    redraw_window(ed);
    show_indicator(ed, Indicator::mark);
    // Shown after the redraw, and only once however many markers were lost.
    if (!markers_kept) show_message(ed, block_markers_lost);
}

}  // namespace kalmir
