#pragma once
// LineRecord geometry: the size of a line record and of its parts, derived once at start-up
// from the line width and the number of printer-marker slots per line.
#include <cstddef>

#include "editor/text/columns.h"

namespace kalmir {

struct Geometry {
    int line_width = 100;       // 78..255
    int markers_per_line = 6;   // 0..20
    int header_size = 15;       // 2 x markers_per_line + 3
    int record_size = 128;      // header + width + CR LF, rounded up to whole paragraphs
    int text_field_size = 111;  // bytes between the header and the CR LF
    int text_capacity = 111;    // usable text columns

    // The text length and marker columns are single bytes, and a marker may stand one column
    // past the text, so no more than 254 columns are used even when the record has room for
    // more; the rest of the text field stays blank.
    static constexpr int max_text_capacity = 254;

    static constexpr Geometry make(int line_width, int markers_per_line) {
        Geometry g;
        g.line_width = line_width;
        g.markers_per_line = markers_per_line;
        g.header_size = 2 * markers_per_line + 3;
        g.record_size = (g.header_size + line_width + 2 + 15) / 16 * 16;
        g.text_field_size = g.record_size - g.header_size - 2;
        g.text_capacity =
            g.text_field_size < max_text_capacity ? g.text_field_size : max_text_capacity;
        return g;
    }
    constexpr int record_paragraphs() const { return record_size / 16; }
    // The last column of the text field that holds text.
    constexpr TextColumn last_column() const { return TextColumn{text_capacity}; }
    friend constexpr bool operator==(const Geometry&, const Geometry&) = default;
};

}  // namespace kalmir
