// Checking the spelling of a 1 MB document with no errors, word by word as the check walk
// goes (next word start, the word, the word before it, the verdict): words per second, with
// the machine's English dictionary; the same document walked by Alt Z in the editor, from
// its first line to "Spell Warden Finished.". Also the walk alone and the loading of the
// dictionary.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "editor/screen/screen.h"
#include "editor/spell/spell_checker.h"
#include "editor/spell/spell_commands.h"
#include "editor/spell/spell_words.h"
#include "tests/support/editor_harness.h"

namespace {

using namespace kalmir::spell;

// The generator stops once its running count of line bytes reaches 1 << 20 (1,048,576); both byte
// rates below report this figure, not the size of the lines actually made.
constexpr std::size_t target_bytes = 1u << 20;
// Lines are broken so that a line plus a space and its next word stays under 65 columns; the walk
// passes the same margin to next_word_start, and the Alt Z case draws a ruler of 65 characters
// ending in R.
constexpr int right_margin = 65;
const std::string machine_dictionaries = "/usr/share/hunspell";

// Lines of up to 64 columns of sentences made of everyday words, no word twice in a row.
const std::vector<std::string>& document() {
    // Built once, on the first call, and shared by every benchmark; the views the walk keeps into
    // these strings stay valid because the vector never changes.
    static const std::vector<std::string> lines = [] {
        constexpr std::array<const char*, 40> words = {
            "the",           "letter",    "office",   "printer",  "margin",   "paragraph",
            "quick",         "brown",     "fox",      "jumps",    "over",     "lazy",
            "dog",           "spelling",  "checked",  "words",    "document", "together",
            "between",       "another",   "people",   "morning",  "evening",  "received",
            "wrote",         "friends",   "business", "weather",  "their",    "well-known",
            "mother-in-law", "don't",     "it's",     "children", "which",    "because",
            "question",      "important", "1991",     "yesterday"};
        // A fixed seed makes every run produce the same document, so timings compare across runs.
        std::mt19937 rng(7);
        std::vector<std::string> out;
        std::size_t total = 0;
        std::string line;
        // An index that no pick can equal, so the first word is never redrawn.
        std::size_t last = words.size();
        bool sentence_start = true;
        while (total < target_bytes) {
            std::size_t pick;
            do
                pick = rng() % words.size();
            while (pick == last);
            last = pick;
            std::string word = words[pick];
            if (sentence_start) word[0] = static_cast<char>(std::toupper(word[0]));
            // About one word in twelve ends a sentence with a full stop and capitalises the next
            // word; of the rest, about one in fifteen takes a comma, decided by a second draw.
            sentence_start = rng() % 12 == 0;
            if (sentence_start)
                word += '.';
            else if (rng() % 15 == 0)
                word += ',';
            // Example: a 58-character line and "paragraph," (10) give 58 + 10 + 1 = 69, which is
            // at least 65, so the line is finished first; a kept line is at most 64 characters and
            // adds its length plus two bytes to the total.
            if (line.size() + word.size() + 1 >= right_margin) {
                total += line.size() + 2;
                out.push_back(std::move(line));
                line.clear();
            }
            if (!line.empty()) line += ' ';
            line += word;
        }
        // The last, partly filled line is kept, though its bytes are not added to the total.
        out.push_back(line);
        return out;
    }();
    return lines;
}

bool have_english() {
    return std::filesystem::exists(machine_dictionaries + "/en_US.dic");
}

// Building the checker only names the directory and the language; the dictionary is read by open,
// which the callers time or test separately.
SpellChecker english_checker(const platform::DosFileSystem& files) {
    return SpellChecker(files, {{machine_dictionaries}, "en_US", {}});
}

// Calls `visit(word, previous)` for every word the walk stops at; returns the count.
template <class Visit>
std::size_t walk(const std::vector<std::string>& lines, Visit visit) {
    std::size_t count = 0;
    // Empty for the first line, then the line just walked, so word_before is also given the line
    // above.
    std::string_view previous_line;
    for (const auto& line : lines) {
        for (auto at = next_word_start(line, before_line, right_margin); at;
             at = next_word_start(line, *at, right_margin)) {
            visit(word_at(line, *at), word_before(line, *at, previous_line));
            ++count;
        }
        previous_line = line;
    }
    return count;
}

void BM_CheckDocument(benchmark::State& state) {
    if (!have_english()) return state.SkipWithError("no en_US dictionary on this machine");
    platform::DosFileSystem files{platform::DriveTable()};
    auto checker = english_checker(files);
    auto dir = std::filesystem::temp_directory_path() / "kalmir-spell-bench";
    std::filesystem::create_directories(dir);
    // The temporary directory is passed to open, and any status other than ready skips the run
    // before timing.
    if (checker.open(dir.string()) != OpenStatus::ready)
        return state.SkipWithError("the dictionary did not load");
    const auto& lines = document();
    std::size_t words = 0, stops = 0;
    // Words accumulate over all iterations, so the rate counter, divided by the total time, gives
    // words per second.
    for (auto _ : state) {
        words += walk(lines, [&](std::string_view word, std::string_view previous) {
            // Any verdict other than accepted counts as a stop; stops mark the run only after it
            // has been timed.
            if (checker.check(word, previous) != CheckResult::accepted) ++stops;
        });
    }
    if (stops) state.SkipWithError("the document is meant to have no errors");
    state.counters["words/s"] =
        benchmark::Counter(static_cast<double>(words), benchmark::Counter::kIsRate);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(target_bytes));
}
BENCHMARK(BM_CheckDocument)->Unit(benchmark::kMillisecond);

