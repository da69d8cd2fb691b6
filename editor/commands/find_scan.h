#pragma once
// The find scanner: looks for a pattern in the lines of one file, toward the end or toward
// the top, with or without case. A match lies wholly in the text of one line record, its
// columns 1 to the text length: it never begins in the record's header (length, type,
// printer markers), never runs into the blanks that pad the record after the last
// non-blank character nor into its line end, and never spans two lines. Special lines
// (whose text length is 0) and the Start and End lines are never matched.
//
// Records that stand one after another in memory are scanned as one piece: the pattern's
// least common character (by the letter frequencies of office text) and its case partner
// are found with memchr / memrchr, the rest of the pattern is compared around each such
// candidate, and a candidate in a header or past a line's text is passed over at once. The
// first match in the scan's direction is the same whichever character is looked for first.
#include <optional>

#include "editor/commands/find_request.h"
#include "editor/text/line_area.h"

namespace kalmir {

// Where a search may find its match: toward the end, a match that begins at `from` or
// after it; toward the top, a match whose last character stands at `from` or before it.
// `from` may stand one column before the first or after the last column of a line, or on
// the Start or End line: the search then starts on the next line in its direction.
std::optional<TextPosition> find_text(const LineArea& area, FileExtent file,
                                      const FindRequest& request, TextPosition from);

// Where the next search starts, given the cursor: one character after it toward the end,
// one character before it toward the top. Right after a replacement made by a replace,
// the cursor already stands on the first character after the replaced text, and a search
// toward the end starts there instead, so a match that follows a replaced one directly is
// found (toward the top the cursor stands on the first replaced character, and one before
// it is right in both cases).
TextPosition search_start(TextPosition cursor, SearchDirection direction,
                          bool after_replacement = false);

}  // namespace kalmir
