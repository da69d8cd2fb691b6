// The block commands on 100,000 marked lines: sorting them by two keys (whole lines and only
// the block's columns), and adding up a column of 100,000 numbers; both as the algorithms
// alone and as the user runs them, keys and entry fields through the edit loop of an editor
// holding the lines.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "editor/blocks/number_sum.h"
#include "editor/blocks/sort_lines.h"
#include "editor/core/edit_loop.h"
#include "editor/state/editor.h"
#include "editor/state/line_ops.h"
#include "tests/support/editor_harness.h"

namespace {

using namespace kalmir;

constexpr std::size_t line_count = 100'000;

// Lines of a name list: a surname (mixed case), a blank, a first name, a year, an amount.
struct Lines {
    Geometry g = Geometry::make(100, 6);
    // Line capacity with 16 records to spare beyond the line_count lines inserted.
    LineArea area{g, line_count + 16};

    Lines() {
        area.insert_blank(RecordIndex{0}, line_count);
        refill();
    }
    void refill() {
        // A fixed seed makes every refill write the same lines, so each sort starts from identical
        // input.
        std::mt19937 rng(42);
        const char* names[] = {"smith", "Jones",  "brown", "Taylor", "wilson",
                               "Evans", "Muller", "Ängel", "o'neil", "Zhang"};
        for (std::size_t i = 0; i < line_count; ++i) {
            std::string text = names[rng() % std::size(names)];
            // Columns: surname 1 to 12, a capital and two lower-case letters from 13, a year 1900
            // to 2019 at 21 to 24, and from 31 an amount right-aligned in 12 columns.
            text.resize(12, ' ');
            text += static_cast<char>('A' + rng() % 26);
            text += static_cast<char>('a' + rng() % 26);
            text += static_cast<char>('a' + rng() % 26);
            text.resize(20, ' ');
            text += std::to_string(1900 + rng() % 120);
            text.resize(30, ' ');
            std::string amount = std::to_string(rng() % 1'000'000);
            // One comma before the last three digits: 123456 becomes "123,456" and then
            // "123,456.57"; 42 gets none and becomes "42.10". Amounts stay under 1,000,000, so
            // they take at most 10 characters and the padding count never goes negative.
            amount.insert(amount.size() > 3 ? amount.size() - 3 : 0, amount.size() > 3 ? "," : "");
            amount += "." + std::to_string(10 + rng() % 90);
            text += std::string(12 - amount.size(), ' ') + amount;
            RecordView r = area[RecordIndex{i}];
            make_blank(r);
            // Columns are 1-based, so text[0] goes to column 1; the text length is recomputed
            // afterwards because the characters were written directly into the record.
            for (std::size_t k = 0; k < text.size(); ++k)
                char_at(r, static_cast<int>(k) + 1) = static_cast<std::uint8_t>(text[k]);
            recompute_text_length(r);
        }
    }
};

void BM_SortTwoKeys(benchmark::State& state) {
    Lines lines;
    const auto move = state.range(0) == 0 ? SortMove::whole_lines : SortMove::block_columns;
    // The block covers columns 1 to 30 of every line, the names and years but not the amounts.
    const BlockRect rect = {RecordIndex{0}, line_count, text_column(1), 30};
    const SortKey keys[] = {{text_column(1), 12, SortDirection::ascending, CaseRule::insensitive},
                            {text_column(21), 4, SortDirection::descending, CaseRule::sensitive}};
    for (auto _ : state) {
        state.PauseTiming();
        // Refill is untimed: the sort reorders the lines, and sorting input that is already sorted
        // would measure something else.
        lines.refill();
        state.ResumeTiming();
        if (sort_block(lines.area, rect, keys, move) != SortResult::sorted)
            state.SkipWithError("no memory");
    }
    state.SetLabel(move == SortMove::whole_lines ? "whole lines (Alt S)"
                                                 : "block columns (Ctrl S)");
    state.counters["lines"] = static_cast<double>(line_count);
}
BENCHMARK(BM_SortTwoKeys)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_AddColumnOfNumbers(benchmark::State& state) {
    Lines lines;
    const BlockRect rect = {RecordIndex{0}, line_count, text_column(31), 12};
    for (auto _ : state) {
        const SumResult sum = add_numbers(lines.area, rect, {});
        benchmark::DoNotOptimize(sum.text.data());
        // The commas, points and padding blanks of every amount must pass as part of the numbers,
        // or the run is marked as failed.
        if (sum.status != SumStatus::done || sum.improper_character)
            state.SkipWithError("the numbers did not add up");
    }
    state.counters["lines"] = static_cast<double>(line_count);
}
BENCHMARK(BM_AddColumnOfNumbers)->Unit(benchmark::kMillisecond);

// An editor whose one file holds the lines, all of them marked (Alt L on the first and the
// last), its screen open on the virtual console.
struct EditorWithLines {
    Lines source;
    testing::EditorHarness h{testing::EditorSetup{.records = line_count + 64}};

