#include "editor/text/stream_writer.h"

#include <algorithm>
#include <cstring>

#include "editor/text/stream_form.h"

namespace kalmir {
namespace {

constexpr auto marker_prefix = static_cast<std::uint8_t>(stream_form::marker_prefix);

// The markers of column c, in slot order (a column below 1, which no command makes, counts
// as column 1).
std::uint8_t* put_markers_at(ConstRecordView r, TextColumn column, std::uint8_t* out) {
    for (int k = 0; k < r.marker_count(); ++k) {
        auto m = r.marker(k);
        if (std::max(m.text_column(), TextColumn{1}) == column) {
            *out++ = marker_prefix;
            *out++ = m.code;
        }
    }
    return out;
}

// The markers beyond the text, in slot order: they go after the last character.
std::uint8_t* put_markers_beyond(ConstRecordView r, TextColumn last, std::uint8_t* out) {
    for (int k = 0; k < r.marker_count(); ++k) {
        auto m = r.marker(k);
        if (m.text_column() > last) {
            *out++ = marker_prefix;
            *out++ = m.code;
        }
    }
    return out;
}

constexpr std::uint8_t page_kind_bytes[] = {page_absolute, page_relative};

}  // namespace

bool stream_starts_with_page_kind(ConstRecordView r) {
    if (r.type() != SpecialLineType::text || r.text_length() == 0) return false;
    for (int k = 0; k < r.marker_count(); ++k) {
        if (r.marker(k).column <= 1) return false;  // the stream begins with 0xFF
    }
    std::uint8_t first = r.at(TextColumn{1});
    return first == page_kind_bytes[0] || first == page_kind_bytes[1];
}

std::size_t stream_size(ConstRecordView r, bool long_page_form) {
    switch (r.type()) {
        case SpecialLineType::text: {
            std::size_t len = static_cast<std::size_t>(r.text_length());
            std::size_t markers = static_cast<std::size_t>(r.marker_count());
            if (len == 0) return markers ? markers * 2 + 3 : 2;
            return len + markers * 2 + 2;
        }
        case SpecialLineType::auto_page:
            return long_page_form ? 2 : 1;
        case SpecialLineType::user_page:
            return 4;
        default:
            return 2;
    }
}

std::uint8_t* put_stream(ConstRecordView r, std::uint8_t* out, bool long_page_form) {
    auto type = r.type();
    if (type == SpecialLineType::auto_page && !long_page_form) {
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
            out = put_markers_at(r, c, out);
            *out++ = r.at(c);
        }
        out = put_markers_beyond(r, last, out);
    }
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

void append_stream(ConstRecordView r, std::vector<std::uint8_t>& out, bool long_page_form) {
    std::size_t at = out.size();
    out.resize(at + stream_size(r, long_page_form));
    put_stream(r, out.data() + at, long_page_form);
}

std::vector<std::uint8_t> stream_of_records(const LineArea& lines, RecordIndex first,
                                            RecordIndex last) {
    auto long_form = [&](RecordIndex i) {
        return i + 1 < last && needs_long_page_form(lines[i], lines[i + 1]);
    };
    std::size_t total = 0;
    for (RecordIndex i = first; i < last; ++i)
        total += stream_size(lines[i], long_form(i));
    std::vector<std::uint8_t> out(total);
    std::uint8_t* p = out.data();
    for (RecordIndex i = first; i < last; ++i)
        p = put_stream(lines[i], p, long_form(i));
    return out;
}

}  // namespace kalmir
