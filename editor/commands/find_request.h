#pragma once
// What a find or replace instruction asks for: the pattern, the direction and the case
// rule, and the text-column type the command line works in.
#include <cstdint>
#include <string>

#include "editor/text/columns.h"
#include "editor/text/line_area.h"
#include "editor/text/record_index.h"

namespace kalmir {

// Text columns of the command-line code (1 = the first character of a line's text): the
// editor's text-column type; column_number gives the plain number.
using TextCol = TextColumn;
constexpr int column_number(TextCol c) {
    return c.value;
}
constexpr TextPosition position_at(RecordIndex record, TextCol column) {
    return TextPosition{record, column};
}

enum class SearchDirection : std::uint8_t { toward_end, toward_top };
// Opened with "/": case ignored (through the case partner table); with "\": respected.
enum class CaseMode : std::uint8_t { ignore, respect };

struct FindRequest {
    std::string pattern;  // at least one character
    SearchDirection direction = SearchDirection::toward_end;
    CaseMode case_mode = CaseMode::ignore;
    friend bool operator==(const FindRequest&, const FindRequest&) = default;
};

// The records of one file in the LineArea: its Start record and its End record. The lines
// between them are the text; the Start and End lines themselves are never searched and
// the cursor never rests on them.
struct FileExtent {
    RecordIndex start;
    RecordIndex end;
    RecordIndex first_line() const { return start + 1; }
    RecordIndex last_line() const { return end - 1; }
};

}  // namespace kalmir
