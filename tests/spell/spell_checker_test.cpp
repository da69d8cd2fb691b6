// The checker's verdicts on words: found, not found, doubled, hyphenated, in the PC's
// accented letters against dictionaries in UTF-8 and ISO 8859-1.
#include "editor/spell/spell_checker.h"

#include <gtest/gtest.h>

#include <random>

#include "editor/spell/spell_words.h"

#include "tests/spell/spell_test_support.h"

namespace kalmir::spell {
namespace {

using testing::ScratchDir;

// Each test gets a fresh scratch copy of the UTF-8 test dictionary, and SetUp stops the test at
// once if the checker cannot open it, so no verdict below is measured against a checker that has
// no dictionary.
class Verdicts : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(checker.open(dir), OpenStatus::ready); }

    // Declared first because members are built in declaration order: dir below calls
    // dictionary_copy on scratch, which must already exist, and scratch is also destroyed only
    // after checker.
    ScratchDir scratch;
    // Built with no drive mappings, so the plain scratch paths reach the file system as given; it
    // is declared before checker, which is handed it.
    platform::DosFileSystem files{platform::DriveTable()};
    std::string dir = scratch.dictionary_copy("utf8", "dic");
    // no_system_dictionaries keeps the checker from falling back to a machine dictionary, so every
    // verdict below comes from the copied one.
    SpellChecker checker{files, testing::no_system_dictionaries()};
};

// One expected verdict: the word checked, the word just before it (empty when there is none), and
// the result.
struct Case {
    const char* word;
    const char* previous;
    CheckResult result;
};

// Every case runs even after one fails, since EXPECT_EQ does not stop the test, and the failure
// message names the word pair.
void expect_verdicts(SpellChecker& checker, std::initializer_list<Case> cases) {
    for (const auto& c : cases)
        EXPECT_EQ(checker.check(c.word, c.previous), c.result)
            << '"' << c.word << "\" after \"" << c.previous << '"';
}

// Only a leading capital or all capitals are accepted; a capital elsewhere in the word, as in
// hellO, is reported.
TEST_F(Verdicts, WordsFoundAndNotFound) {
    expect_verdicts(checker,
                    {
                        {"hello", "", CheckResult::accepted},
                        {"Hello", "", CheckResult::accepted},  // a capital at the start
                        {"HELLO", "", CheckResult::accepted},  // all capitals
                        {"dogs", "", CheckResult::accepted},   // an ending the affix file allows
                        {"don't", "", CheckResult::accepted},
                        {"etc.", "", CheckResult::accepted},    // an abbreviation
                        {"world.", "", CheckResult::accepted},  // a sentence's end
                        {"1991", "", CheckResult::accepted},    // no letters: nothing to look up
                        {"3.14", "", CheckResult::accepted},
                        {"", "", CheckResult::accepted},
                        {"teh", "", CheckResult::not_found},
                        {"hellO", "", CheckResult::not_found},
                        {"foxs", "", CheckResult::not_found},  // fox takes no ending
                        {"Kalmir", "", CheckResult::not_found},
                    });
}

// A repeat needs the previous word to match regardless of case and a trailing period, but the
// spelling check comes first, so teh after teh is not_found rather than repeated_word, and a
// repeated number is no repeat at all.
TEST_F(Verdicts, TheSameWordTwiceInSuccession) {
    expect_verdicts(checker,
                    {
                        {"the", "the", CheckResult::repeated_word},
                        {"the", "The", CheckResult::repeated_word},              // in either case
                        {"dog.", "dog", CheckResult::repeated_word},             // "dog dog."
                        {"Z\x81rich", "Z\x9Arich", CheckResult::repeated_word},  // ü and Ü
                        {"the", "a", CheckResult::accepted},
                        {"the", "", CheckResult::accepted},
                        {"teh", "teh", CheckResult::not_found},  // a misspelling is told first
                        {"1991", "1991", CheckResult::accepted},
                    });
}

// A hyphenated word passes when the whole word or every part is known; otherwise it gets its own
// verdict, unresolved_hyphenated, rather than not_found, while doubled hyphens and a numeric part
// pass.
TEST_F(Verdicts, HyphenatedWordsNeedEveryPart) {
    expect_verdicts(checker,
                    {
                        {"well-known", "", CheckResult::accepted},     // in the dictionary whole
                        {"mother-in-law", "", CheckResult::accepted},  // each part is
                        {"quick-brown-fox.", "", CheckResult::accepted},
                        {"dog--fox", "", CheckResult::accepted},  // a dash between words
                        {"1990-dogs", "", CheckResult::accepted},
                        {"well-knwon", "", CheckResult::unresolved_hyphenated},
                        {"xyzzy-dog", "", CheckResult::unresolved_hyphenated},
                    });
}

