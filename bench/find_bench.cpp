// Find and replace on a 50 MB document: a find of a word near the end (MB/s over the text
// searched, for both case rules, a rare and a frequent first character, and toward the
// top), and a replace of every "the" by "THE" without questions, made with the find
// scanner and direct record edits, beside sed doing the same to the same file. The direct
// replace is the lower bound of what the replay through the edit loop can reach.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench_support.h"
#include "editor/commands/find_scan.h"
#include "editor/commands/replace_sequence.h"
#include "editor/core/edit_loop.h"
#include "editor/screen/screen.h"
#include "editor/state/line_ops.h"

namespace {

using namespace kalmir;

// The words of the document hold every letter but no digit, so a pattern that begins with a
// digit has a rare first character, and one that begins with "t" a frequent one.
constexpr std::string_view needle = "the 1991 zephyrine";  // 10 lines before the end
constexpr std::string_view top_needle = "2024 top line";   // on line 10

// The document in memory, with the two needles written into it.
struct Document {
    std::unique_ptr<testing::EditorHarness> doc = load_document();
    Editor* ed = doc->ed.get();
    FileExtent file{ed->cur().first, ed->cur().end};
    std::int64_t bytes = static_cast<std::int64_t>(std::filesystem::file_size(document_path()));

    Document() {
        put(file.end - 10, needle);
        put(file.start + 10, top_needle);
    }
    void put(RecordIndex line, std::string_view text) {
        RecordView r = ed->lines[line];
        std::memcpy(r.text().data() + 5, text.data(), text.size());
        recompute_text_length(r);
    }
};

Document& document() {
    static Document d;
    return d;
}

void find_once(benchmark::State& state, std::string pattern, SearchDirection dir, CaseMode mode) {
    Document& d = document();
    FindRequest r{std::move(pattern), dir, mode};
    TextPosition from = dir == SearchDirection::toward_end
                            ? position_at(d.file.first_line(), TextCol{1})
                            : position_at(d.file.last_line(), TextCol{200});
    std::optional<TextPosition> hit;
    for (auto _ : state) {
        hit = find_text(d.ed->lines, d.file, r, from);
        benchmark::DoNotOptimize(hit);
    }
    if (!hit) state.SkipWithError("not found");
    state.SetBytesProcessed(state.iterations() * d.bytes);
}

void BM_FindNearTheEnd(benchmark::State& state) {
    find_once(state, "1991 zephyrine", SearchDirection::toward_end, CaseMode::ignore);
}
void BM_FindNearTheEndExactCase(benchmark::State& state) {
    find_once(state, "1991 zephyrine", SearchDirection::toward_end, CaseMode::respect);
}
// every letter of "zephyrine" is common in this text (its words make a pangram): the
// scanner's first character, "z", turns up in every "lazy"
void BM_FindOnlyCommonLetters(benchmark::State& state) {
    find_once(state, "zephyrine", SearchDirection::toward_end, CaseMode::ignore);
}
// "t" and "T" stand every few characters; the scanner looks for the "1" first
void BM_FindFrequentFirstCharacter(benchmark::State& state) {
    find_once(state, "the 1991", SearchDirection::toward_end, CaseMode::ignore);
}
void BM_FindTowardTheTop(benchmark::State& state) {
    find_once(state, "2024 top", SearchDirection::toward_top, CaseMode::ignore);
}
BENCHMARK(BM_FindNearTheEnd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindNearTheEndExactCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindOnlyCommonLetters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindFrequentFirstCharacter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindTowardTheTop)->Unit(benchmark::kMillisecond);

// Every "the" (any case) becomes "THE": each search starts where a replace's FindNext
// starts after a replacement, and the match is overtyped in its record.
void BM_ReplaceAllDirect(benchmark::State& state) {
    Document& d = document();
    FindRequest r{"the", SearchDirection::toward_end, CaseMode::ignore};
    const std::string_view by = "THE";
    std::size_t replaced = 0;
    for (auto _ : state) {
        ReplaceRun run(r, *replace_sequence(r.pattern, by, r.direction));
        run.answer_replace(ReplaceAnswer::all);
        replaced = 0;
        TextPosition cursor{d.file.start, TextColumn{0}};
        while (auto hit = find_text(d.ed->lines, d.file, run.request(), run.search_from(cursor))) {
            run.found();
            RecordView rec = d.ed->lines[hit->record];
            std::memcpy(&rec.at(hit->column), by.data(), by.size());
            cursor = position_at(hit->record, TextCol{hit->column + static_cast<int>(by.size())});
            ++replaced;
        }
    }
    state.SetBytesProcessed(state.iterations() * d.bytes);
    state.counters["replaced"] = static_cast<double>(replaced);
}
BENCHMARK(BM_ReplaceAllDirect)->Unit(benchmark::kMillisecond);

// The same replace as the user makes it: Esc, "/the/THE/", Enter, x at the first question,
// and the replay of its key sequence through the edit loop (every key dispatched, the
// screen refreshed each turn) until "String not found". A fresh document each time.
void BM_ReplaceAllThroughTheReplay(benchmark::State& state) {
    std::int64_t bytes = static_cast<std::int64_t>(std::filesystem::file_size(document_path()));
    const CommandTable commands = build_command_table();
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = load_document();
        init_screen(*doc->ed);
        // an empty first line, so the first search starts before the first "the"
        insert_line_below(*doc->ed, doc->ed->cur().first);
        doc->type(R"(Esc "/the/THE/" Enter Wait x)");
        state.ResumeTiming();
        try {
            edit_loop(*doc->ed, commands);
        } catch (const platform::InputExhausted&) {
        }
        if (doc->ed->last_message.empty() && doc->message().find("String not found") != 0)
            state.SkipWithError("the replace did not end with String not found");
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_ReplaceAllThroughTheReplay)->Unit(benchmark::kMillisecond)->Iterations(1);

// sed on the same file, output thrown away (so neither side writes a file).
void BM_ReplaceAllSed(benchmark::State& state) {
    const std::string command = "sed 's/the/THE/gI' '" + document_path() + "' >/dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("sed failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(
        state.iterations() *
        static_cast<std::int64_t>(std::filesystem::file_size(document_path()))));
}
BENCHMARK(BM_ReplaceAllSed)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
