// The sort, align, add-numbers and case commands: their checks, the entry field laid over the
// block's columns, their messages, and what they leave behind (the marking removed, the
// window redrawn).
#include "editor/blocks/block_content_commands.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "editor/blocks/align.h"
#include "editor/blocks/block_messages.h"
#include "editor/blocks/block_steps.h"
#include "editor/blocks/case_change.h"
#include "editor/blocks/marking_checks.h"
#include "editor/blocks/number_sum.h"
#include "editor/blocks/sort_lines.h"
#include "editor/keys/field_editor.h"
#include "editor/screen/screen.h"
#include "editor/state/abort.h"
#include "editor/state/editor.h"
#include "editor/state/line_ops.h"

namespace kalmir {
namespace {

// The one-line entry field on the cursor row over the block's columns, so that each character
// typed stands above a column of the block; the view first scrolls to the block's left edge
// when it is out of sight. The entry without its trailing blanks, or nothing on Esc.
std::optional<std::string> entry_over_block(Editor& ed, const BlockRect& rect,
                                            std::string_view prompt) {
    FileState& f = ed.cur();
    const int left = column_number(rect.left);
    if (left <= f.hscroll || left > f.hscroll + window_columns) {
        f.hscroll = left - 1;
        redraw_window(ed);
    }
    show_message(ed, prompt);
    FieldLayout layout;
    layout.row = f.cursor_row;
    layout.col = left - f.hscroll;
    layout.width = std::min(rect.width, ed.geometry.text_capacity - left + 1);
    layout.visible = std::min(layout.width, window_columns + 1 - layout.col);
    std::string entry;
    const FieldOutcome out = edit_field(ed, layout, entry);
    draw_row(ed, f.cursor_row);
    show_function_key_line(ed);
    if (out.result == FieldResult::escape) return std::nullopt;
    return entry;
}

// ---- sort ----------------------------------------------------------------------------

// The keys the user marks, one entry field each; nothing when Esc ended the list.
std::optional<std::vector<SortKey>> ask_sort_keys(Editor& ed, const BlockRect& rect) {
    std::vector<SortKey> keys;
    while (keys.size() < max_sort_keys) {
        const int n = static_cast<int>(keys.size()) + 1;
        const auto entry = entry_over_block(ed, rect, block_message::sort_key_prompt(n));
        if (!entry) return std::nullopt;
        const ParsedKey parsed = parse_sort_key(*entry, rect.left);
        if (parsed.entry == KeyEntry::stop) break;
        if (parsed.entry == KeyEntry::not_a_key_letter) {
            ed.sys.console.beep();
            continue;
        }
        keys.push_back(parsed.key);
    }
    return keys;
}

void sort_command(Editor& ed, SortMove move) {
    const BlockRect rect = require_block_shape(ed);
    const auto keys = ask_sort_keys(ed, rect);
    if (!keys) return;
    show_message(ed, block_message::sorting);
    present_screen(ed);
    if (sort_block(ed.lines, rect, *keys, move) == SortResult::no_memory)
        abort_to_loop(block_message::sort_no_memory);
    show_function_key_line(ed);
    block_work_done(ed);
}

// ---- align ---------------------------------------------------------------------------

void align_command(Editor& ed) {
    const BlockRect rect = require_block_shape(ed);
    const auto entry = entry_over_block(ed, rect, block_message::align_prompt);
    if (!entry) return;
    const auto target = parse_align_entry(*entry, rect.left);
    if (!target) return;
    save_first_lines(ed, rect.first, rect.last());
    align_block(ed.lines, rect, *target);
    block_work_done(ed);
}

// ---- add numbers ---------------------------------------------------------------------

void add_numbers_command(Editor& ed) {
    const BlockRect rect = require_block_shape(ed);
    const SumCharacters chars{ed.defaults.decimal_char(), ed.defaults.thousands_char(),
                              ed.defaults.money_char()};
    const SumResult sum = add_numbers(ed.lines, rect, chars);
    if (sum.status == SumStatus::too_many_characters) {
        ed.sys.console.beep();
        throw AbortToLoop{std::string(block_message::too_many_characters), true};
    }
    const RecordIndex line = insert_line_below(ed, rect.last());
    write_sum(ed.lines[line], sum);
    block_work_done(ed);
    if (sum.improper_character) show_message(ed, block_message::improper_character);
}

// ---- case ----------------------------------------------------------------------------

AreaShape shape_of(MarkType type) {
    switch (type) {
        case MarkType::lines:
            return AreaShape::lines;
        case MarkType::string:
            return AreaShape::string;
        default:
            return AreaShape::block;
    }
}

void case_command(Editor& ed, CaseChange change) {
    editable_line(ed, ed.cur().cursor_record());
    require_marked(ed);
    require_own_file(ed);
    const MarkedArea& mark = ed.mark;
    save_first_lines(ed, mark.start.record, mark.end.record);
    change_case(ed.lines, {shape_of(mark.type), mark.start, mark.end}, change);
    block_work_done(ed);
}

}  // namespace

void register_block_content_commands(CommandTable& table) {
    table.add("sort_lines", [](Editor& ed) { sort_command(ed, SortMove::whole_lines); });
    table.add("sort_column", [](Editor& ed) { sort_command(ed, SortMove::block_columns); });
    table.add("align_on_character", align_command);
    table.add("add_numbers", add_numbers_command);
    table.add("upper_case", [](Editor& ed) { case_command(ed, CaseChange::upper); });
    table.add("lower_case", [](Editor& ed) { case_command(ed, CaseChange::lower); });
}

}  // namespace kalmir
