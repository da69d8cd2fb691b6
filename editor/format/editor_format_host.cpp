/*
 * Forwards the format host calls to the editor's own line operations. When a reformat changes the
 * line count, it keeps the current file's end, the later files' places and its modified flag in
 * step.
 */
#include "editor/format/editor_format_host.h"

#include "editor/state/abort.h"
#include "editor/state/editor.h"
#include "editor/state/line_ops.h"

namespace kalmir {

void EditorFormatHost::save_line(RecordIndex line) {
    kalmir::save_line(ed_, line);
}

RecordIndex EditorFormatHost::insert_line_below(RecordIndex line) {
    return kalmir::insert_line_below(ed_, line);
}

void EditorFormatHost::claim_room(std::size_t records) {
    ensure_room(ed_, records * static_cast<std::size_t>(ed_.geometry.record_paragraphs()));
}

void EditorFormatHost::lines_replaced(RecordIndex /*at*/, std::ptrdiff_t delta) {
    FileState& f = ed_.cur();
    f.end += delta;
    ed_.files.shift_after(ed_.files.current, delta);
    f.modified = true;
}

}  // namespace kalmir
