/*
 * Converts header and footer texts between definition lines and the packed stored form, and walks
 * the stored form. decode reads one item at a byte position: a line end, a run, a printer marker,
 * the page-number sign or a plain character. HeaderCursor keeps a run's character and its
 * remaining count, so a run comes out one character at a time. HeaderText counts its line ends
 * once, when it is built.
 */
#include "editor/print/header_text.h"

#include <algorithm>

#include "editor/config/defaults_record.h"

namespace kalmir {
namespace {

constexpr std::uint8_t cr = 0x0D;
constexpr std::uint8_t lf = 0x0A;
constexpr std::uint8_t marker_prefix = 0xFF;
constexpr int shortest_packed_run = 5;
constexpr int longest_run = 255;

// Only codes 1 to 12 are printer markers; decode passes over any other code together with its
// prefix.
bool is_marker_code(std::uint8_t k) {
    return k >= 1 && k <= 12;
}

}  // namespace

// Only CR line ends are counted, so a last line without one adds nothing to the height.
HeaderText::HeaderText(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {
    HeaderCursor c(bytes_);
    for (auto item = c.next(); item.kind != HeaderItem::end; item = c.next()) {
        if (item.kind == HeaderItem::line_end) ++lines_;
    }
}

HeaderText HeaderText::from_stored(std::span<const std::uint8_t> field) {
    auto mark = std::search(field.begin(), field.end(), end_mark.begin(), end_mark.end());
    return HeaderText(std::vector<std::uint8_t>(field.begin(), mark));
}

HeaderCursor::Decoded HeaderCursor::decode(std::size_t at) const {
    std::size_t n = text_.size();
    while (at < n) {
        std::uint8_t b = text_[at];
        if (b == cr) {
            // CR LF and a lone CR are each one line end.
            std::size_t after = at + 1 < n && text_[at + 1] == lf ? at + 2 : at + 1;
            return {{HeaderItem::line_end, 0}, 1, after};
        }
        if (b == run_prefix) {
            if (at + 2 >= n) break;  // a cut-off run ends the text
            // The count is the run's third byte and may be zero, so callers decode again until the
            // count is nonzero.
            return {{HeaderItem::character, text_[at + 1]}, text_[at + 2], at + 3};
        }
        if (b == marker_prefix) {
            if (at + 1 >= n) break;
            std::uint8_t k = text_[at + 1];
            if (is_marker_code(k)) return {{HeaderItem::marker, k}, 1, at + 2};
            at += 2;  // not a printer code: both bytes are passed over
            continue;
        }
        if (b == page_number_sign) return {{HeaderItem::page_number, 0}, 1, at + 1};
        return {{HeaderItem::character, b}, 1, at + 1};
    }
    return {{HeaderItem::end, 0}, 1, n};
}

HeaderCursor::Item HeaderCursor::peek() const {
    if (run_left_ > 0) return {HeaderItem::character, run_char_};
    Decoded d = decode(at_);
    while (d.count == 0)  // a run of no characters
        d = decode(d.after);
    return d.item;
}

HeaderCursor::Item HeaderCursor::next() {
    if (run_left_ > 0) {
        --run_left_;
        return {HeaderItem::character, run_char_};
    }
    Decoded d = decode(at_);
    while (d.count == 0)
        d = decode(d.after);
    at_ = d.after;
    run_char_ = d.item.value;
    // Example: for FE 'a' 3, this call returns 'a' and keeps 2. The next two calls return 'a'
    // without decoding anything.
    run_left_ = d.count - 1;
    return d.item;
}

std::optional<HeaderText> pack_definition(std::span<const std::uint8_t> lines) {
    std::vector<std::uint8_t> out;
    std::size_t n = lines.size();
    std::size_t i = 0;
    while (i < n) {
        std::uint8_t b = lines[i];
        // A marker pair is copied unchanged even when its code is 0xFE or 0x00, so it is never
        // packed as a run.
        if (b == marker_prefix && i + 1 < n) {
            out.push_back(b);
            out.push_back(lines[i + 1]);
            i += 2;
            continue;
        }
        if (b == cr || b == lf) {
            out.push_back(b);
            ++i;
            continue;
        }
        std::size_t run = 1;
        while (i + run < n && lines[i + run] == b)
            ++run;
        i += run;
        // Example: five dashes become FE '-' 5, while four stay plain. A single 0x00 becomes FE 00
        // 1, so it cannot be read as the end mark.
        if (run < shortest_packed_run && b != run_prefix && b != 0x00) {
            out.insert(out.end(), run, b);
        } else {
            while (run > 0) {
                // A run of 600 is written as parts of 255, 255 and 90.
                auto part = static_cast<std::uint8_t>(std::min<std::size_t>(run, longest_run));
                out.insert(out.end(), {run_prefix, b, part});
                run -= part;
            }
        }
        // The check inside the loop stops packing as soon as the limit is passed.
        if (out.size() > header_text_limit) return std::nullopt;
    }
    if (out.size() > header_text_limit) return std::nullopt;
    return HeaderText(std::move(out));
}

std::vector<std::uint8_t> unpack_definition(std::span<const std::uint8_t> text) {
    std::vector<std::uint8_t> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::uint8_t b = text[i];
        if (b == run_prefix) {
            if (i + 2 >= text.size()) break;
            // Writes text[i+2] copies of text[i+1]; a zero-count run writes nothing.
            out.insert(out.end(), text[i + 2], text[i + 1]);
            i += 3;
        } else if (b == marker_prefix && i + 1 < text.size()) {
            out.insert(out.end(), {b, text[i + 1]});
            i += 2;
        } else {
            out.push_back(b);
            ++i;
        }
    }
    return out;
}

}  // namespace kalmir
