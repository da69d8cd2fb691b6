#include "editor/text/stream_reader.h"

#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "editor/text/stream_form.h"

namespace kalmir {
namespace {

using namespace stream_form;

constexpr int end = ChunkedInput::end_of_input;

// Bytes stored as they are: everything but the line, page, TAB, NUL and marker bytes.
constexpr std::array<bool, 256> ordinary_bytes = [] {
    std::array<bool, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[static_cast<std::size_t>(b)] = true;
    for (int b : {cr, lf, ff, tab, 0x00, marker_prefix})
        t[static_cast<std::size_t>(b)] = false;
    return t;
}();

// A byte of a page line's page number; at the end of the input, a Ctrl Z dropped there as
// padding (it belonged to the number).
int read_page_number_byte(ChunkedInput& in) {
    int c = in.get();
    return c == end && in.take_dropped_ctrl_z() ? ctrl_z : c;
}

// Counts lines into pages for from and for given in pages: a page ends when it is full
// (unless a page line follows at once) or at a page line. Header and footer definitions,
// mail-merge and no-print definitions and the other special lines do not count.
class PageCounter {
  public:
    explicit PageCounter(int lines_per_page)
        : lines_per_page_(lines_per_page > 0 ? lines_per_page : 1) {}

    // A text line; returns the number of pages it completed (0 or 1).
    int text_line(int next_byte) {
        if (definition_ != 0 || skipping_) return 0;
        if (++lines_ >= lines_per_page_ && next_byte != ff) {
            lines_ = 0;
            return 1;
        }
        return 0;
    }
    // A page line: the number of pages it moves the page counter on.
    std::uint64_t page_line(bool user, std::uint8_t kind, std::uint16_t number,
                            std::uint64_t counter) {
        lines_ = 0;
        if (!user) return 1;
        if (kind == page_absolute) {
            // the page after the line is page `number`
            std::uint64_t target = number > 0 ? number - 1u : 0u;
            return target > counter ? target - counter : 0;
        }
        return static_cast<std::uint64_t>(number) + 1;
    }
    void special_line(SpecialLineType t) {
        using T = SpecialLineType;
        switch (t) {
            case T::begin_header:
                definition_ = 1;
                break;
            case T::begin_footer:
                definition_ = 2;
                break;
            case T::end_header:
            case T::end_footer:
                definition_ = 0;
                break;
            case T::begin_mail_merge:
            case T::begin_no_print:
                skipping_ = true;
                break;
            case T::end_mail_merge:
            case T::end_no_print:
                skipping_ = false;
                break;
            default:
                break;
        }
    }
    bool in_definition() const { return definition_ != 0 || skipping_; }

  private:
    int lines_per_page_;
    int lines_ = 0;
    int definition_ = 0;  // 1 inside a header definition, 2 inside a footer definition
    bool skipping_ = false;
};

// Passes over s.from lines or pages; the count reached, or nothing when the input ends first.
std::optional<std::uint64_t> skip_counted(ChunkedInput& in_, const ReaderSettings& s_,
                                          PageCounter& pages_);

class Converter {
  public:
    Converter(ChunkedInput& in, const Geometry& g, const ReaderSettings& s, RecordSink& sink)
        : in_(in),
          g_(g),
          s_(s),
          sink_(sink),
          work_(static_cast<std::size_t>(g.record_size)),
          rec_(work_, g_),
          pages_(s.page_text_lines) {}

    ReadOutcome run();

  private:
    bool begin();
    bool convert(int c);
    bool expand_tab();
    bool read_marker();
    bool skip_to_from();
    void start_line();
    // Returns false when reading stops (for count used up, sink full).
    bool finish_line();
    void store_blank_from_input() { store_char(' '); }
    void store_char(int ch);
    // Copies a run of ordinary bytes that fits the line in one go; false if there is none.
    bool store_run();
    void wrap_line(int ch);
    bool read_page_line();
    int page_number_byte() { return read_page_number_byte(in_); }
    void count_done_pages(std::uint64_t pages);

