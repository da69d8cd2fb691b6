#pragma once
// The words of one line as the spelling check walks them: where the next word starts (as
// Ctrl Right finds it, and never at or right of the right margin), the part of a word that
// is looked up, and the word just before it for the doubled-word test. A line is its text
// in the editor's bytes; columns count from 1 as text columns do, and columns past the
// text hold blanks.
#include <cstdint>
#include <optional>
#include <string_view>

namespace kalmir::spell {

// Bytes of the text with a meaning of their own: the hard space joins two words into one
// for the walk (the checker looks at each), the soft period is a period.
inline constexpr char hard_space = '\x16';
inline constexpr char soft_period = '\xFA';

// The column before a line's first one: the walk stands there when it enters a new line,
// so that a word in column 1 is the next word.
inline constexpr int before_line = 0;

// Letters (ASCII and the accented letters of the PC character set) and digits: what a
// looked-up word begins and ends with.
bool is_word_character(std::uint8_t c);
bool is_letter(std::uint8_t c);

// Where the walk goes from `column`: past the rest of the word there, then past blanks, to
// the start of the next word, as Ctrl Right moves. None when the line has no further word,
// or when that word begins at or right of the right margin: the walk then goes on at the
// next line, from before_line.
std::optional<int> next_word_start(std::string_view text, int column, int right_margin);

// The word holding the column, as the checker looks it up: the run of non-blanks around
// the column without its leading punctuation and its trailing punctuation other than
// periods and soft periods ("(Hello," gives "Hello", "etc.)" gives "etc."). Empty on a
// blank or a run without letters or digits.
std::string_view word_at(std::string_view text, int column);

// The word just before the one holding the column, for the doubled-word test: the
// previous word on the line, or for the first word of a line the last word of
// `previous_line` (empty when there is none, as before a blank or special line). Empty
// unless only blanks or the line break stand between the two words: "the, the" and
// "the (the" are no doubled word.
std::string_view word_before(std::string_view text, int column, std::string_view previous_line);

}  // namespace kalmir::spell
