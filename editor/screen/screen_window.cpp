// The text window, rows 1..21: drawing a LineRecord on a row (the marked part reversed, the
// printer markers in their colours), redrawing and scrolling the window, and keeping the
// cursor inside it and between the margins.
#include <algorithm>
#include <string>

#include "editor/screen/screen.h"
#include "editor/screen/screen_output.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

constexpr TextColumn first_column{1};
constexpr TextColumn whole_line{0x7FFFFFFF};

// Text columns lo..hi of a record that lie inside the marked area (lo > hi: none).
struct ColumnRange {
    TextColumn lo{1};
    TextColumn hi{0};
    bool contains(TextColumn c) const { return c >= lo && c <= hi; }
};

ColumnRange marked_columns(const MarkedArea& mark, RecordIndex rec) {
    if (!mark.active() || rec < mark.start.record || rec > mark.end.record) return {};
    switch (mark.type) {
        case MarkType::none:
            return {};
        case MarkType::lines:
            return {first_column, whole_line};
        case MarkType::string:
            return {rec == mark.start.record ? mark.start.column : first_column,
                    rec == mark.end.record ? mark.end.column : whole_line};
        case MarkType::block:
        case MarkType::box:
        case MarkType::erase:
        case MarkType::fill:
            return {std::min(mark.start.column, mark.end.column),
                    std::max(mark.start.column, mark.end.column)};
    }
    return {};
}

void draw_blank_row(Editor& ed, int row) {
    put_chars(ed, row, 1, ' ', window_columns, ed.screen.text_attr);
}

void draw_banner(Editor& ed) {
    std::string text(startup_banner());
    text.resize(window_columns, ' ');
    put_text(ed, screen_row::first_text, 1, text,
             derive_attribute(ed.screen.text_attr, AttrCode::bright));
}

}  // namespace

void draw_row(Editor& ed, int row) {
    if (!ed.screen.active || row < screen_row::first_text || row > screen_row::last_text) return;
    if (row == screen_row::first_text && ed.screen.banner_showing) {
        draw_banner(ed);
        return;
    }
    if (ed.files.empty()) {
        draw_blank_row(ed, row);
        return;
    }
    const FileState& f = ed.cur();
    const RecordIndex rec = f.window_top + (row - 1);
    if (rec > f.end || rec >= ed.lines.end()) {
        draw_blank_row(ed, row);
        return;
    }
    const ConstRecordView r = ed.lines[rec];
    const bool special = r.is_special();
    // Special lines are always drawn from their first column.
    const TextColumn first = text_column_at(ScreenColumn{1}, special ? 0 : f.hscroll);

    std::string text(window_columns, ' ');
    for (int i = 0; i < window_columns; ++i) {
        const TextColumn c = first + i;
        if (c >= first_column && c <= ed.geometry.last_column())
            text[static_cast<std::size_t>(i)] = static_cast<char>(r.at(c));
    }

    // Up to three runs: before the mark, the mark (reversed), after it.
    const std::uint8_t plain = ed.screen.text_attr;
    const std::uint8_t reversed = derive_attribute(plain, AttrCode::reversed);
    const ColumnRange marked = marked_columns(ed.mark, rec);
    const int lo = std::clamp(marked.lo - first, 0, window_columns);  // offsets in the row
    const int hi =
        marked.lo > marked.hi ? lo : std::clamp(marked.hi - first + 1, 0, window_columns);
    const std::string_view all(text);
    if (lo > 0) put_text(ed, row, 1, all.substr(0, static_cast<std::size_t>(lo)), plain);
    if (hi > lo)
        put_text(ed, row, 1 + lo,
                 all.substr(static_cast<std::size_t>(lo), static_cast<std::size_t>(hi - lo)),
                 reversed);
    if (hi < window_columns)
        put_text(ed, row, 1 + hi, all.substr(static_cast<std::size_t>(hi)), plain);

    // Each visible printer marker colours the character it precedes; inside the mark it
    // blinks. Later slots are drawn last, so the highest slot decides the colour.
    if (special) return;
    for (int slot = 0; slot < r.marker_count() && slot < ed.geometry.markers_per_line; ++slot) {
        const PrinterMarker m = r.marker(slot);
        if (m.code < 1 || m.code > 12) continue;
        const int offset = m.text_column() - first;
        if (offset < 0 || offset >= window_columns) continue;
        std::uint8_t attr = ed.screen.code_attributes[m.code - 1u];
        if (marked.contains(m.text_column())) attr |= 0x80;
        put_text(ed, row, 1 + offset, all.substr(static_cast<std::size_t>(offset), 1), attr);
    }
}

void redraw_window(Editor& ed, int from_row) {
    if (!ed.screen.active) return;
    const bool was_hidden = ed.screen.cursor_hidden;
    hide_cursor(ed);
    for (int row = std::max(from_row, screen_row::first_text); row <= screen_row::last_text; ++row)
        draw_row(ed, row);
    if (!was_hidden) show_cursor(ed);
}

void scroll_window(Editor& ed, int direction) {
    if (!ed.screen.active || direction == 0) return;
    if (!scroll_text_window(ed, direction, ed.screen.text_attr)) {
        redraw_window(ed);
        return;
    }
    if (direction > 0) {
        draw_row(ed, screen_row::last_text);
        if (ed.screen.banner_showing) draw_row(ed, screen_row::first_text);
    } else {
        draw_row(ed, screen_row::first_text);
    }
}

void fix_cursor(Editor& ed) {
    if (ed.files.empty()) return;
    FileState& f = ed.cur();
    if (f.cursor_row == screen_row::command) return;  // the command line has its own cursor
    const int capacity = ed.geometry.text_capacity;

    // The cursor stays between the margins: just past R only where Right or typing took it
    // while word wrap is on, and only until it moves.
    if (f.past_right_line != f.cursor_record()) f.past_right_line.reset();
    const TextColumn rightmost = f.past_right_line ? last_cursor_column(ed) : ed.margins.right;
    const TextColumn column = std::clamp(std::clamp(f.text_column(), ed.margins.left, rightmost),
                                         first_column, ed.geometry.last_column());
    // Horizontal: the scroll moves in steps of the displacement until the cursor's text
    // column is visible, never showing columns past the end of the text field.
    const int step = std::clamp<int>(ed.defaults.h_displacement(), 1, 70);
    int scroll = std::max(f.hscroll, 0);
    while (column.value <= scroll)
        scroll = scroll % step ? scroll - scroll % step : scroll - step;
    scroll = std::max(scroll, 0);
    while (column.value > scroll + window_columns)
        scroll += step;
    scroll = std::min(scroll, std::max(capacity - window_columns, 0));
    if (scroll != f.hscroll) {
        f.hscroll = scroll;
        ed.screen.full_redraw = true;
    }
    f.set_text_column(column);

    // Vertical: the window stays within the file, the cursor on a text line.
    const RecordIndex last_line = f.end - 1;
    if (f.window_top < f.first || f.window_top > last_line) {
        f.window_top = std::clamp(f.window_top, f.first, last_line);
        ed.screen.full_redraw = true;
    }
    f.cursor_row = std::clamp(f.cursor_row, screen_row::first_text, screen_row::last_text);
    if (f.window_top == f.first && f.cursor_row < 2) f.cursor_row = 2;
    if (f.cursor_record() > last_line)
        f.cursor_row = static_cast<int>(last_line - f.window_top) + 1;
}

}  // namespace kalmir
