/*
 * Runs the printer-code menu. printer_code_menu shows the markers at the cursor, draws the stored
 * box and reads keys until one maps to an entry through the defaults key table. It then redraws
 * the window and dispatches through run_entry. Entries 1 to marker_codes place a marker with that
 * code at the cursor column. The others search for, delete or clear markers through the
 * printer_markers helpers, and end the command with abort_to_loop when nothing is found or the
 * slots are full. Each change marks the current file modified and redraws the cursor row or the
 * window.
 */
#include "editor/format/prc_menu.h"

#include <optional>

#include "editor/format/printer_markers.h"
#include "editor/keys/keyboard.h"
#include "editor/keys/questions.h"
#include "editor/screen/screen.h"
#include "editor/state/abort.h"
#include "editor/state/editor.h"
#include "editor/state/line_ops.h"

namespace kalmir {
namespace {

// The entries of the menu in the order of its key table: Esc, F1, Shift F1, ... F6,
// Shift F6 (the twelve codes), F7, Shift F7, F8, F9, F10.
enum class PrcEntry : int {
    leave = 0,
    first_code = 1,
    // Each code entry's value is its marker code, so run_entry's default case passes the entry
    // number straight to place. find_next follows at 13.
    last_code = marker_codes,
    find_next,
    find_previous,
    delete_one,
    delete_line,
    delete_all,
};
// Eighteen entries: Esc, the twelve codes and five commands. No more than this many keys are read
// from the table.
constexpr int entry_count = static_cast<int>(PrcEntry::delete_all) + 1;

// The box as stored: its size, and its text row after row.
struct PrcBox {
    int width = menu_layout::prc_width;
    int height = menu_layout::prc_height;
};

PrcBox stored_box(const Editor& ed) {
    PrcBox box{ed.defaults.prc_menu_width(), ed.defaults.prc_menu_height()};
    // The stored size is used only when the box fits the window and its width times height
    // characters fit in the stored menu text. For example, a 20 by 15 box needs 300 bytes.
    // Otherwise the layout defaults apply.
    const bool fits = box.width >= 3 && box.width <= window_columns && box.height >= 1 &&
                      box.height <= text_rows &&
                      box.width * box.height <= static_cast<int>(dflt::prc_menu_text.size);
    return fits ? box : PrcBox{};
}

// The entry a key chooses, by its scan code in the menu's key table.
std::optional<PrcEntry> entry_of(const Editor& ed, KeyCode key) {
    // A special key never picks an entry, so the read loop in printer_code_menu keeps waiting.
    if (is_special_key(key)) return std::nullopt;
    // The table's leading word gives its entry count, capped at entry_count. The scan codes follow
    // from byte 2, one per entry, so the index of the first match is the entry.
    const int count = std::min<int>(ed.defaults.word(dflt::prc_menu_keys), entry_count);
    for (int i = 0; i < count; ++i) {
        if (ed.defaults.byte(dflt::prc_menu_keys, 2 + i) == platform::scan_of(key))
            return static_cast<PrcEntry>(i);
    }
    return std::nullopt;
}

RecordIndex cursor_line(const Editor& ed) {
    return ed.cur().cursor_record();
}

void changed_cursor_line(Editor& ed) {
    ed.cur().modified = true;
    draw_row(ed, ed.cur().cursor_row);
}

void place(Editor& ed, int code) {
    RecordView line = editable_line(ed, cursor_line(ed));
    const PrinterMarker marker{static_cast<std::uint8_t>(ed.cur().text_column().value),
                               static_cast<std::uint8_t>(code)};
    // place_marker returns false for a full line (or a special one); the command then ends with
    // the message.
    if (!place_marker(line, marker)) abort_to_loop(markers_full_message);
    changed_cursor_line(ed);
}

// The cursor goes to a marker found, and the markers there are shown.
void go_to_marker(Editor& ed, RecordIndex line, TextColumn column) {
    FileState& f = ed.cur();
    // The whole window is redrawn only when go_to_line returns true.
    if (f.go_to_line(line, text_rows / 2)) redraw_window(ed);
    f.set_text_column(column);
    const std::string text = marker_descriptions(ed, ed.lines[line], column);
    if (!text.empty()) show_message(ed, text);
}

std::vector<PrinterMarker> line_markers(const Editor& ed, RecordIndex line) {
    return markers_of(ed.lines[line]);
}

void find_next(Editor& ed) {
    const FileState& f = ed.cur();
    const RecordIndex here = cursor_line(ed);
    for (const auto& m : line_markers(ed, here)) {
        // place_marker keeps the slots in column order, so the first marker right of the cursor is
        // the nearest one, and on later lines the first slot is the leftmost.
        if (m.text_column() > f.text_column()) return go_to_marker(ed, here, m.text_column());
    }
    // The search stops before the End record, f.end.
    for (RecordIndex line = here + 1; line < f.end; ++line) {
        const auto markers = line_markers(ed, line);
        if (!markers.empty()) return go_to_marker(ed, line, markers.front().text_column());
    }
    abort_to_loop(no_marker_found_message);
}

void find_previous(Editor& ed) {
    const FileState& f = ed.cur();
    const RecordIndex here = cursor_line(ed);
    const auto on_line = line_markers(ed, here);
    // Walking the slots backwards gives the nearest marker left of the cursor first.
    for (auto m = on_line.rbegin(); m != on_line.rend(); ++m) {
        if (m->text_column() < f.text_column()) return go_to_marker(ed, here, m->text_column());
    }
    // This mirrors find_next: the search stops above the Start record, f.first, and takes the last
    // slot, the rightmost marker.
    for (RecordIndex line = here - 1; line > f.first; --line) {
        const auto markers = line_markers(ed, line);
        if (!markers.empty()) return go_to_marker(ed, line, markers.back().text_column());
    }
    abort_to_loop(no_marker_found_message);
}

void delete_one(Editor& ed) {
    RecordView line = ed.lines[cursor_line(ed)];
    // A special line and a column without a marker both end the command with the same message.
    if (line.is_special() || !remove_marker_at(line, ed.cur().text_column()))
        abort_to_loop(no_marker_here_message);
    changed_cursor_line(ed);
}

void delete_on_line(Editor& ed) {
    remove_all_markers(editable_line(ed, cursor_line(ed)));
    changed_cursor_line(ed);
}

void delete_all(Editor& ed) {
    const bool sure = ask_yes_no(ed, delete_all_markers_question);
    // The function-key line is restored whatever the answer.
    show_function_key_line(ed);
    if (!sure) return;
    FileState& f = ed.cur();
    // Every line between the Start and End records is cleared; remove_all_markers passes over
    // special lines.
    for (RecordIndex line = f.first + 1; line < f.end; ++line)
        remove_all_markers(ed.lines[line]);
    f.modified = true;
    redraw_window(ed);
}

void run_entry(Editor& ed, PrcEntry entry) {
    switch (entry) {
        case PrcEntry::leave:
            return;
        case PrcEntry::find_next:
            return find_next(ed);
        case PrcEntry::find_previous:
            return find_previous(ed);
        case PrcEntry::delete_one:
            return delete_one(ed);
        case PrcEntry::delete_line:
            return delete_on_line(ed);
        case PrcEntry::delete_all:
            return delete_all(ed);
        default:
            // Only the twelve code entries reach this case.
            return place(ed, static_cast<int>(entry));
    }
}

}  // namespace

void printer_code_menu(Editor& ed) {
    const FileState& f = ed.cur();
    // Nothing happens when the cursor is outside the text rows.
    if (f.cursor_row < screen_row::first_text || f.cursor_row > screen_row::last_text) return;
    show_markers_at_cursor(ed);
    const PrcBox box = stored_box(ed);
    draw_box_text(ed, menu_origin(ed, box.width), box.width, box.height,
                  ed.defaults.field(dflt::prc_menu_text), ed.screen.menu_attr);
    present_screen(ed);
    std::optional<PrcEntry> entry;
    // Keys that match no entry are ignored.
    while (!entry)
        entry = entry_of(ed, read_key(ed));
    // The markers' names stay when the menu is left; an entry's own message stands alone.
    redraw_window(ed);
    if (*entry == PrcEntry::leave) return;
    if (ed.screen.message_counter > 0) show_function_key_line(ed);
    run_entry(ed, *entry);
}

void register_printer_marker_commands(CommandTable& table) {
    // The menu is registered under the name printer_code_menu.
    table.add("printer_code_menu", printer_code_menu);
}

}  // namespace kalmir
