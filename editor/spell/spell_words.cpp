/*
 * Splits a line into runs of non-blanks, with every offset past the text counted as a blank, and
 * derives from those runs where the walk goes next, the looked-up word and the word before it.
 * Columns become 0-based offsets through offset_of, which refuses columns below 1. word_of trims a
 * run to its looked-up part, and word_before trims both words the same way.
 */
#include "editor/spell/spell_words.h"

#include "platform/cp437.h"

namespace kalmir::spell {
namespace {

constexpr char blank = ' ';

// A run of non-blanks: [first, end) as 0-based offsets into the text.
struct Run {
    std::size_t first = 0;
    std::size_t end = 0;
};

// Offsets at or past the end read as blanks, so the run scans stop at the text's end with no
// separate size check.
bool is_blank_at(std::string_view text, std::size_t i) {
    return i >= text.size() || text[i] == blank;
}

std::uint8_t byte_at(std::string_view text, std::size_t i) {
    return static_cast<std::uint8_t>(text[i]);
}

// The run holding offset i, if i holds a non-blank.
std::optional<Run> run_at(std::string_view text, std::size_t i) {
    if (is_blank_at(text, i)) return std::nullopt;
    Run r{i, i};
    while (r.first > 0 && !is_blank_at(text, r.first - 1))
        --r.first;
    while (!is_blank_at(text, r.end))
        ++r.end;
    return r;
}

// The last run that ends at or before offset i.
std::optional<Run> run_before(std::string_view text, std::size_t i) {
    // Steps back over blanks; none when only blanks stand before offset i.
    while (i > 0 && is_blank_at(text, i - 1))
        --i;
    if (i == 0) return std::nullopt;
    return run_at(text, i - 1);
}

bool is_period(char c) {
    return c == '.' || c == soft_period;
}

// The looked-up part of a run: no leading punctuation, no trailing punctuation but periods.
Run word_of(std::string_view text, Run r) {
    // "(Hello," loses "(" at the front and "," at the back; "etc.)" loses ")" and stops at the
    // period. A run with no word character shrinks to an empty range at its end.
    while (r.first < r.end && !is_word_character(byte_at(text, r.first)))
        ++r.first;
    while (r.end > r.first && !is_word_character(byte_at(text, r.end - 1)) &&
           !is_period(text[r.end - 1]))
        --r.end;
    return r;
}

std::string_view view(std::string_view text, Run r) {
    return text.substr(r.first, r.end - r.first);
}

// Column 0 (before_line) gives none, so next_word_start scans from offset 0 without skipping a
// word.
std::optional<std::size_t> offset_of(int column) {
    if (column < 1) return std::nullopt;
    return static_cast<std::size_t>(column - 1);
}

}  // namespace

bool is_letter(std::uint8_t c) {
    char32_t u = platform::cp437_to_unicode(c);
    if ((u >= U'A' && u <= U'Z') || (u >= U'a' && u <= U'z')) return true;
    // The Latin-1 letters: the PC's accented letters, among them ß.
    return u >= 0xC0 && u <= 0xFF && u != 0xD7 && u != 0xF7;
}

bool is_word_character(std::uint8_t c) {
    return (c >= '0' && c <= '9') || is_letter(c);
}

std::optional<int> next_word_start(std::string_view text, int column, int right_margin) {
    std::size_t i = 0;
    // "ab cd" from column 1 skips "ab", then the blank, and gives 4. From column 0 it gives 1. A
    // column on a blank skips no word.
    if (auto at = offset_of(column)) {
        i = *at;
        while (!is_blank_at(text, i))
            ++i;
    }
    while (i < text.size() && text[i] == blank)
        ++i;
    if (i >= text.size()) return std::nullopt;
    int start = static_cast<int>(i) + 1;
    // With right margin 4, the start 4 in "ab cd" gives none.
    if (start >= right_margin) return std::nullopt;
    return start;
}

std::string_view word_at(std::string_view text, int column) {
    auto at = offset_of(column);
    if (!at) return {};
    auto run = run_at(text, *at);
    if (!run) return {};
    return view(text, word_of(text, *run));
}

std::string_view word_before(std::string_view text, int column, std::string_view previous_line) {
    auto at = offset_of(column);
    if (!at) return {};
    auto run = run_at(text, *at);
    if (!run) return {};
    Run word = word_of(text, *run);
    // "(the" trims to a later start than its run, so it is no doubled word.
    if (word.first != run->first || word.first == word.end) return {};

    std::string_view where = text;
    auto before = run_before(text, run->first);
    // The first word of the line is compared with the last run of previous_line.
    if (!before) {
        where = previous_line;
        before = run_before(previous_line, previous_line.size());
    }
    if (!before) return {};
    Run previous = word_of(where, *before);
    // In "the. the" the period is kept, so the trimmed end matches the run's end, but its last
    // byte is no word character, so it is refused.
    if (previous.end != before->end || previous.first == previous.end ||
        !is_word_character(byte_at(where, previous.end - 1)))
        return {};
    return view(where, previous);
}

}  // namespace kalmir::spell