    ChunkedInput& in_;
    const Geometry& g_;
    const ReaderSettings& s_;
    RecordSink& sink_;
    std::vector<std::uint8_t> work_;
    RecordView rec_;
    PageCounter pages_;
    ReadOutcome out_;
    std::uint32_t for_left_ = read_to_end;
    bool counting_ = false;  // for count active
    TextColumn col_{0};      // the last text column stored in the line (0: none yet)
    TextColumn last_blank_col_{0};
    std::uint64_t after_last_blank_ = 0;
    int carry_ = -1;  // a character that starts the next line
    bool stop_ = false;
};

void Converter::start_line() {
    make_blank(rec_);
    col_ = TextColumn{0};
    last_blank_col_ = TextColumn{0};
    in_.keep_from(in_.position());
    if (carry_ >= 0) {
        int ch = carry_;
        carry_ = -1;
        store_char(ch);
    }
}

void Converter::count_done_pages(std::uint64_t pages) {
    if (pages >= for_left_)
        for_left_ = 0;
    else
        for_left_ -= static_cast<std::uint32_t>(pages);
}

bool Converter::finish_line() {
    if (!rec_.is_special()) {
        // everything after the stored columns is blank already
        TextColumn n = col_;
        while (n.value > 0 && rec_.at(n) == ' ')
            --n;
        rec_.set_text_length(n.value);
        // a marker met after the last character (before trailing blanks or the line end)
        // stands at the column after the text, where the writer puts it back
        const TextColumn after = n + 1;
        for (int k = 0; k < rec_.marker_count(); ++k) {
            auto m = rec_.marker(k);
            if (m.text_column() > after)
                rec_.set_marker(k, {static_cast<std::uint8_t>(after.value), m.code});
        }
    }
    sink_.store(rec_);
    ++out_.records;
    if (counting_) {
        if (s_.unit == CountUnit::pages) {
            if (rec_.type() == SpecialLineType::auto_page ||
                rec_.type() == SpecialLineType::user_page) {
                count_done_pages(1);
            } else if (rec_.is_special()) {
                pages_.special_line(rec_.type());
            } else {
                count_done_pages(static_cast<std::uint64_t>(pages_.text_line(in_.peek())));
            }
        } else if (for_left_ > 0) {
            --for_left_;
        }
        if (for_left_ == 0) return false;
    }
    if (sink_.full()) {
        if (carry_ >= 0 || !in_.at_end()) out_.too_large = true;
        return false;
    }
    return true;
}

void Converter::store_char(int ch) {
    if (col_ >= g_.last_column()) {
        wrap_line(ch);
        return;
    }
    ++col_;
    rec_.at(col_) = static_cast<std::uint8_t>(ch);
    if (ch == ' ') {
        last_blank_col_ = col_;
        after_last_blank_ = in_.position();
    }
}

bool Converter::store_run() {
    auto avail = in_.available();
    std::size_t room = static_cast<std::size_t>(g_.last_column() - col_);
    std::size_t limit = std::min(avail.size(), room);
    std::size_t n = 0;
    while (n < limit && ordinary_bytes[avail[n]])
        ++n;
    if (n == 0) return false;
    std::memcpy(&rec_.at(col_ + 1), avail.data(), n);
    for (std::size_t j = n; j-- > 0;) {
        if (avail[j] == ' ') {
            last_blank_col_ = col_ + static_cast<int>(j) + 1;
            after_last_blank_ = in_.position() + j + 1;
            break;
        }
    }
    col_ += static_cast<int>(n);
    in_.advance(n);
    return true;
}

// The text field is full and another character comes.
void Converter::wrap_line(int ch) {
    if (ch == ' ') {
        // the line ends here; the blank begins the next one
        carry_ = ' ';
    } else if (last_blank_col_.value > 0) {
        // cut after the last blank and read the rest again for the next line, markers included
        for (TextColumn c = last_blank_col_ + 1; c <= g_.last_column(); ++c)
            rec_.at(c) = ' ';
        int kept = 0;
        for (int k = 0; k < rec_.marker_count(); ++k) {
            auto m = rec_.marker(k);
            if (m.text_column() <= last_blank_col_) rec_.set_marker(kept++, m);
        }
        for (int k = kept; k < rec_.marker_count(); ++k)
            rec_.set_marker(k, {});  // the slots given up are empty again
        rec_.set_marker_count(kept);
        in_.rewind(after_last_blank_);
    } else {
        carry_ = ch;  // no blank: cut hard at the full width
    }
    if (!finish_line()) {
        stop_ = true;
        return;
    }
    start_line();
}

// After a 0x0C at the start of a line: an Auto-Page line, or a User-Page line when LF
// (absolute) or BEL (relative) and a 16-bit page number follow.
bool Converter::read_page_line() {
    int kind = in_.peek();
    if (kind == lf || kind == bel) {
        in_.get();
        int lo = page_number_byte();
        int hi = page_number_byte();
        std::uint16_t number =
            static_cast<std::uint16_t>((lo < 0 ? 0 : lo) | ((hi < 0 ? 0 : hi) << 8));
        rec_.set_page(static_cast<std::uint8_t>(kind), number);
        make_special(rec_, SpecialLineType::user_page);
    } else {
        make_special(rec_, SpecialLineType::auto_page);
    }
    return true;
}

bool Converter::skip_to_from() {
    return skip_counted(in_, s_, pages_).has_value();
}

std::optional<std::uint64_t> skip_counted(ChunkedInput& in_, const ReaderSettings& s_,
                                          PageCounter& pages_) {
    std::uint64_t count = 0;
    bool line_start = true;
    while (count < s_.from) {
        int c = in_.get();
        if (c == end) return std::nullopt;
        if (c == cr || (c == lf && in_.lf_line_ends())) {
            if (c == cr && in_.peek() == lf) in_.get();
            line_start = true;
            if (s_.unit == CountUnit::pages)
                count += static_cast<std::uint64_t>(pages_.text_line(in_.peek()));
            else
                ++count;
        } else if (c == ff && line_start) {
            int kind = in_.peek();
            bool user = kind == lf || kind == bel;
            std::uint16_t number = 0;
            if (user) {
                in_.get();
                int lo = read_page_number_byte(in_);
                int hi = read_page_number_byte(in_);
                number = static_cast<std::uint16_t>((lo < 0 ? 0 : lo) | ((hi < 0 ? 0 : hi) << 8));
            }
            if (s_.unit == CountUnit::pages)
                count += pages_.page_line(user, static_cast<std::uint8_t>(kind), number, count);
            else
                ++count;
        } else if (c == marker_prefix) {
            int k = in_.peek();
            if (is_marker_code(k)) {
                in_.get();
            } else if (is_special_code(k) && line_start) {
                in_.get();
                auto type = static_cast<SpecialLineType>(k - 12);
                if (s_.unit == CountUnit::pages) {
                    if (type == SpecialLineType::auto_page)
                        count += pages_.page_line(false, 0, 0, count);
                    else if (type == SpecialLineType::user_page)
                        count += pages_.page_line(true, page_relative, 0, count);
                    else
                        pages_.special_line(type);
                } else {
                    ++count;
                }
            } else {
                line_start = false;
            }
        } else {
            line_start = false;
        }
    }
    // Reading begins with the next byte; a line that began before it is not finished.
    return count;
}

// Before the first line: the lines or pages to skip, the for count, a sink that is full
// already. False when reading ends here.
bool Converter::begin() {
    if (s_.from > 0) {
        // the input ended before the first line to read, or the lines to skip were all
        // there were
        const bool skipped = skip_to_from();
        if (!skipped || in_.at_end()) {
            out_.start_past_end = true;
            if (!skipped) out_.error = in_.error();
            out_.paragraphs_read = in_.paragraphs_read();
            out_.bytes_read = in_.bytes_read();
            return false;
        }
    }
    counting_ = s_.for_count != read_to_end;
    for_left_ = s_.for_count;
    if (sink_.full()) {
        out_.too_large = !in_.at_end();
        return false;
    }
    return true;
}

// A TAB: blanks up to the next tab stop, all leading back to the byte after the TAB. True
// when the TAB ends the line (no stop after the cursor within the text field).
bool Converter::expand_tab() {
    TextColumn stop{0};
    for (TextColumn s : s_.tab_stops) {
        if (s > col_ + 1) {
            stop = s;
            break;
        }
    }
    if (stop.value == 0 || stop > g_.last_column()) return true;
    while (col_ < stop - 1)
        store_char(' ');
    return false;
}

// After 0xFF: a printer marker, a special line (only at the start of a line), or else a
// blank, the byte after the 0xFF being read again as an ordinary byte. True when a special
// line ended the line.
bool Converter::read_marker() {
    int k = in_.get();
    // "Begin No Print Def." (0xFF 0x1A) as the last line: its 0x1A went with the padding
    if (k == end && col_.value == 0 && in_.take_dropped_ctrl_z()) k = ctrl_z;
    if (is_marker_code(k)) {
        if (!add_marker(rec_, PrinterMarker{static_cast<std::uint8_t>(col_.value + 1),
                                            static_cast<std::uint8_t>(k)})) {
            out_.markers_lost = true;
        }
        return false;
    }
    if (is_special_code(k) && col_.value == 0) {
        if (rec_.marker_count() > 0) out_.markers_lost = true;
        make_special(rec_, static_cast<SpecialLineType>(k - 12));
        return true;
    }
    if (k != end) in_.rewind(in_.position() - 1);
    store_blank_from_input();
    return false;
}

// One byte that is not an ordinary character; true when it ends the line.
bool Converter::convert(int c) {
    switch (c) {
        case cr:
            if (in_.peek() == lf) in_.get();
            return true;
        case lf:
            if (in_.lf_line_ends()) return true;
            store_blank_from_input();
            return false;
        case ff:
            if (col_.value != 0) {
                store_blank_from_input();
                return false;
            }
            if (rec_.marker_count() > 0) out_.markers_lost = true;
            return read_page_line();
        case tab:
            return expand_tab();
        case 0x00:
            store_char('0');
            return false;
        case marker_prefix:
            return read_marker();
        default:
            store_char(c);
            return false;
    }
}

ReadOutcome Converter::run() {
    if (!begin()) return out_;
    start_line();
    while (!stop_) {
        if (col_ < g_.last_column() && store_run()) continue;
        const int c = in_.get();
        if (c == end) {
            if (col_.value > 0 || rec_.marker_count() > 0 || carry_ >= 0) finish_line();
            break;
        }
        if (convert(c) && !stop_) {
            if (!finish_line()) break;
            start_line();
        }
    }
    out_.error = in_.error();
    out_.paragraphs_read = in_.paragraphs_read();
    out_.bytes_read = in_.bytes_read();
    return out_;
}

}  // namespace

std::optional<std::uint64_t> skip_to_from(ChunkedInput& in, const ReaderSettings& settings) {
    PageCounter pages(settings.page_text_lines);
    return skip_counted(in, settings, pages);
}

ReadOutcome read_stream(ByteSource& source, std::uint64_t size, const Geometry& g,
                        const ReaderSettings& settings, RecordSink& sink) {
    ChunkedInput in(source, size, settings.buffer_bytes);
    Converter conv(in, g, settings, sink);
    return conv.run();
}

}  // namespace kalmir