    EditorWithLines() {
        FileState& f = h.add_file("BENCH.TXT");
        // line_count - 1 blank lines are added, so together with the file's first line there are
        // line_count lines for refill to fill.
        h.ed->lines.insert_blank(f.end, line_count - 1);
        f.end += static_cast<std::ptrdiff_t>(line_count - 1);
        // The screen is opened once here, for all the later runs through edit_loop.
        init_screen(*h.ed);
    }
    void refill() {
        for (std::size_t i = 0; i < line_count; ++i) {
            // Copies the raw record bytes from the generated source rather than generating them
            // again, which also restores the order a previous sort changed.
            const auto from = std::as_const(source.area)[RecordIndex{i}].bytes();
            std::ranges::copy(from, h.ed->lines[h.line(static_cast<int>(i) + 1)].bytes().begin());
        }
        MarkedArea& mark = h.ed->mark;
        mark.type = MarkType::lines;
        mark.complete = true;
        mark.start = {h.line(1), TextColumn{1}};
        mark.end = {h.line(static_cast<int>(line_count)), end_of_line_column};
    }
    void run(std::string_view keys) {
        h.type(keys);
        try {
            // The loop runs the queued keys and ends by throwing InputExhausted when they run out,
            // which here is the normal end.
            edit_loop(*h.ed, h.commands);
        } catch (const platform::InputExhausted&) {
        }
    }
};

void BM_SortCommandTwoKeys(benchmark::State& state) {
    EditorWithLines e;
    for (auto _ : state) {
        state.PauseTiming();
        e.refill();
        state.ResumeTiming();
        // The surname ignoring case, then the year descending.
        e.run("Alt-S \"aaaaaaaaaaaa\" Enter Right*20 \"DDDD\" Enter Enter");
        // A sort that ran leaves no active mark, so a mark that is still active means the keys
        // never reached it.
        if (e.h.ed->mark.active()) state.SkipWithError("the sort did not run");
    }
    state.SetLabel("Alt S on 100,000 marked lines, two keys typed");
    state.counters["lines"] = static_cast<double>(line_count);
}
BENCHMARK(BM_SortCommandTwoKeys)->Unit(benchmark::kMillisecond);

void BM_AddNumbersCommand(benchmark::State& state) {
    EditorWithLines e;
    for (auto _ : state) {
        state.PauseTiming();
        e.refill();
        // The amounts' columns only, as a block.
        e.h.ed->mark.type = MarkType::block;
        e.h.ed->mark.start.column = TextColumn{31};
        e.h.ed->mark.end.column = TextColumn{42};
        state.ResumeTiming();
        e.run("Ctrl-A");
        state.PauseTiming();
        if (e.h.ed->mark.active()) state.SkipWithError("the sum was not written");
        // Deletes line line_count + 1, the one added after the marked lines, so the next iteration
        // starts with line_count lines again.
        delete_line(*e.h.ed, e.h.line(static_cast<int>(line_count) + 1));
        state.ResumeTiming();
    }
    state.SetLabel("Ctrl A on a column of 100,000 numbers");
    state.counters["lines"] = static_cast<double>(line_count);
}
BENCHMARK(BM_AddNumbersCommand)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
