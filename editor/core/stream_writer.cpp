/*
 * Turns line records into file bytes. Page lines become a form feed, other special lines a
 * two-byte 0xFF code, and text lines their bytes plus CR LF. Each marker is written as 0xFF and
 * its code, in front of the character at its column. write_stream concatenates records from first
 * up to, not including, last.
 */
#include "editor/core/stream_writer.h"

namespace kalmir {
namespace {

constexpr std::uint8_t marker_prefix = 0xFF;

// Markers come out in their index order; with and_beyond, those past column are written here too.
void put_markers_at(ConstRecordView r, int column, bool and_beyond,
                    std::vector<std::uint8_t>& out) {
    for (int k = 0; k < r.marker_count(); ++k) {
        auto m = r.marker(k);
        if (m.column == column || (and_beyond && m.column > column)) {
            out.push_back(marker_prefix);
            out.push_back(m.code);
        }
    }
}

}  // namespace

void append_stream(ConstRecordView r, std::vector<std::uint8_t>& out) {
    auto type = r.type();
    // A page line gets no CR LF after it, and neither does any other special line.
    if (type == SpecialLineType::auto_page) {
        out.push_back(0x0C);
        return;
    }
    if (type == SpecialLineType::user_page) {
        // User page: form feed, kind, then the number low byte first; page 258 gives 0x02, 0x01.
        std::uint16_t n = r.page_number();
        out.push_back(0x0C);
        out.push_back(r.page_kind());
        out.push_back(static_cast<std::uint8_t>(n & 0xFF));
        out.push_back(static_cast<std::uint8_t>(n >> 8));
        return;
    }
    if (r.is_special()) {
        out.push_back(marker_prefix);
        out.push_back(static_cast<std::uint8_t>(static_cast<int>(type) + 12));
        return;
    }
    const int len = r.text_length();
    const int markers = r.marker_count();
    // An empty line with markers gets a trailing blank for them to stand before; an empty line
    // without markers is just CR LF.
    if (len == 0) {
        if (markers > 0) {
            for (int k = 0; k < markers; ++k) {
                out.push_back(marker_prefix);
                out.push_back(r.marker(k).code);
            }
            out.push_back(' ');
        }
    } else if (markers == 0) {
        auto text = r.text();
        out.insert(out.end(), text.begin(), text.begin() + len);
    } else {
        // Columns are 1-based. With text length 3 and a marker at column 5, the marker is written
        // before the third character.
        for (int c = 1; c <= len; ++c) {
            // markers beyond the text go in front of the last character
            put_markers_at(r, c, c == len, out);
            out.push_back(r.at(c));
        }
    }
    out.push_back('\r');
    out.push_back('\n');
}

std::vector<std::uint8_t> write_stream(const LineArea& lines, RecordIndex first, RecordIndex last) {
    std::vector<std::uint8_t> out;
    // Only a capacity hint; a longer output just grows the vector.
    out.reserve(static_cast<std::size_t>(last - first) * 64);
    for (RecordIndex i = first; i < last; ++i)
        append_stream(lines[i], out);
    return out;
}

}  // namespace kalmir
