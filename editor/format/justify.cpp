#include "editor/format/justify.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace kalmir {
namespace {

// The characters whose following gap is widened first, in this order; the at sign ends the
// list and, as the line's last character, is left out of the area like them.
constexpr std::string_view priority_list = ".?!:,;)]}\"'/\\";
constexpr std::uint8_t list_end = '@';
constexpr std::uint8_t space = ' ';

bool in_priority_list(std::uint8_t c) {
    return c == list_end || priority_list.find(static_cast<char>(c)) != std::string_view::npos;
}

using ColumnCounts = std::array<int, Geometry::max_text_capacity + 2>;

// Spaces for the punctuation pass: one after every listed character followed by a gap, the
// list in its order, each character everywhere before the next. Returns the count.
int punctuation_pass(ConstRecordView line, TextColumn left, int wanted, ColumnCounts& extra) {
    const TextColumn len = line.text_end();
    const TextColumn area_end = in_priority_list(line.at(len)) ? len - 1 : len;
    int inserted = 0;
    for (char p : priority_list) {
        for (TextColumn c = std::max(left, TextColumn{1}); c < area_end; ++c) {
            if (line.at(c) != static_cast<std::uint8_t>(p) || line.at(c + 1) != space) continue;
            ++extra[column_index(c + 1)];
            if (++inserted == wanted) return inserted;
        }
    }
    return inserted;
}

// Spaces for the gap pass: before word starts right of L, alternately the first word from
// the left, the last from the right, the second from the left, ... a new sweep from the left
// when the two sides meet.
void gap_pass(ConstRecordView line, TextColumn left, int wanted, ColumnCounts& extra) {
    const TextColumn len = line.text_end();
    std::vector<TextColumn> starts;
    for (TextColumn c = std::max(left, TextColumn{1}) + 1; c <= len; ++c)
        if (line.at(c) != space && line.at(c - 1) == space) starts.push_back(c);
    if (starts.empty()) return;
    const int words = static_cast<int>(starts.size());
    auto give = [&](int word) {
        ++extra[column_index(starts[static_cast<std::size_t>(word)])];
        return --wanted == 0;
    };
    while (wanted > 0) {
        int from_left = 0;
        if (give(from_left)) return;
        for (int from_right = words - 1; from_right > from_left; --from_right) {
            if (give(from_right)) return;
            if (from_left + 1 >= from_right) break;
            if (give(++from_left)) return;
        }
    }
}

// Rewrites the line with extra[c] spaces inserted before original column c; markers at or
// after an insertion move right with their characters.
void insert_spaces(RecordView line, const ColumnCounts& extra) {
    const TextColumn len = line.text_end();
    std::array<std::uint8_t, Geometry::max_text_capacity + 2> old{};
    for (TextColumn c{1}; c <= len; ++c)
        old[column_index(c)] = line.at(c);
    ColumnCounts shift{};
    int total = 0;
    TextColumn to{0};
    const TextColumn last = line.geometry().last_column();
    const int capacity = last.value;
    for (TextColumn c{1}; c <= len + 1 && column_index(c) < shift.size(); ++c) {
        total += extra[column_index(c)];
        shift[column_index(c)] = total;
        if (c > len) break;
        while (to < c + (total - 1) && to < last)
            line.at(++to) = space;
        if (to < last) line.at(++to) = old[column_index(c)];
    }
    for (int k = 0; k < line.marker_count(); ++k) {
        auto m = line.marker(k);
        const int moved = m.column + shift[std::min(std::size_t{m.column}, column_index(len + 1))];
        m.column = static_cast<std::uint8_t>(std::min(moved, capacity + 1));
        line.set_marker(k, m);
    }
    recompute_text_length(line);
}

}  // namespace

void justify_line(RecordView line, const MarginSettings& margins) {
    if (line.is_special()) return;
    const TextColumn len = line.text_end();
    const int wanted = margins.right - len;
    if (len.value == 0 || wanted <= 0) return;
    ColumnCounts extra{};
    const int punctuation = punctuation_pass(line, margins.left, wanted, extra);
    if (punctuation < wanted) gap_pass(line, margins.left, wanted - punctuation, extra);
    insert_spaces(line, extra);
}

void centre_line(RecordView line, const MarginSettings& margins) {
    if (line.is_special()) return;
    const TextColumn last = line.text_end();
    if (last.value == 0 || last >= margins.right) return;
    TextColumn first{1};
    while (line.at(first) == space)
        ++first;
    const int pad = ((margins.right - margins.left + 1) - (last - first + 1)) / 2;
    if (pad <= 0) return;
    const int capacity = line.geometry().text_capacity;
    for (TextColumn c = std::min(last + pad, line.geometry().last_column()); c.value > pad; --c)
        line.at(c) = line.at(c - pad);
    for (TextColumn c{1}; c.value <= pad; ++c)
        line.at(c) = space;
    for (int k = 0; k < line.marker_count(); ++k) {
        auto m = line.marker(k);
        m.column = static_cast<std::uint8_t>(std::min(m.column + pad, capacity + 1));
        line.set_marker(k, m);
    }
    recompute_text_length(line);
}

}  // namespace kalmir
