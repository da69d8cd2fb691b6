#include "editor/format/fill.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "editor/format/sentence_end.h"

namespace kalmir {
namespace {

using namespace format_byte;

bool is_gap(std::uint8_t c) {
    return c == space || c == cr || c == lf;
}

// One pass of the fill rule over the stream. Each new line is written straight into its
// record at the end of `out`.
class Filler {
  public:
    Filler(std::span<const std::uint8_t> stream, const Geometry& g, const FillOptions& o,
           std::vector<std::uint8_t>& out)
        : s_(stream),
          g_(g),
          m_(usable_margins(o.margins, g.text_capacity)),
          indent_first_(o.first_line_indent && m_.indent >= TextColumn{1}),
          two_spaces_(o.two_spaces),
          out_(out),
          rs_(static_cast<std::size_t>(g.record_size)) {}

    FillOutcome run() {
        FillOutcome result;
        for (bool first = true;; first = false) {
            start_line(first);
            const bool more = fill_line();
            if (wrote_text_ || markers_ > 0) {
                finish_line();
                ++result.lines;
            } else {
                out_.resize(line_at_);  // nothing but indentation: no line
            }
            if (!more) break;
        }
        if (result.lines == 0) {  // an empty range stays one empty line
            start_line(false);
            ++result.lines;
        }
        result.markers_lost = lost_;
        return result;
    }

  private:
    RecordView line() { return RecordView({out_.data() + line_at_, rs_}, g_); }

    void start_line(bool first) {
        line_at_ = out_.size();
        out_.resize(line_at_ + rs_);
        make_blank(line());
        const TextColumn left = m_.left, indent = m_.indent;
        if (first && indent_first_) {
            if (indent - 1 <= left - 1) {
                col_ = indent - 1;
            } else {
                col_ = left - 1;
                while (col_ < indent - 1)
                    line().at(++col_) = indent_placeholder;
            }
            fill_ = indent - left;
            while (pos_ < s_.size() && s_[pos_] == space)
                ++pos_;
        } else {
            col_ = left - 1;
            fill_ = 0;
        }
        wrote_text_ = false;
        markers_ = 0;
        has_break_ = false;
    }

    // Fills the current line; false when the stream has ended.
    bool fill_line() {
        while (pos_ < s_.size()) {
            const std::uint8_t c = s_[pos_];
            if (is_gap(c)) {
                pos_ += (c == cr && pos_ + 1 < s_.size() && s_[pos_ + 1] == lf) ? 2u : 1u;
                if (!wrote_text_ || last_written() == space) continue;
                has_break_ = true;
                break_col_ = col_;
                break_pos_ = pos_;
                break_markers_ = markers_;
                break_lost_ = lost_;
                if (pos_ >= s_.size()) return false;
                if (two_spaces_ && sentence_end_test(written(col_ - 1), written(col_), c)) {
                    if (write(space)) return cut_full_line();
                }
                if (write(space)) return cut_full_line();
            } else if (c == marker_escape) {
                if (pos_ + 1 < s_.size()) add_marker(s_[pos_ + 1]);
                pos_ += 2;
            } else {
                ++pos_;
                wrote_text_ = true;
                if (write(c)) return cut_full_line();
            }
        }
        return false;
    }

    // The line is full. A gap next (after any markers) cuts it here, and those markers stay
    // on this line, after its last character; a word going on goes back to the last gap,
    // or is cut here when it has the whole line to itself. False when the stream has ended.
    bool cut_full_line() {
        std::size_t j = pos_;
        while (j + 1 < s_.size() && s_[j] == marker_escape)
            j += 2;
        if (j >= s_.size() || is_gap(s_[j])) {
            while (pos_ < j && pos_ + 1 < s_.size()) {
                add_marker(s_[pos_ + 1]);
                pos_ += 2;
            }
            pos_ = std::min(j, s_.size());
            return more_text_follows();
        }
        if (has_break_) {
            auto r = line();
            for (TextColumn c = break_col_ + 1; c <= col_; ++c)
                r.at(c) = space;
            for (int k = break_markers_; k < markers_; ++k)
                r.set_marker(k, PrinterMarker{});
            col_ = break_col_;
            pos_ = break_pos_;
            markers_ = break_markers_;
            r.set_marker_count(markers_);
            lost_ = break_lost_;
        }
        return true;
    }

    // True when anything but gaps is left in the stream.
    bool more_text_follows() const {
        for (std::size_t j = pos_; j < s_.size(); ++j)
            if (!is_gap(s_[j])) return true;
        return false;
    }

    // Writes one counted character; true when the line is then full.
    bool write(std::uint8_t c) {
        line().at(++col_) = c;
        return ++fill_ >= m_.width;
    }

    void add_marker(std::uint8_t code) {
        if (markers_ < g_.markers_per_line) {
            auto r = line();
            r.set_marker(markers_++, PrinterMarker::at(col_ + 1, code));
            r.set_marker_count(markers_);
        } else {
            lost_ = true;
        }
    }

    std::uint8_t written(TextColumn c) { return c >= TextColumn{1} ? line().at(c) : space; }
    std::uint8_t last_written() { return written(col_); }

    void finish_line() { recompute_text_length(line()); }

    std::span<const std::uint8_t> s_;
    const Geometry& g_;
    MarginSettings m_;
    bool indent_first_;
    bool two_spaces_;
    std::vector<std::uint8_t>& out_;
    std::size_t rs_;

    std::size_t pos_ = 0;      // next stream byte
    std::size_t line_at_ = 0;  // offset of the current record in out_
    TextColumn col_{0};        // last column written
    int fill_ = 0;             // counted characters against the width
    bool wrote_text_ = false;  // a character of the stream is on the line
    int markers_ = 0;
    bool lost_ = false;

    bool has_break_ = false;  // the last gap of the line: where a word that runs over goes back to
    TextColumn break_col_{0};
    std::size_t break_pos_ = 0;
    int break_markers_ = 0;
    bool break_lost_ = false;
};

}  // namespace

FillOutcome fill_stream(std::span<const std::uint8_t> stream, const Geometry& g,
                        const FillOptions& options, std::vector<std::uint8_t>& out) {
    return Filler(stream, g, options, out).run();
}

void append_fill_stream(ConstRecordView line, std::vector<std::uint8_t>& out) {
    const TextColumn len = line.text_end();
    constexpr int most_slots = 32;  // markers_per_line is at most 20
    const int count = std::min({line.marker_count(), line.geometry().markers_per_line, most_slots});
    auto text = line.text();
    if (count == 0) {
        out.insert(out.end(), text.begin(), text.begin() + len.value);
    } else {
        // the markers in column order (equal columns keep their slot order)
        std::array<PrinterMarker, most_slots> sorted{};
        for (int k = 0; k < count; ++k)
            sorted[static_cast<std::size_t>(k)] = line.marker(k);
        std::stable_sort(sorted.begin(), sorted.begin() + count,
                         [](PrinterMarker a, PrinterMarker b) { return a.column < b.column; });
        int k = 0;
        for (TextColumn c{1}; c <= len; ++c) {
            while (k < count && sorted[static_cast<std::size_t>(k)].text_column() <= c) {
                out.push_back(marker_escape);
                out.push_back(sorted[static_cast<std::size_t>(k++)].code);
            }
            out.push_back(line.at(c));
        }
        for (; k < count; ++k) {
            out.push_back(marker_escape);
            out.push_back(sorted[static_cast<std::size_t>(k)].code);
        }
    }
    out.push_back(cr);
    out.push_back(lf);
}

}  // namespace kalmir
