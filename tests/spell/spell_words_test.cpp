// The word walk of the spelling check: next word start with the right-margin rule, the
// looked-up part of a word, and the word before it for the doubled-word test.
#include "editor/spell/spell_words.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kalmir::spell {
namespace {

TEST(NextWordStart, MovesAsCtrlRightAndStopsShortOfTheRightMargin) {
    struct Case {
        const char* text;
        int column;
        int right_margin;
        std::optional<int> start;
    };
    const Case cases[] = {
        {"one two  three", before_line, 65, 1},     // a new line: its first word
        {"   indented", before_line, 65, 4},        // blanks at the start are passed over
        {"one two  three", 1, 65, 5},               // from a word's start
        {"one two  three", 2, 65, 5},               // from inside a word
        {"one two  three", 4, 65, 5},               // from the blank after it
        {"one two  three", 5, 65, 10},              // over two blanks
        {"one two  three", 10, 65, std::nullopt},   // the last word: next line
        {"one two  three", 30, 65, std::nullopt},   // past the text
        {"", before_line, 65, std::nullopt},        // an empty line
        {"      ", before_line, 65, std::nullopt},  // a line of blanks
        {"(Hi), \"you\"", 1, 65, 7},                // punctuation belongs to the run
        {"one two three", 1, 9, 5},                 // "two" begins left of R
        {"one two three", 5, 9, std::nullopt},      // "three" begins at R: not checked
        {"one two three", 5, 8, std::nullopt},      // right of R
        {"one twothree", 1, 6, 5},                  // begins left of R, runs past it
        {"abc", before_line, 1, std::nullopt},      // at R in column 1
    };
    for (const auto& c : cases)
        EXPECT_EQ(next_word_start(c.text, c.column, c.right_margin), c.start)
            << '"' << c.text << "\" from " << c.column << " R " << c.right_margin;
}

TEST(NextWordStart, WalksEveryWordOfALine) {
    std::string text = "  The quick, brown fox.  ";
    std::vector<std::string> seen;
    for (auto at = next_word_start(text, before_line, 65); at; at = next_word_start(text, *at, 65))
        seen.emplace_back(word_at(text, *at));
    EXPECT_EQ(seen, (std::vector<std::string>{"The", "quick", "brown", "fox."}));
}

TEST(WordAt, LooksUpTheWordWithoutItsPunctuation) {
    struct Case {
        const char* text;
        int column;
        const char* word;
    };
    const Case cases[] = {
        {"hello world", 1, "hello"},
        {"hello world", 4, "hello"},  // the column inside the word
        {"hello world", 9, "world"},
        {"hello world", 6, ""},   // a blank
        {"hello world", 40, ""},  // past the text
        {"hello", 0, ""},
        {"(Hello,", 1, "Hello"},
        {"\"quoted\"", 1, "quoted"},
        {"'tis", 1, "tis"},
        {"dogs'", 1, "dogs"},
        {"don't", 1, "don't"},
        {"end.", 1, "end."},  // periods stay: abbreviations keep them
        {"etc.)", 1, "etc."},
        {"e.g.,", 1, "e.g."},
        {"well-known", 1, "well-known"},
        {"-dash-", 1, "dash"},
        {"1991,", 1, "1991"},
        {"--", 1, ""},
        {"...", 1, ""},
        {"caf\x82!", 1, "caf\x82"},  // CP437 accented letters are letters
        {"\x9A"
         "ber",
         1,
         "\x9A"
         "ber"},  // Ü
        {"Stra\xE1"
         "e",
         1,
         "Stra\xE1"
         "e"},  // ß
        {"\xAE"
         "oui\xAF",
         1, "oui"},         // guillemets are punctuation
        {"5\x9C", 1, "5"},  // £ is no letter
    };
    for (const auto& c : cases)
        EXPECT_EQ(word_at(c.text, c.column), c.word) << '"' << c.text << "\" at " << c.column;
}

TEST(WordAt, TellsLettersFromOtherBytes) {
    for (int b : {0x61, 0x5A, 0x80, 0x87, 0x8E, 0x90, 0x99, 0xA0, 0xA4, 0xA5, 0xE1})
        EXPECT_TRUE(is_letter(static_cast<std::uint8_t>(b))) << b;
    for (int b : {0x30, 0x2D, 0x27, 0x20, 0x9B, 0x9C, 0x9F, 0xA8, 0xB3, 0xE0, 0xE3, 0xFF, 0x01})
        EXPECT_FALSE(is_letter(static_cast<std::uint8_t>(b))) << b;
    EXPECT_TRUE(is_word_character('7'));
}

TEST(WordBefore, FindsTheWordJustBeforeOnlyAcrossBlanks) {
    struct Case {
        const char* text;
        int column;
        const char* previous_line;
        const char* before;
    };
    const Case cases[] = {
        {"the the", 5, "", "the"},
        {"the   the", 7, "", "the"},
        {"the the", 6, "", "the"},      // the column inside the word
        {"and the The", 9, "", "the"},  // case is the checker's business
        {"the, the", 6, "", ""},        // a comma between them
        {"the (the", 6, "", ""},        // the second word opens with punctuation
        {"(the the)", 6, "", "the"},
        {"the. The", 6, "", ""},                 // a sentence ends between them
        {"first", 1, "ends with the  ", "the"},  // the first word of a line
        {"first", 1, "", ""},                    // no line before
        {"  first", 3, "end.", ""},
        {"the the", 4, "", ""},  // a blank: no word at the column
        {"the the", 1, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(word_before(c.text, c.column, c.previous_line), c.before)
            << '"' << c.text << "\" at " << c.column << " after \"" << c.previous_line << '"';
}

}  // namespace
}  // namespace kalmir::spell
