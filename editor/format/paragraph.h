#pragma once
// Paragraphs in the line records: the paragraph around a line (bounded by empty and special
// lines, with the no-reformat protection), and the walk to the next paragraph that a
// paragraph command leaves the cursor on.
#include <string_view>

#include "editor/text/line_area.h"

namespace kalmir {

// One file's place in the LineArea: its Start and End records.
struct FileSpan {
    RecordIndex start;
    RecordIndex end;
};

struct Paragraph {
    RecordIndex first;
    RecordIndex last;          // inclusive
    bool no_reformat = false;  // a Begin NO Reformat line just above or an End NO Reformat
                               // line just below: the paragraph commands leave it alone
};

// The paragraph holding `line`: the lines above and below it up to the nearest empty or
// special line. `line` itself always belongs to it, empty or not.
Paragraph find_paragraph(const LineArea& lines, FileSpan file, RecordIndex line);

enum class NextParagraphStatus {
    found,           // `line` is the first line of the next paragraph (cursor at column 1)
    last_available,  // the End line came first: "Reformatted last available paragraph"
    buffer_end,      // neither: the cursor goes to `line`, the line after the rebuilt text
};

struct NextParagraph {
    NextParagraphStatus status = NextParagraphStatus::buffer_end;
    RecordIndex line;
};

// From the first line after a rebuilt paragraph, the next non-empty ordinary line, passing
// over empty lines, special lines and everything between a Begin NO Reformat line and the
// End NO Reformat line after it.
NextParagraph next_paragraph(const LineArea& lines, FileSpan file, RecordIndex after_rebuilt);

// The message of NextParagraphStatus::last_available.
inline constexpr std::string_view reformatted_last_paragraph =
    "Reformatted last available paragraph";

}  // namespace kalmir
