/*
 * Turns line records into the stream form. stream_size gives the exact byte count of one record
 * and put_stream writes those bytes, so callers size a buffer first and then fill it, as
 * append_stream and write_stream do. Page lines become 0x0C forms, other special lines become 0xFF
 * and type + 12, and text lines become their characters with 0xFF-coded markers placed inline,
 * followed by CR LF.
 */
#include "editor/text/stream_writer.h"

#include <algorithm>
#include <cstring>

#include "editor/text/stream_form.h"

namespace kalmir {
namespace {

constexpr auto marker_prefix = static_cast<std::uint8_t>(stream_form::marker_prefix);

// The markers of column c; a marker beyond the text belongs to the last character (and a
// column below 1, which no command makes, to the first), so each is written exactly once.
std::uint8_t* put_markers_at(ConstRecordView r, TextColumn column, TextColumn last,
                             std::uint8_t* out) {
    for (int k = 0; k < r.marker_count(); ++k) {
        auto m = r.marker(k);
        // Clamping sends a marker past the text to the last column: a marker at column 9 of a
        // 5-character line goes to column 5. It is then written just before that character instead
        // of being dropped.
        const TextColumn at = std::clamp(m.text_column(), TextColumn{1}, last);
        if (at == column) {
            *out++ = marker_prefix;
            *out++ = m.code;
        }
    }
    return out;
}

}  // namespace

std::size_t stream_size(ConstRecordView r) {
    switch (r.type()) {
        case SpecialLineType::text: {
            std::size_t len = static_cast<std::size_t>(r.text_length());
            std::size_t markers = static_cast<std::size_t>(r.marker_count());
            // An empty line with markers is written as the markers, one blank and CR LF, so 2
            // markers give 2*2+1+2 = 7 bytes; with no markers it is just CR LF.
            if (len == 0) return markers ? markers * 2 + 3 : 2;
            // markers at columns beyond the text are written too, in front of the last character
            return len + markers * 2 + 2;
        }
        case SpecialLineType::auto_page:
            return 1;
        case SpecialLineType::user_page:
            // This is 0x0C, the kind byte and a two-byte page number with the low byte first, and
            // no CR LF follows.
            return 4;
        default:
            return 2;
    }
}

std::uint8_t* put_stream(ConstRecordView r, std::uint8_t* out) {
    auto type = r.type();
    if (type == SpecialLineType::auto_page) {
        *out++ = 0x0C;
        return out;
    }
    if (type == SpecialLineType::user_page) {
        std::uint16_t n = r.page_number();
        *out++ = 0x0C;
        *out++ = r.page_kind();
        *out++ = static_cast<std::uint8_t>(n & 0xFF);
        *out++ = static_cast<std::uint8_t>(n >> 8);
        return out;
    }
    if (r.is_special()) {
        *out++ = marker_prefix;
        *out++ = static_cast<std::uint8_t>(static_cast<int>(type) + 12);
        return out;
    }
    const int len = r.text_length();
    const int markers = r.marker_count();
    if (len == 0) {
        if (markers > 0) {
            for (int k = 0; k < markers; ++k) {
                *out++ = marker_prefix;
                *out++ = r.marker(k).code;
            }
            *out++ = ' ';
        }
    } else if (markers == 0) {
        std::memcpy(out, r.text().data(), static_cast<std::size_t>(len));
        out += len;
    } else {
        const TextColumn last{len};
        for (TextColumn c{1}; c <= last; ++c) {
            // markers beyond the text go in front of the last character
            out = put_markers_at(r, c, last, out);
            *out++ = r.at(c);
        }
    }
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

void append_stream(ConstRecordView r, std::vector<std::uint8_t>& out) {
    std::size_t at = out.size();
    out.resize(at + stream_size(r));
    put_stream(r, out.data() + at);
}

// Sums the sizes first so the output is allocated once, then writes records from first up to but
// not including last. When first equals last the result is an empty vector.
std::vector<std::uint8_t> write_stream(const LineArea& lines, RecordIndex first, RecordIndex last) {
    std::size_t total = 0;
    for (RecordIndex i = first; i < last; ++i)
        total += stream_size(lines[i]);
    std::vector<std::uint8_t> out(total);
    std::uint8_t* p = out.data();
    for (RecordIndex i = first; i < last; ++i)
        p = put_stream(lines[i], p);
    return out;
}

}  // namespace kalmir