// Alt Z in an editor holding the document, the ruler's right margin at 65 as the lines are
// made for: every word but the first is checked (the walk starts after the cursor's word).
void BM_AltZOverDocument(benchmark::State& state) {
    if (!have_english()) return state.SkipWithError("no en_US dictionary on this machine");
    const auto& lines = document();
    // Room for the document's lines with 16 records to spare.
    kalmir::testing::EditorHarness h(kalmir::testing::EditorSetup{.records = lines.size() + 16});
    kalmir::CommandTable table = kalmir::build_command_table();
    // check_from_next_word uses the session this returns; the local table it registers into
    // outlives every use here, as ed.commands points at it.
    auto session = register_spell_commands(table, {{machine_dictionaries}, "en_US", {}});
    kalmir::Editor& ed = *h.ed;
    ed.commands = &table;
    h.set_ruler("L" + std::string(right_margin - 2, ' ') + "R");
    auto dir = std::filesystem::temp_directory_path() / "kalmir-spell-bench";
    std::filesystem::create_directories(dir);
    ed.defaults.set_text(kalmir::dflt::spell_path, dir.string());
    h.add_file("BENCH.TXT", lines);
    kalmir::init_screen(ed);
    ed.screen.active = true;
    // The words the editor checks in each round: every stop of the walk except the first, the
    // cursor's own word.
    const std::size_t words = walk(lines, [](std::string_view, std::string_view) {}) - 1;
    std::size_t checked = 0;
    for (auto _ : state) {
        // Each round puts the window at the file's start and the cursor at row 2, column 1, so
        // every round walks the same words.
        kalmir::FileState& f = ed.cur();
        f.window_top = f.first;
        f.cursor_row = 2;
        f.set_text_column(kalmir::TextColumn{1});
        check_from_next_word(ed, *session);
        // A message that does not begin with walk_finished (rfind at 0 is a prefix test) means the
        // walk halted on a word, and the run is skipped.
        if (h.message().rfind(walk_finished, 0) != 0)
            return state.SkipWithError("the walk stopped before the end");
        // Counted from the walk above, not reported by the command.
        checked += words;
    }
    state.counters["words/s"] =
        benchmark::Counter(static_cast<double>(checked), benchmark::Counter::kIsRate);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(target_bytes));
}
BENCHMARK(BM_AltZOverDocument)->Unit(benchmark::kMillisecond);

// The walk without checking, the part of the check rate that is not the dictionary; no dictionary
// is needed.
void BM_WalkOnly(benchmark::State& state) {
    const auto& lines = document();
    std::size_t words = 0;
    for (auto _ : state)
        words += walk(lines, [](std::string_view word, std::string_view previous) {
            // DoNotOptimize keeps the views, and with them the walk, from being optimised away.
            benchmark::DoNotOptimize(word);
            benchmark::DoNotOptimize(previous);
        });
    state.counters["words/s"] =
        benchmark::Counter(static_cast<double>(words), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WalkOnly)->Unit(benchmark::kMillisecond);

void BM_LoadDictionary(benchmark::State& state) {
    if (!have_english()) return state.SkipWithError("no en_US dictionary on this machine");
    platform::DosFileSystem files{platform::DriveTable()};
    auto dir = std::filesystem::temp_directory_path() / "kalmir-spell-bench";
    std::filesystem::create_directories(dir);
    // A new checker in each iteration, so each time includes the whole load; the status returned
    // by open is not tested.
    for (auto _ : state) {
        auto checker = english_checker(files);
        benchmark::DoNotOptimize(checker.open(dir.string()));
    }
}
BENCHMARK(BM_LoadDictionary)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
