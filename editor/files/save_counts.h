#pragma once
// The word and sentence counts of saved text, and the report shown after a save: bytes read
// and written and, for prose, words and sentences.
#include <cstdint>
#include <string>
#include <vector>

#include "editor/text/line_area.h"

namespace kalmir {

// The rule that says where a sentence ends (it belongs to the reformat, a library above
// this one, which hands it in): true when `last`, written after `before_last`, ends a
// sentence and `next` follows it.
using SentenceEndTest = bool (*)(std::uint8_t before_last, std::uint8_t last, std::uint8_t next);

struct TextCounts {
    std::uint64_t words = 0;
    std::uint64_t sentences = 0;
    friend bool operator==(const TextCounts&, const TextCounts&) = default;
};

// Counts words and sentences line by line. A word is a run of characters above blank; at
// each character of a word the sentence test is asked about that character and the two
// after it (a line ends with CR LF); when it holds, a sentence is counted, the next
// character is passed over and the word ends. Printer markers stand between characters
// and split nothing; special lines hold no words.
class WordCounter {
  public:
    explicit WordCounter(SentenceEndTest test) : test_(test) {}
    void add(ConstRecordView record);
    const TextCounts& counts() const { return counts_; }

  private:
    SentenceEndTest test_;
    TextCounts counts_;
};

// The counts of the records [first, last).
TextCounts count_words(const LineArea& lines, RecordIndex first, RecordIndex last,
                       SentenceEndTest test);

// The report lines: bytes read and written, each figure six characters wide (wider when it
// needs more), and the words and sentences when at least one sentence was counted and there
// are fewer than 40 words to a sentence.
std::vector<std::string> save_report_lines(std::uint64_t bytes_read, std::uint64_t bytes_written,
                                           const TextCounts& counts);

}  // namespace kalmir
