/*
 * Edits a line's marker slots in three steps: markers_of copies them into a vector, the vector is
 * changed, and set_markers writes it back, clearing any slot past the new count and storing the
 * count. Each entry point that writes leaves special lines alone, because their slots hold other
 * data. place_marker keeps the slots in column order, and the searches and descriptions rely on
 * that.
 */
#include "editor/format/printer_markers.h"

#include <algorithm>

#include "editor/screen/screen.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

constexpr std::size_t message_width = 77;
constexpr std::string_view separator = " / ";

std::uint8_t column_byte(TextColumn c) {
    // Clamping into 0..255 makes a shifted column saturate instead of wrapping; for example, 256
    // becomes 255.
    return static_cast<std::uint8_t>(std::clamp(c.value, 0, 255));
}

void set_markers(RecordView line, const std::vector<PrinterMarker>& markers) {
    // The old count is capped at markers_per_line, so clearing never reaches past the slots.
    const int old_count = std::min(line.marker_count(), line.geometry().markers_per_line);
    const int count = static_cast<int>(markers.size());
    for (int k = 0; k < count; ++k)
        line.set_marker(k, markers[static_cast<std::size_t>(k)]);
    // Slots freed by a removal are zeroed, so no stale marker is left beyond the count.
    for (int k = count; k < old_count; ++k)
        line.set_marker(k, PrinterMarker{});
    line.set_marker_count(count);
}

template <class Keep>
void keep_markers(RecordView line, Keep keep) {
    if (line.is_special()) return;
    auto markers = markers_of(line);
    std::erase_if(markers, [&](const PrinterMarker& m) { return !keep(m); });
    set_markers(line, markers);
}

}  // namespace

std::vector<PrinterMarker> markers_of(ConstRecordView line) {
    std::vector<PrinterMarker> out;
    if (line.is_special()) return out;
    const int count = std::min(line.marker_count(), line.geometry().markers_per_line);
    for (int k = 0; k < count; ++k)
        out.push_back(line.marker(k));
    return out;
}

void shift_markers(RecordView line, TextColumn column, int direction, TextColumn right_margin) {
    if (line.is_special()) return;
    auto markers = markers_of(line);
    for (auto& m : markers) {
        const TextColumn c = m.text_column();
        // Example: a character inserted at column 5 with the right margin at 60 moves a marker at
        // 5 to 6. Markers at 3 and at 60 stay where they are.
        if (direction > 0 && c >= column && c < right_margin)
            m.column = column_byte(c + 1);
        else if (direction < 0 && c > column)
            m.column = column_byte(c - 1);
    }
    set_markers(line, markers);
}

std::vector<PrinterMarker> markers_at(ConstRecordView line, TextColumn column) {
    std::vector<PrinterMarker> out;
    for (const auto& m : markers_of(line))
        if (m.text_column() == column) out.push_back(m);
    return out;
}

bool place_marker(RecordView line, PrinterMarker marker) {
    if (line.is_special()) return false;
    auto markers = markers_of(line);
    if (static_cast<int>(markers.size()) >= line.geometry().markers_per_line) return false;
    // The new marker goes before the first marker with a greater column. Example: with slots at 4,
    // 7, 7 and 9, a new marker at 7 takes the fourth slot, and the marker at 9 moves up.
    const auto after = std::find_if(markers.begin(), markers.end(), [&](const PrinterMarker& m) {
        return m.column > marker.column;
    });
    markers.insert(after, marker);
    set_markers(line, markers);
    return true;
}

bool remove_marker_at(RecordView line, TextColumn column) {
    auto markers = markers_of(line);
    // Searching from the back finds the highest slot at the column, which is the marker placed
    // there last. std::next(last).base() turns it into the matching forward iterator for erase.
    const auto last = std::find_if(markers.rbegin(), markers.rend(), [&](const PrinterMarker& m) {
        return m.text_column() == column;
    });
    if (last == markers.rend()) return false;
    markers.erase(std::next(last).base());
    set_markers(line, markers);
    return true;
}

void keep_markers_left_of(RecordView line, TextColumn column) {
    keep_markers(line, [&](const PrinterMarker& m) { return m.text_column() < column; });
}

void remove_all_markers(RecordView line) {
    if (line.is_special()) return;
    set_markers(line, {});
}

std::string marker_descriptions(const Editor& ed, ConstRecordView line, TextColumn column) {
    const auto markers = markers_at(line, column);
    std::string text;
    // Reverse slot order puts the marker placed last first.
    for (auto m = markers.rbegin(); m != markers.rend(); ++m) {
        // Codes outside 1..12 have no description and are skipped.
        if (m->code < 1 || m->code > marker_codes) continue;
        if (!text.empty()) text += separator;
        text += ed.defaults.prc_description(m->code);
    }
    if (text.size() > message_width) text.resize(message_width);
    return text;
}

void show_markers_at_cursor(Editor& ed) {
    const FileState& f = ed.cur();
    const std::string text = marker_descriptions(ed, ed.lines[f.cursor_record()], f.text_column());
    if (!text.empty()) show_message(ed, text);
}

}  // namespace kalmir
