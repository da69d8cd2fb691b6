// Saving a 50 MB document (stream form, Ctrl Z padding, flushed to the disk, renamed over
// the old file), beside loading it, and beside vim writing the same file (vim's load alone
// is timed too, so that its write is the difference), or cp and sync where vim is missing.
// Reports MB/s; the files go next to the document, in the temporary directory.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench_support.h"
#include "editor/files/stream_file.h"

namespace {

using namespace kalmir;

std::string output_path(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

const std::int64_t document_bytes =
    static_cast<std::int64_t>(std::filesystem::file_size(document_path()));

void BM_Load50MB(benchmark::State& state) {
    for (auto _ : state) {
        auto doc = load_document();
        benchmark::DoNotOptimize(doc->ed->lines.size());
    }
    state.SetBytesProcessed(state.iterations() * document_bytes);
}
BENCHMARK(BM_Load50MB)->Unit(benchmark::kMillisecond)->Iterations(3);

// write_stream over an existing file of the same name, as a save of a loaded file is.
void BM_Save50MB(benchmark::State& state) {
    auto doc = load_document();
    const auto& ed = doc->ed;
    const std::string out = output_path("kalmir-bench-save.txt");
    std::filesystem::copy_file(document_path(), out,
                               std::filesystem::copy_options::overwrite_existing);
    std::int64_t written = 0;
    for (auto _ : state) {
        auto r = write_stream(ed->lines, ed->cur().first + 1, ed->cur().end, doc->files, out);
        if (r.error != platform::DosError::none) state.SkipWithError("save failed");
        written = static_cast<std::int64_t>(r.bytes_written);
    }
    state.SetBytesProcessed(state.iterations() * written);
    std::filesystem::remove(out);
}
BENCHMARK(BM_Save50MB)->Unit(benchmark::kMillisecond)->Iterations(5);

// Runs a shell command each iteration and times it.
void time_command(benchmark::State& state, const std::string& command) {
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) state.SkipWithError(command.c_str());
        auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.SetBytesProcessed(state.iterations() * document_bytes);
}

bool have_vim() {
    return std::system("command -v vim >/dev/null 2>&1") == 0;
}

const char* vim = "vim --clean -n -es -c 'set fsync'";

// vim loading the document and quitting: the part of the next figure that is not writing.
void BM_VimLoad50MB(benchmark::State& state) {
    if (!have_vim()) return state.SkipWithError("vim is not installed");
    time_command(state, std::string(vim) + " -c 'q!' '" + document_path() + "'");
}
BENCHMARK(BM_VimLoad50MB)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// vim loading the document and writing it over another file (with its fsync).
void BM_VimLoadAndWrite50MB(benchmark::State& state) {
    if (!have_vim()) return state.SkipWithError("vim is not installed");
    const std::string out = output_path("kalmir-bench-vim.txt");
    std::filesystem::copy_file(document_path(), out,
                               std::filesystem::copy_options::overwrite_existing);
    time_command(state,
                 std::string(vim) + " -c 'w! " + out + "' -c 'q!' '" + document_path() + "'");
    std::filesystem::remove(out);
}
BENCHMARK(BM_VimLoadAndWrite50MB)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// cp and sync of the same file: the plain cost of putting 50 MB on the disk.
void BM_CopyAndSync50MB(benchmark::State& state) {
    const std::string out = output_path("kalmir-bench-cp.txt");
    time_command(state, "cp '" + document_path() + "' '" + out + "' && sync '" + out + "'");
    std::filesystem::remove(out);
}
BENCHMARK(BM_CopyAndSync50MB)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
