/*
 * Implements the line operations on the current file, where each insertion or deletion moves the
 * file's End record, the later files' ranges and the marked area together, and the whoops ring
 * gets a copy of what is lost.
 */
#include "editor/state/line_ops.h"

#include <algorithm>

#include "editor/state/abort.h"
#include "editor/state/editor.h"

namespace kalmir {

RecordIndex insert_line_below(Editor& ed, RecordIndex below) {
    // Room for one record is claimed before any state changes, so a failure leaves the text and
    // ranges as they were.
    ensure_room(ed, static_cast<std::size_t>(ed.geometry.record_paragraphs()));
    RecordIndex at = below + 1;
    ed.lines.insert_blank(at);
    FileState& f = ed.cur();
    f.end += 1;
    ed.files.shift_after(ed.files.current, 1);
    ed.mark.record_inserted(at);
    f.modified = true;
    return at;
}

void delete_line(Editor& ed, RecordIndex at) {
    FileState& f = ed.cur();
    ed.whoops.save(ed.lines[at].bytes());
    ed.whoops.rearm();
    f.modified = true;
    // Three records are Start, one line and End, so the last line of such a file is blanked
    // instead of erased.
    if (f.record_count() <= 3) {
        make_blank(ed.lines[at]);
        return;
    }
    ed.lines.erase(at);
    f.end -= 1;
    ed.files.shift_after(ed.files.current, -1);
    ed.mark.record_deleted(at);
}

void save_line(Editor& ed, RecordIndex line) {
    const ConstRecordView r = ed.lines[line];
    if (r.is_special() || r.text_length() == 0 || ed.whoops.line_saved(line)) return;
    ed.whoops.save(r.bytes());
    ed.whoops.mark_line_saved(line);
}

void save_area_lines(Editor& ed, RecordIndex first, std::size_t count) {
    // Only ten records fit in the ring, so lines past the tenth are not copied.
    const std::size_t n = std::min(count, WhoopsRing::capacity);
    for (std::size_t k = 0; k < n; ++k)
        ed.whoops.save(ed.lines[first + static_cast<std::ptrdiff_t>(k)].bytes());
}

RecordView editable_line(Editor& ed, RecordIndex line) {
    RecordView r = ed.lines[line];
    if (r.is_special()) abort_to_loop(special_line_refusal(r.type()));
    return r;
}

}  // namespace kalmir
