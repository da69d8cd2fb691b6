/*
 * Turns a ruler text into tab stops and margins in one left-to-right pass: RulerWalk makes every
 * mark a stop and runs a small state machine that accepts an optional indent, then L, then R as
 * the last mark. When that sequence is not completed, interpret_ruler falls back to margins 1 and
 * capacity, then rewrites the text as shown; read_ruler installs the result as the editor's live
 * margins and stops.
 */
#include "editor/state/tab_ruler.h"

#include <algorithm>

#include "editor/state/editor.h"

namespace kalmir {
namespace {

constexpr std::uint8_t blank = ' ';

std::uint8_t upper(std::uint8_t c) {
    // This is ASCII-only upper-casing, so l, r and i are taken like L, R and I.
    return c >= 'a' && c <= 'z' ? static_cast<std::uint8_t>(c - 'a' + 'A') : c;
}

std::uint8_t& place(std::span<std::uint8_t> ruler, TextColumn c) {
    // Columns count from 1, so column 1 is byte 0.
    return ruler[static_cast<std::size_t>(c.value - 1)];
}

// The walk over the marks: which of them are margins, which the indent, which break the
// rules.
class RulerWalk {
  public:
    RulerWalk(std::span<std::uint8_t> ruler, int columns) : ruler_(ruler), columns_(columns) {}

    void run(RulerReading& r) {
        for (TextColumn c{1}; c.value <= columns_; ++c) {
            const std::uint8_t ch = place(ruler_, c);
            // A NUL ends the text, and the columns from there on are blanked afterwards.
            if (ch == 0) {
                text_end_ = c - 1;
                break;
            }
            if (ch == blank) continue;
            // Once 30 stops are held, further marks are erased and counted as too many rather than
            // as a problem.
            if (r.stops.size() == max_tab_stops) {
                place(ruler_, c) = blank;
                r.too_many = true;
                continue;
            }
            ++marks_;
            take_mark(r, upper(ch), c);
            place(ruler_, c) = 'T';
            r.stops.push_back(c);
        }
    }
    TextColumn text_end() const { return text_end_; }

  private:
    void take_mark(RulerReading& r, std::uint8_t mark, TextColumn c) {
        MarginSettings& m = r.margins;
        switch (m.parse_state) {
            case RulerState::nothing_seen:
                if (mark == 'L') {
                    const bool after_indent =
                        marks_ == 2 && m.has_indent() && r.stops[0] == m.indent;
                    if (marks_ == 1 || after_indent) {
                        m.left = c;
                        m.parse_state = RulerState::left_seen;
                    } else {
                        break_rules(r);
                    }
                } else if (mark == 'R') {
                    break_rules(r);
                } else if (mark == 'I' && !m.has_indent()) {
                    m.indent = c;
                }
                return;
            case RulerState::left_seen:
                if (mark == 'R') {
                    m.right = c;
                    m.parse_state = RulerState::both_seen;
                } else if (mark == 'I' && !m.has_indent()) {
                    m.indent = c;
                }
                return;
            case RulerState::both_seen:
            case RulerState::broken:
                break_rules(r);  // the right margin must be the last mark
                return;
        }
    }
    void break_rules(RulerReading& r) {
        r.margins.parse_state = RulerState::broken;
        // Once the stops have overflowed, only the too-many message is kept.
        if (!r.too_many) r.problem = true;
    }

    std::span<std::uint8_t> ruler_;
    int columns_;
    int marks_ = 0;
    TextColumn text_end_{columns_};
};

// Without both margins: the margins are the whole line, and the stops 1 and C frame the
// marks (two places kept free for them).
void ignore_margins(RulerReading& r, std::span<std::uint8_t> ruler, int capacity) {
    const TextColumn last{capacity};
    auto& stops = r.stops;
    if (stops.empty()) {
        stops = {TextColumn{1}, last};
        return;
    }
    // Stops already at 1 or C are removed first, so they are not doubled.
    if (stops.back() == last) stops.pop_back();
    if (!stops.empty() && stops.front() == TextColumn{1}) stops.erase(stops.begin());
    // Up to two stops are dropped from the end while 28 or more remain, leaving room for 1 and C
    // within 30.
    for (int i = 0; i < 2 && stops.size() >= max_tab_stops - 2; ++i) {
        place(ruler, stops.back()) = blank;
        stops.pop_back();
    }
    stops.insert(stops.begin(), TextColumn{1});
    stops.push_back(last);
}

}  // namespace

RulerReading interpret_ruler(std::span<std::uint8_t> ruler, int capacity) {
    RulerReading r;
    const int columns = std::min(capacity, static_cast<int>(ruler.size()));
    RulerWalk walk(ruler, columns);
    walk.run(r);
    MarginSettings& m = r.margins;
    if (m.parse_state != RulerState::both_seen) {
        // An L without its R is reported, while a ruler with no L just takes the whole line as
        // margins without a message.
        if (m.parse_state == RulerState::left_seen) r.problem = true;
        m.left = TextColumn{1};
        m.right = TextColumn{capacity};
        ignore_margins(r, ruler, capacity);
    }
    m.set_margins(m.left, m.right, capacity);
    // The text as shown: blanks after its end, then the indent and the margins (L wins).
    for (TextColumn c = walk.text_end() + 1; c.value <= columns; ++c)
        place(ruler, c) = blank;
    if (m.has_indent() && m.indent.value <= columns) place(ruler, m.indent) = 'I';
    if (m.right.value <= columns) place(ruler, m.right) = 'R';
    place(ruler, m.left) = 'L';
    return r;
}

std::string_view ruler_message(const RulerReading& reading) {
    // When both flags are set, the too-many message is the one shown.
    if (reading.too_many) return too_many_tabs_message;
    if (reading.problem) return ruler_problem_message;
    return {};
}

RulerReading read_ruler(Editor& ed) {
    // The ruler field is rewritten in place, so the defaults record holds the shown form
    // afterwards.
    RulerReading r = interpret_ruler(ed.defaults.field(dflt::tab_ruler), ed.geometry.text_capacity);
    ed.margins = r.margins;
    ed.ruler_margins = r.margins;
    ed.tab_stops = r.stops;
    return r;
}

}  // namespace kalmir
