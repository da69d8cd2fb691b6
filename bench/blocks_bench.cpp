// The block commands on 100,000 marked lines: sorting them by two keys (whole lines and only
// the block's columns), and adding up a column of 100,000 numbers.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "editor/blocks/number_sum.h"
#include "editor/blocks/sort_lines.h"

namespace {

using namespace kalmir;

constexpr std::size_t line_count = 100'000;

// Lines of a name list: a surname (mixed case), a blank, a first name, a year, an amount.
struct Lines {
    Geometry g = Geometry::make(100, 6);
    LineArea area{g, line_count + 16};

    Lines() {
        area.insert_blank(RecordIndex{0}, line_count);
        refill();
    }
    void refill() {
        std::mt19937 rng(42);
        const char* names[] = {"smith", "Jones",  "brown", "Taylor", "wilson",
                               "Evans", "Muller", "Ängel", "o'neil", "Zhang"};
        for (std::size_t i = 0; i < line_count; ++i) {
            std::string text = names[rng() % std::size(names)];
            text.resize(12, ' ');
            text += static_cast<char>('A' + rng() % 26);
            text += static_cast<char>('a' + rng() % 26);
            text += static_cast<char>('a' + rng() % 26);
            text.resize(20, ' ');
            text += std::to_string(1900 + rng() % 120);
            text.resize(30, ' ');
            std::string amount = std::to_string(rng() % 1'000'000);
            amount.insert(amount.size() > 3 ? amount.size() - 3 : 0, amount.size() > 3 ? "," : "");
            amount += "." + std::to_string(10 + rng() % 90);
            text += std::string(12 - amount.size(), ' ') + amount;
            RecordView r = area[RecordIndex{i}];
            make_blank(r);
            for (std::size_t k = 0; k < text.size(); ++k)
                char_at(r, static_cast<int>(k) + 1) = static_cast<std::uint8_t>(text[k]);
            recompute_text_length(r);
        }
    }
};

void BM_SortTwoKeys(benchmark::State& state) {
    Lines lines;
    const auto move = state.range(0) == 0 ? SortMove::whole_lines : SortMove::block_columns;
    const BlockRect rect = {RecordIndex{0}, line_count, text_column(1), 30};
    const SortKey keys[] = {{text_column(1), 12, SortDirection::ascending, CaseRule::insensitive},
                            {text_column(21), 4, SortDirection::descending, CaseRule::sensitive}};
    for (auto _ : state) {
        state.PauseTiming();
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
        if (sum.status != SumStatus::done || sum.improper_character)
            state.SkipWithError("the numbers did not add up");
    }
    state.counters["lines"] = static_cast<double>(line_count);
}
BENCHMARK(BM_AddColumnOfNumbers)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
