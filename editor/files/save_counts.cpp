/*
 * Counts the words and sentences of saved records and formats the report shown after a save.
 * WordCounter::add scans each ordinary line's text. count_words feeds it a range of records.
 * save_report_lines right-aligns each figure in six columns and adds the word and sentence lines
 * only for text that reads like prose.
 */
#include "editor/files/save_counts.h"

namespace kalmir {
namespace {

constexpr std::uint8_t blank = 0x20;
constexpr std::uint8_t cr = 0x0D;
constexpr std::uint8_t lf = 0x0A;

// "     7", "123456", "1234567".
std::string figure(std::uint64_t value) {
    std::string digits = std::to_string(value);
    constexpr std::size_t width = 6;
    // Pads on the left only, so 7 becomes five blanks and 7, while 1234567 keeps all seven digits.
    if (digits.size() < width) digits.insert(0, width - digits.size(), ' ');
    return digits;
}

}  // namespace

void WordCounter::add(ConstRecordView r) {
    // With no sentence test, nothing is counted, not even words.
    if (r.is_special() || !test_) return;
    const auto text = r.text();
    const std::size_t len = static_cast<std::size_t>(r.text_length());
    // the byte at i, with the line end after the text
    auto at = [&](std::size_t i) -> std::uint8_t { return i < len ? text[i] : i == len ? cr : lf; };
    std::size_t i = 0;
    while (i < len) {
        if (text[i] <= blank) {
            ++i;
            continue;
        }
        ++counts_.words;
        while (i < len && text[i] > blank) {
            if (test_(text[i], at(i + 1), at(i + 2))) {
                ++counts_.sentences;
                // Skips the tested byte and the one after it, then the outer loop looks for the
                // next word.
                i += 2;
                break;
            }
            ++i;
        }
    }
}

TextCounts count_words(const LineArea& lines, RecordIndex first, RecordIndex last,
                       SentenceEndTest test) {
    WordCounter counter(test);
    for (RecordIndex i = first; i < last; ++i)
        counter.add(lines[i]);
    return counter.counts();
}

std::vector<std::string> save_report_lines(std::uint64_t bytes_read, std::uint64_t bytes_written,
                                           const TextCounts& counts) {
    std::vector<std::string> out = {
        "  Bytes read from disk----: " + figure(bytes_read),
        "  Bytes written to disk---: " + figure(bytes_written),
    };
    constexpr std::uint64_t most_words_per_sentence = 40;
    // Three sentences and 100 words give 100 < 120, so the counts are shown; 130 words would leave
    // them out.
    if (counts.sentences > 0 && counts.words < most_words_per_sentence * counts.sentences) {
        out.push_back("          words to disk---: " + figure(counts.words));
        out.push_back("      sentences to disk---: " + figure(counts.sentences));
    }
    return out;
}

}  // namespace kalmir
