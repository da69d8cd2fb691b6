// Loading 50 MB and 200 MB text files side by side (throughput, and the peak resident memory
// of a process that loads the file once), re-streaming a 50 MB text, and inserting and deleting
// lines at the start, middle and end of a 50 MB document.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "bench_support.h"
#include "editor/files/loader.h"
#include "editor/state/editor.h"
#include "editor/state/line_ops.h"
#include "editor/text/stream_writer.h"
#include "tests/support/editor_harness.h"

namespace {

using namespace kalmir;
long peak_rss_kb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// The peak resident memory, in MB, of a fresh process that loads the document once.
double peak_mb_of_one_load(std::size_t mb) {
    document_path(mb);
    const pid_t child = ::fork();
    if (child == 0) {
        auto doc = load_document(mb);
        benchmark::DoNotOptimize(doc->ed->lines.size());
        ::_exit(0);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_Load(benchmark::State& state) {
    const auto mb = static_cast<std::size_t>(state.range(0));
    const auto size = std::filesystem::file_size(document_path(mb));
    for (auto _ : state) {
        auto doc = load_document(mb);
        benchmark::DoNotOptimize(doc->ed->lines.size());
        state.PauseTiming();  // giving the memory back is not part of the load
        doc.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
    state.counters["file_MB"] = static_cast<double>(size) / (1 << 20);
    state.counters["peak_rss_MB"] = peak_mb_of_one_load(mb);
}
BENCHMARK(BM_Load)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_Stream50MB(benchmark::State& state) {
    auto doc = load_document();
    auto& ed = doc->ed;
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto out = stream_of_records(ed->lines, ed->cur().first + 1, ed->cur().end);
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
