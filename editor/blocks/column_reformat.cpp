// The column reformat: the block's text is moved to scratch lines at the end of the file,
// refilled there between the target margins, and copied back into the document at the
// target columns. Whatever ends it early puts the block back and drops the scratch lines.
#include "editor/blocks/column_reformat.h"

#include <optional>
#include <string>

#include "editor/blocks/area_edits.h"
#include "editor/blocks/block_areas.h"
#include "editor/blocks/marking_checks.h"
#include "editor/format/editor_format_host.h"
#include "editor/format/reformat_command.h"
#include "editor/keys/field_editor.h"
#include "editor/keys/questions.h"
#include "editor/screen/screen.h"
#include "editor/state/abort.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

struct TargetColumns {
    TextColumn left;
    TextColumn right;
};

// The margins marked on the cursor row: the first and the last non-blank character typed;
// nothing typed keeps the block's own columns. Nothing when Esc ends the entry or the
// column would be narrower than two.
std::optional<TargetColumns> ask_target_columns(Editor& ed, const BlockRect& rect) {
    show_message(ed, column_reformat_prompt);
    FieldLayout layout;
    layout.row = ed.cur().cursor_row;
    layout.col = 1;
    layout.width = ed.geometry.text_capacity;
    layout.visible = window_columns;
    layout.mode = FieldMode::ruler;
    layout.start_pos = ed.cur().text_column().value - 1;
    std::string text;
    const FieldOutcome out = edit_field(ed, layout, text);
    show_function_key_line(ed);
    redraw_window(ed);
    if (out.result != FieldResult::accepted) return std::nullopt;
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return TargetColumns{rect.left, rect.right()};
    const auto last = text.find_last_not_of(' ');
    if (last - first + 1 < 2) return std::nullopt;
    return TargetColumns{TextColumn{static_cast<int>(first) + 1},
                         TextColumn{static_cast<int>(last) + 1}};
}

[[noreturn]] void refill_refused(ReformatStatus status) {
    AbortToLoop abort;
    abort.clear_mark = true;
    abort.message = std::string(status == ReformatStatus::special_line ? special_lines_only_deleted
                                                                       : buffer_nearly_full);
    throw abort;
}

}  // namespace

void column_reformat(Editor& ed, FormatMode mode) {
    require_own_file(ed);
    const BlockRect rect = marked_rectangle(ed);
    for (std::size_t i = 0; i < rect.lines; ++i)
        if (ed.lines[rect.line(i)].is_special()) abort_to_loop(special_line_in_block);
    ensure_room_for_lines(ed, 2 * rect.lines);
    const std::optional<TargetColumns> target = ask_target_columns(ed, rect);
    if (!target) return;
    RecordIndex cursor_line = ed.cur().cursor_record();
    const TextColumn cursor_column = ed.cur().text_column();

    // the block goes to scratch lines before End, at its own columns
    const RecordIndex scratch = ed.cur().end;
    insert_blank_lines(ed, scratch, rect.lines);
    const BlockImage block = take_block_image(ed, rect);
    for (std::size_t i = 0; i < rect.lines; ++i)
        erase_columns(ed.lines[rect.line(i)], rect.left, rect.right());
    overlay_block_image(ed, block, scratch, rect.left);

    LinesReformatted done;
    try {
        MarginOverride margins(ed.margins);
        margins.use_block_columns(target->left, target->right, ed.geometry.text_capacity);
        ReformatSettings settings;
        settings.margins = ed.margins;
        settings.two_spaces = ed.toggles.two_spaces;
        settings.mode = mode;
        EditorFormatHost host(ed);
        Reformatter reformatter;
        done =
            reformat_lines(ed.lines, scratch, scratch + static_cast<std::ptrdiff_t>(rect.lines) - 1,
                           settings, host, reformatter);
        if (done.status != ReformatStatus::ok) refill_refused(done.status);
        if (done.line_count > rect.lines) ensure_room_for_lines(ed, done.line_count - rect.lines);
    } catch (const AbortToLoop&) {
        // the block back in its place, the scratch lines gone
        overlay_block_image(ed, block, rect.first, rect.left);
        remove_lines(ed, scratch, static_cast<std::size_t>(ed.cur().end - scratch), cursor_line);
        cursor_to(ed, cursor_line, cursor_column);
        throw;
    }

    // more lines than the block had open below it; fewer leave its last lines blank
    const std::size_t added = done.line_count > rect.lines ? done.line_count - rect.lines : 0;
    insert_blank_lines(ed, rect.last() + 1, added);
    if (cursor_line > rect.last()) cursor_line += static_cast<std::ptrdiff_t>(added);
    const RecordIndex refilled = scratch + static_cast<std::ptrdiff_t>(added);
    const BlockRect column{refilled, done.line_count, target->left,
                           target->right - target->left + 1};
    const bool markers_kept =
        overlay_block_image(ed, take_block_image(ed, column), rect.first, target->left);
    remove_lines(ed, refilled, done.line_count, cursor_line);
    ed.mark.clear();
    cursor_to(ed, cursor_line, cursor_column);
    redraw_window(ed);
    show_indicator(ed, Indicator::mark);
    if (!markers_kept || done.markers_lost) {
        ed.sys.console.beep();
        wait_after_message(ed, print_markers_lost);
        show_function_key_line(ed);
    }
}

}  // namespace kalmir
