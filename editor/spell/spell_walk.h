#pragma once
// The spelling walk over the lines of a file: from a place in the text to the next word the
// check stops at. The walk goes word by word as Ctrl Right does; a word that begins at or
// right of the right margin is never checked (the walk goes on at the next line), and
// special lines and blank lines are passed over.
#include <optional>
#include <string_view>

#include "editor/text/columns.h"
#include "editor/text/line_area.h"
#include "editor/text/record_index.h"

namespace kalmir::spell {

struct WordPlace {
    RecordIndex record;
    TextColumn column{1};
    friend bool operator==(const WordPlace&, const WordPlace&) = default;
};

// The start of the next word after the word at `from`, on the lines before `end` (the
// file's End record); none when the text has no further word left of the margin.
std::optional<WordPlace> next_word_to_check(const LineArea& lines, RecordIndex end, WordPlace from,
                                            TextColumn right_margin);

// The text of a line as the walk reads it: a special line has none.
std::string_view walk_text(const LineArea& lines, RecordIndex record);

}  // namespace kalmir::spell
