#include "editor/format/word_wrap.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace kalmir {
namespace {

constexpr std::uint8_t space = ' ';

struct Cursor {
    RecordIndex line;
    TextColumn column;
};

// The columns of the first and the last non-blank character (0, 0 for a blank line).
std::pair<TextColumn, TextColumn> text_bounds(ConstRecordView r) {
    const TextColumn last = r.text_end();
    if (last.value == 0) return {TextColumn{0}, TextColumn{0}};
    TextColumn first{1};
    while (r.at(first) == space)
        ++first;
    return {first, last};
}

// The columns before the text of a new line (N).
int new_line_indent(ConstRecordView line, const MarginSettings& m, bool indent_as_line) {
    if (indent_as_line && !line.is_special() && line.text_length() > 0) {
        const TextColumn first = text_bounds(line).first;
        if (first >= m.left) return first.value - 1;
    }
    return m.left.value - 1;
}

// The start of the word after the last gap at or left of R, provided that word starts at
// column indent + 2 or further right (and, in overtype, the gap lies left of the cursor).
std::optional<TextColumn> find_break(ConstRecordView line, TextColumn right, int indent,
                                     TypingMode mode, TextColumn cursor) {
    const TextColumn len = line.text_end();
    const TextColumn first{1};
    TextColumn s = std::min(right, len);
    while (s >= first) {
        if (line.at(s) != space) {
            --s;
            continue;
        }
        TextColumn word = s + 1;
        while (word <= len && line.at(word) == space)
            ++word;
        if (word.value < indent + 2) return std::nullopt;
        if (word <= len && (mode == TypingMode::insert || s < cursor)) return word;
        while (s >= first && line.at(s) == space)  // the rest of this gap
            --s;
    }
    return std::nullopt;
}

// Moves the columns of `r` right by `shift` (the vacated columns blank), its markers with them.
void shift_text_right(RecordView r, int shift) {
    if (shift <= 0) return;
    const int capacity = r.geometry().text_capacity;
    for (TextColumn c = r.geometry().last_column(); c.value > shift; --c)
        r.at(c) = r.at(c - shift);
    for (TextColumn c{1}; c.value <= std::min(shift, capacity); ++c)
        r.at(c) = space;
    for (int k = 0; k < r.marker_count(); ++k) {
        auto m = r.marker(k);
        m.column = static_cast<std::uint8_t>(std::min(m.column + shift, capacity + 1));
        r.set_marker(k, m);
    }
    recompute_text_length(r);
}

// Where the text moved: columns from `from` on of `source` went to `target`, each column c
// to c + `delta`; the target's own text moved right by `target_shift` from `target_first`.
struct Move {
    RecordIndex source;
    TextColumn from;
    RecordIndex target;
    int delta;
    int target_shift;
    TextColumn target_first;
    TextColumn last_moved;  // the column of the moved text's last character in the target
};

// Takes the source's markers from `from` on over to the target, merged with the target's
// markers in column order; the rightmost that find no slot are dropped. True when any was.
bool move_markers(RecordView source, RecordView target, const Move& mv) {
    const Geometry& g = source.geometry();
    std::vector<PrinterMarker> merged;
    int kept = 0;
    const int source_count = source.marker_count();
    for (int k = 0; k < source_count; ++k) {
        auto m = source.marker(k);
        if (m.text_column() >= mv.from) {
            const int column = std::min(m.column + mv.delta, g.text_capacity + 1);
            merged.push_back({static_cast<std::uint8_t>(column), m.code});
        } else {
            source.set_marker(kept++, m);
        }
    }
    for (int k = kept; k < source_count; ++k)
        source.set_marker(k, PrinterMarker{});
    source.set_marker_count(kept);
    if (merged.empty()) return false;
    for (int k = 0; k < target.marker_count(); ++k)
        merged.push_back(target.marker(k));
    std::stable_sort(merged.begin(), merged.end(),
                     [](PrinterMarker a, PrinterMarker b) { return a.column < b.column; });
    const int count = static_cast<int>(merged.size());
    const int fit = std::min(count, g.markers_per_line);
    for (int k = 0; k < fit; ++k)
        target.set_marker(k, merged[static_cast<std::size_t>(k)]);
    target.set_marker_count(fit);
    return fit < count;
}

// The marked area's ends that lay in the moved text (as the area stood before the wrap)
// follow it; a line area whose end moved becomes a string area. Ends on the target's own
// text move with that text. Other ends keep what the line insertion made of them.
void follow_move(MarkedArea& mark, const MarkedArea& before, const Move& mv) {
    if (!before.active() || !mark.active()) return;
    bool moved = false;
    auto follow = [&](TextPosition& p, const TextPosition& old, bool is_end) {
        if (old.record == mv.source && old.column >= mv.from) {
            const TextColumn column = before.type == MarkType::lines && is_end
                                          ? mv.last_moved
                                          : std::min(old.column + mv.delta, end_of_line_column);
            p = {mv.target, column};
            moved = true;
        } else if (p.record == mv.target && mv.target_shift > 0 && p.column >= mv.target_first &&
                   p.column != end_of_line_column) {
            p.column = std::min(p.column + mv.target_shift, end_of_line_column);
        }
    };
    follow(mark.start, before.start, false);
    follow(mark.end, before.end, true);
    if (moved && mark.type == MarkType::lines) mark.type = MarkType::string;
    if (mark.type == MarkType::block && mark.end.column < mark.start.column)
        std::swap(mark.start.column, mark.end.column);
}

struct StepResult {
    WrapStatus status;
    Cursor cursor;
    bool markers_lost = false;
};

// One wrap of the cursor line.
StepResult wrap_once(LineArea& lines, const WrapRequest& req, Cursor cur, const MarginSettings& m,
                     FormatHost& host, MarkedArea* mark) {
    const int indent = new_line_indent(lines[cur.line], m, req.indent_as_line);
    auto word = find_break(lines[cur.line], m.right, indent, req.mode, cur.column);
    if (!word) {
        if (cur.column <= m.right) return {WrapStatus::line_full, cur};
        RecordIndex opened = host.insert_line_below(cur.line);
        return {WrapStatus::line_opened, {opened, TextColumn{indent + 1}}};
    }
    host.save_line(cur.line);
    const TextColumn from = *word;
    const TextColumn len = lines[cur.line].text_end();
    const int size = len - from + 1;  // M

    // Join the next line when the moved part and its text fit between the margins.
    RecordIndex target = cur.line + 1;
    int target_shift = 0;
    TextColumn target_first{0};
    bool join = false;
    if (req.mode == TypingMode::insert && cur.column < from && target < lines.end()) {
        auto next = lines[target];
        if (!next.is_special() && next.text_length() > 0) {
            auto [first, last] = text_bounds(next);
            if (indent + size + 1 + (last - first + 1) <= m.right.value) {
                join = true;
                target_first = first;
                target_shift = std::max(0, indent + size + 2 - first.value);
            }
        }
    }
    const MarkedArea mark_before = mark ? *mark : MarkedArea{};
    if (join)
        shift_text_right(lines[target], target_shift);
    else
        target = host.insert_line_below(cur.line);

    auto source = lines[cur.line];
    auto dest = lines[target];
    const int delta = indent + 1 - from.value;
    for (TextColumn c = from; c <= len; ++c) {
        dest.at(c + delta) = source.at(c);
        source.at(c) = space;
    }
    recompute_text_length(source);
    recompute_text_length(dest);

    const Move mv{
        cur.line, from, target, delta, target_shift, target_first, TextColumn{indent + size}};
    StepResult result{WrapStatus::wrapped, cur};
    result.markers_lost = move_markers(source, dest, mv);
    if (mark) follow_move(*mark, mark_before, mv);
    if (cur.column >= from) result.cursor = {target, cur.column + delta};
    return result;
}

}  // namespace

