// The spelling walk from one word to the next over the lines of a file.
#include "editor/spell/spell_walk.h"

#include "editor/spell/spell_words.h"

namespace kalmir::spell {

std::string_view walk_text(const LineArea& lines, RecordIndex record) {
    auto line = lines[record];
    return line.is_special() ? std::string_view{} : line.text_view();
}

std::optional<WordPlace> next_word_to_check(const LineArea& lines, RecordIndex end, WordPlace from,
                                            TextColumn right_margin) {
    int column = from.column.value;
    for (RecordIndex r = from.record; r < end; ++r, column = before_line) {
        if (auto start = next_word_start(walk_text(lines, r), column, right_margin.value))
            return WordPlace{r, TextColumn{*start}};
    }
    return std::nullopt;
}

}  // namespace kalmir::spell
