#pragma once
// The fill character and the charts characters are chosen from: the line chart (line
// drawing and the box definition panel) and the chart of all 256 codes (Alt G), and putting
// the fill character into a line as a typed key would (Ctrl G, and the trail that drag mode
// leaves as the cursor moves).
#include <cstdint>
#include <span>

#include "editor/blocks/block_rect.h"

namespace kalmir {

// The line chart, in its order: the strokes │ ║ ─ ═, the T-pieces, the crossings, the
// corners, and █ ▄ ▀ ▌ ▐ : | . + - _ =.
std::span<const std::uint8_t> line_chart_characters();

// The chart of all codes: 8 rows of 32, code = row * 32 + column (both from 0).
inline constexpr int character_chart_rows = 8;
inline constexpr int character_chart_columns = 32;
std::uint8_t character_chart_code(int row, int column);
// What the chart shows for a code: the tab, line-feed, form-feed, carriage-return and end-of-
// file codes show as blanks.
std::uint8_t character_chart_shown(std::uint8_t code);
// The fill character that F10 on a chart code makes: those five codes and 0xFF give a blank.
std::uint8_t fill_character_from_chart(std::uint8_t code);

enum class PutMode { insert, overtype };
enum class PutResult {
    done,
    line_full,     // insert into a line whose text reaches the right margin: nothing changed
    special_line,  // special lines take no characters: nothing changed
};

// Puts c at `column` of a line as typing does without word wrap: inserting (the text from the
// column on and the markers at or right of it move one column right, markers never past the
// right margin) or overwriting; the text length follows.
PutResult put_character(RecordView line, TextColumn column, std::uint8_t c, PutMode mode,
                        TextColumn right_margin);

}  // namespace kalmir