WrapOutcome wrap_for_typing(LineArea& lines, const WrapRequest& request,
                            const MarginSettings& margins, FormatHost& host, MarkedArea* mark) {
    const int capacity = lines.geometry().text_capacity;
    const MarginSettings m = usable_margins(margins, capacity);
    Cursor cur{request.line, request.column};
    WrapOutcome out{WrapStatus::not_needed, cur.line, cur.column, false};
    if (lines[cur.line].is_special()) return out;

    if (request.mode == TypingMode::insert && cur.column <= m.right) {
        // Wrap until the cursor's line has room; each wrap leaves less text on the line the
        // cursor follows, so this ends.
        for (int guard = 0; guard <= capacity && lines[cur.line].text_end() >= m.right; ++guard) {
            auto step = wrap_once(lines, request, cur, m, host, mark);
            out.markers_lost = out.markers_lost || step.markers_lost;
            cur = step.cursor;
            out.status = step.status;
            if (step.status == WrapStatus::line_full) break;
        }
    } else if (cur.column > m.right) {
        auto line = lines[cur.line];
        const bool beyond_text = cur.column > line.text_end();
        const TextColumn left_of_cursor = cur.column - 1;
        const std::uint8_t before =
            left_of_cursor <= lines.geometry().last_column() ? line.at(left_of_cursor) : space;
        if ((beyond_text && request.typed == space) || before == space) {
            const int indent = new_line_indent(line, m, request.indent_as_line);
            cur = {host.insert_line_below(cur.line), TextColumn{indent + 1}};
            out.status = WrapStatus::line_opened;
        } else {
            auto step = wrap_once(lines, request, cur, m, host, mark);
            out.markers_lost = step.markers_lost;
            cur = step.cursor;
            out.status = step.status;
        }
    }
    out.line = cur.line;
    out.column = cur.column;
    return out;
}

}  // namespace kalmir