// Words joined by the hard-space byte are checked part by part, so one bad part decides the
// verdict for the whole.
TEST_F(Verdicts, HardSpacesAndSoftPeriods) {
    expect_verdicts(checker,
                    {
                        {"hello\x16world", "", CheckResult::accepted},  // joined by a hard space
                        {"hello\x16wrold", "", CheckResult::not_found},
                        {"hello\x16well-knwon", "", CheckResult::unresolved_hyphenated},
                        {"etc\xFA", "", CheckResult::accepted},  // a soft period ends it
                        {"world\xFA", "world", CheckResult::repeated_word},
                    });
    // Given the offset of the word's first letter inside the parentheses, word_at keeps the
    // trailing soft period but stops before the closing parenthesis.
    EXPECT_EQ(word_at("(etc\xFA)", 1), "etc\xFA");
}

// The words are in the PC character set while the dictionary is UTF-8, so each is converted before
// lookup; a different accent, or none where the dictionary has one, gives not_found.
TEST_F(Verdicts, AccentedLettersOfThePcCharacterSet) {
    expect_verdicts(checker, {
                                 {"caf\x82", "", CheckResult::accepted},   // café
                                 {"caf\x82s", "", CheckResult::accepted},  // with its ending
                                 {"CAF\x90", "", CheckResult::accepted},   // CAFÉ
                                 {"na\x8Bve", "", CheckResult::accepted},  // naïve
                                 {"\x81"
                                  "ber",
                                  "", CheckResult::accepted},              // über
                                 {"cr\x8Ame", "", CheckResult::accepted},  // crème
                                 {"fa\x87"
                                  "ade",
                                  "", CheckResult::accepted},              // façade
                                 {"caf\x8A", "", CheckResult::not_found},  // cafè
                                 {"cafe", "", CheckResult::not_found},
                             });
}

// The same PC-set words against the ISO 8859-1 copy, with its own scratch directory and checker,
// because the fixture would open the UTF-8 copy.
TEST(VerdictsInLatin1, AccentedLettersAgainstAnIso8859Dictionary) {
    ScratchDir scratch;
    platform::DosFileSystem files{platform::DriveTable()};
    SpellChecker checker{files, testing::no_system_dictionaries()};
    ASSERT_EQ(checker.open(scratch.dictionary_copy("latin1", "dic")), OpenStatus::ready);
    expect_verdicts(checker,
                    {
                        {"caf\x82", "", CheckResult::accepted},
                        {"na\x8Bve", "", CheckResult::accepted},
                        {"Stra\xE1"
                         "e",
                         "", CheckResult::accepted},  // ß
                        {"hello", "", CheckResult::accepted},
                        {"caf\x8A", "", CheckResult::not_found},
                        {"w\xE0rd", "", CheckResult::not_found},  // α has no place in the set
                    });
    // A word whose letter the dictionary's character set cannot hold is still added, and check
    // accepts it afterwards.
    EXPECT_EQ(checker.add("w\xE0rd"), AddStatus::added);
    EXPECT_EQ(checker.check("w\xE0rd"), CheckResult::accepted);
}

// 3000 random lines, each byte random with chance three in four, are walked word by word under
// random margins; only rising word starts that stay left of the margin are checked, besides the
// calls returning.
TEST_F(Verdicts, LinesOfAnyBytesAtAll) {
    // A fixed seed makes every run see the same lines.
    std::mt19937 rng(3);
    std::string previous_line;
    for (int n = 0; n < 3000; ++n) {
        // Lengths run from 0 to 129, so empty lines are included.
        std::string line(rng() % 130, ' ');
        for (auto& c : line)
            if (rng() % 4) c = static_cast<char>(rng() % 256);
        // Margins run from 1 to 140, some shorter than the line and some longer.
        int right_margin = 1 + static_cast<int>(rng() % 140);
        // before_line is the start value handed to next_word_start for the first word, and as last
        // it also bounds the first offset from below.
        int last = before_line;
        for (auto at = next_word_start(line, before_line, right_margin); at;
             at = next_word_start(line, *at, right_margin)) {
            ASSERT_GT(*at, last);
            ASSERT_LT(*at, right_margin);
            last = *at;
            auto word = word_at(line, *at);
            // word_before is given previous_line so the first word on a line can be compared with
            // the last word of the line above for the repeat check.
            auto result = checker.check(word, word_before(line, *at, previous_line));
            // About one not_found word in 500 is added, so later checks also meet a growing add
            // list.
            if (result == CheckResult::not_found && rng() % 500 == 0) {
                EXPECT_EQ(checker.add(word), AddStatus::added);
            }
        }
        previous_line = line;
    }
}

// give_up drops the dictionary, after which check reports dictionary_unreadable and add
// no_add_list; opening the same directory again restores normal verdicts.
TEST_F(Verdicts, NoVerdictWithoutADictionary) {
    checker.give_up();
    EXPECT_FALSE(checker.is_resident());
    EXPECT_EQ(checker.check("hello"), CheckResult::dictionary_unreadable);
    EXPECT_EQ(checker.add("hello"), AddStatus::no_add_list);
    ASSERT_EQ(checker.open(dir), OpenStatus::ready);
    EXPECT_EQ(checker.check("hello"), CheckResult::accepted);
}

}  // namespace
}  // namespace kalmir::spell
