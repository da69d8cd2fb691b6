#pragma once
// The fill rule: cuts a character stream (text, CR LF line ends, printer markers as 0xFF and
// a code) into new line records between the margins, one space between words (two after a
// sentence end when wanted), the first line indented with placeholders or hanging, a word
// longer than the line cut at the right margin. Also builds that stream from line records.
#include <cstdint>
#include <span>
#include <vector>

#include "editor/state/margin_settings.h"
#include "editor/text/line_record.h"

namespace kalmir {

struct FillOptions {
    MarginSettings margins;          // L, R and the indent column I
    bool first_line_indent = false;  // the first line starts at I (placeholders right of L)
    bool two_spaces = true;          // two spaces after a sentence end
};

struct FillOutcome {
    std::size_t lines = 0;      // records appended
    bool markers_lost = false;  // a marker found no free slot in its new line
};

// Appends the new records that the stream fills to `out` (whole records of geometry g). A
// stream with neither text nor markers gives one blank line.
FillOutcome fill_stream(std::span<const std::uint8_t> stream, const Geometry& g,
                        const FillOptions& options, std::vector<std::uint8_t>& out);

// Appends the stream form of one ordinary line as the refill reads it: its text, each marker
// as 0xFF and its code just before the character at its column (a marker beyond the text
// after the last character), then CR LF.
void append_fill_stream(ConstRecordView line, std::vector<std::uint8_t>& out);

}  // namespace kalmir
