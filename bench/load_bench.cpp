// Loading and re-streaming a 50 MB text file, and inserting and deleting lines at the start,
// middle and end of a 50 MB document. Reports MB/s and the peak resident memory.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/bench_document.h"
#include "editor/state/line_ops.h"
#include "editor/text/stream_writer.h"

namespace {

using namespace kalmir;
using namespace kalmir::bench;

void BM_Load50MB(benchmark::State& state) {
    const auto size = std::filesystem::file_size(document_path());
    for (auto _ : state) {
        auto doc = load_document();
        benchmark::DoNotOptimize(doc->ed->lines.size());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
    state.counters["peak_rss_MB"] = static_cast<double>(peak_rss_kb()) / 1024.0;
}
BENCHMARK(BM_Load50MB)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Stream50MB(benchmark::State& state) {
    auto doc = load_document();
    auto& ed = doc->ed;
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto out = write_stream(ed->lines, ed->cur().first + 1, ed->cur().end);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
    state.counters["peak_rss_MB"] = static_cast<double>(peak_rss_kb()) / 1024.0;
}
BENCHMARK(BM_Stream50MB)->Unit(benchmark::kMillisecond)->Iterations(3);

// Inserting then deleting one line at a fraction of the document (0 start, 50 middle,
// 100 end), repeatedly at the same place and at alternating places (the gap moves).
void BM_InsertDeleteLine(benchmark::State& state) {
    static auto doc = load_document();
    auto& ed = doc->ed;
    const double where = static_cast<double>(state.range(0)) / 100.0;
    const bool alternate = state.range(1) != 0;
    const FileState& f = ed->cur();
    std::size_t n = f.record_count() - 3;
    RecordIndex at = f.first + 1 + static_cast<std::ptrdiff_t>(where * static_cast<double>(n));
    RecordIndex other =
        f.first + 1 + static_cast<std::ptrdiff_t>((1.0 - where) * static_cast<double>(n));
    bool flip = false;
    for (auto _ : state) {
        RecordIndex place = alternate && (flip = !flip) ? other : at;
        RecordIndex added = insert_line_below(*ed, place);
        delete_line(*ed, added);
    }
    state.counters["lines"] = static_cast<double>(n);
}
BENCHMARK(BM_InsertDeleteLine)
    ->Args({0, 0})
    ->Args({50, 0})
    ->Args({100, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
