// The marking keys: which end a new mark moves, the questions before the kind of an area
// changes, the column order of rectangles, and the drawing marks that act as soon as their
// second corner is set.
#include "editor/blocks/marking.h"

#include <algorithm>
#include <utility>

#include "editor/keys/questions.h"
#include "editor/screen/screen.h"
#include "editor/state/abort.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

bool is_drawing_mark(MarkType t) {
    return t == MarkType::box || t == MarkType::erase || t == MarkType::fill;
}

// A rectangle's corners: start the upper left, end the lower right, both on the text field.
void order_columns(MarkedArea& mark, TextColumn last) {
    if (mark.runs_with_text()) return;
    mark.start.column = std::clamp(mark.start.column, TextColumn{1}, last);
    mark.end.column = std::clamp(mark.end.column, TextColumn{1}, last);
    if (mark.end.column < mark.start.column) std::swap(mark.start.column, mark.end.column);
}

void show_marking(Editor& ed) {
    redraw_window(ed);
    show_indicator(ed, Indicator::mark);
}

}  // namespace

bool cursor_on_text(const Editor& ed) {
    if (ed.files.empty()) return false;
    const int row = ed.cur().cursor_row;
    return row >= screen_row::first_text && row <= screen_row::last_text;
}

Command on_text(void (*command)(Editor&)) {
    return [command](Editor& ed) {
        if (cursor_on_text(ed)) command(ed);
    };
}

void mark_at_cursor(Editor& ed, MarkType type) {
    MarkedArea& mark = ed.mark;
    const MarkedArea before = mark;
    const FileState& f = ed.cur();
    if (mark.active() && !mark.in_file(f.first, f.end)) abort_to_loop(old_block_still_operative);
    mark.complete = false;  // a complete area reopens: the new mark moves one of its ends

    MarkType new_type = type;
    if (type == MarkType::lines && mark.active() && mark.type != MarkType::lines) {
        const bool yes = ask_yes_no(ed, different_blocking_type);
        show_function_key_line(ed);
        if (!yes) {
            mark = before;
            return;
        }
        new_type = mark.type;  // the area keeps its kind; the cursor line is the new end
    }
    if (is_drawing_mark(type) && mark.active() && !is_drawing_mark(mark.type)) {
        ed.sys.console.beep();
        const bool yes = ask_yes_no(ed, immediate_data_overlay);
        show_function_key_line(ed);
        if (!yes) {
            mark = before;
            return;
        }
    }
    if (type == MarkType::fill && !mark.active()) show_message(ed, beginning_block_fill);

    // Alt L marks the whole cursor line: its first place, or its last place as an end.
    const RecordIndex line = f.cursor_record();
    const bool whole_line = type == MarkType::lines;
    const TextPosition first_place{line, whole_line ? TextColumn{1} : f.text_column()};
    const TextPosition last_place{line, whole_line ? end_of_line_column : f.text_column()};
    if (!mark.active()) {
        mark.start = first_place;
        mark.end = last_place;
    } else if (first_place < mark.start) {
        mark.start = first_place;
        mark.complete = true;
    } else if (first_place > mark.start) {
        mark.end = last_place;
        mark.complete = true;
    }
    mark.type = new_type;
    order_columns(mark, ed.geometry.last_column());
    show_marking(ed);
    if (mark.complete && is_drawing_mark(mark.type)) run_hook(ed, &Hooks::graphics_area_complete);
}

void unmark(Editor& ed) {
    ed.mark.clear();
    show_marking(ed);
}

void register_marking_commands(CommandTable& table) {
    table.add("mark_lines", on_text([](Editor& ed) { mark_at_cursor(ed, MarkType::lines); }));
    table.add("mark_string", on_text([](Editor& ed) { mark_at_cursor(ed, MarkType::string); }));
    table.add("mark_block", on_text([](Editor& ed) { mark_at_cursor(ed, MarkType::block); }));
    table.add("mark_box_corner", on_text([](Editor& ed) { mark_at_cursor(ed, MarkType::box); }));
    table.add("erase_box_mark", on_text([](Editor& ed) { mark_at_cursor(ed, MarkType::erase); }));
    table.add("fill_box_mark", on_text([](Editor& ed) { mark_at_cursor(ed, MarkType::fill); }));
    table.add("unmark", unmark);
}

}  // namespace kalmir
