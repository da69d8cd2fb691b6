// Printing a 10 MB document into a file with 66-line pages (6 header, 55 text, 5 footer
// lines): a file on disk stepped as a background print, and the internal file's stream in
// the foreground. Beside them `pr -l 66` on the same text into a file, for comparison.
// Reports pages per second, and the time of one turn of 256 steps that the editor runs
// while it waits for a key.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "editor/print/print_interaction.h"
#include "editor/print/print_job.h"
#include "editor/print/system_outputs.h"
#include "platform/printer.h"

namespace {

using namespace kalmir;

constexpr std::size_t target_bytes = 10u << 20;

std::filesystem::path work_dir() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / "kalmir-print-bench";
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

// Lines of 40..100 characters of words, CR LF ended, with an underlined word now and then.
const std::string& document_path() {
    static const std::string path = [] {
        std::string p = (work_dir() / "doc10mb.txt").string();
        if (std::filesystem::exists(p) && std::filesystem::file_size(p) >= target_bytes) return p;
        std::mt19937 rng(1);
        const char* words[] = {"the",     "quick",  "brown",     "fox",       "jumps",
                               "over",    "lazy",   "dog",       "letter",    "office",
                               "printer", "margin", "paragraph", "Sincerely,"};
        std::string text;
        text.reserve(target_bytes + 200);
        while (text.size() < target_bytes) {
            std::size_t len = 40 + rng() % 61, start = text.size();
            while (text.size() - start < len) {
                bool marked = rng() % 50 == 0;
                if (marked) text += "\xFF\x03";
                text += words[rng() % std::size(words)];
                if (marked) text += "\xFF\x04";
                text += ' ';
            }
            text += "\r\n";
        }
        std::ofstream(p, std::ios::binary)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
        return p;
    }();
    return path;
}

class QuietInteraction : public PrintInteraction {
  public:
    void show(std::string_view, bool) override {}
    PrintKey ask(std::string_view) override { return PrintKey::other; }
    void show_function_keys() override {}
    PrintKey poll_key() override { return PrintKey::none; }
    void wait_for_printer() override {}
    void echo_start() override {}
    void echo_char(std::uint8_t) override {}
    void echo_new_line() override {}
    void progress_start(int) override {}
    void progress_fill(int) override {}
};

std::uintmax_t pages_in(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::uintmax_t lines = 0;
    std::vector<char> buf(1 << 16);
    while (in.read(buf.data(), static_cast<std::streamsize>(buf.size())) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i)
            lines += buf[static_cast<std::size_t>(i)] == '\n';
    }
    return lines / 66;
}

struct Printing {
    DefaultsRecord defaults = DefaultsRecord::factory();
    platform::DosFileSystem files{platform::DriveTable{}};
    platform::CapturePrinter printer;
    SystemPrintOutputs outputs{files, printer};
    QuietInteraction ui;
    PrintJob job{defaults, files, outputs, ui};
    std::string output = (work_dir() / "out.prn").string();
};

void BM_PrintFileInTheBackground(benchmark::State& state) {
    Printing p;
    PrintRequest r;
    r.input_file = document_path();
    r.output_file = p.output;
    for (auto _ : state) {
        p.job.start_print(r);
        while (p.job.in_progress())
            p.job.advance(4096);
    }
    state.counters["pages/s"] = benchmark::Counter(
        static_cast<double>(pages_in(p.output)) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PrintFileInTheBackground)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PrintInternalFileInTheForeground(benchmark::State& state) {
    Printing p;
    std::ifstream in(document_path(), std::ios::binary);
    std::vector<std::uint8_t> stream((std::istreambuf_iterator<char>(in)), {});
    PrintRequest r;
    r.output_file = p.output;
    for (auto _ : state)
        p.job.start_print(r, stream);
    state.counters["pages/s"] = benchmark::Counter(
        static_cast<double>(pages_in(p.output)) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PrintInternalFileInTheForeground)->Unit(benchmark::kMillisecond)->UseRealTime();

// One turn of a background print as the editor's key wait runs it while no key is waiting:
// the delay a turn can add before a key typed during it is read.
void BM_BackgroundTurnWhileTyping(benchmark::State& state) {
    Printing p;
    PrintRequest r;
    r.input_file = document_path();
    r.output_file = p.output;
    for (auto _ : state) {
        if (!p.job.in_progress()) {
            state.PauseTiming();
            p.job.start_print(r);
            state.ResumeTiming();
        }
        p.job.advance(256);
    }
    p.job.abort_print();
}
BENCHMARK(BM_BackgroundTurnWhileTyping)->Unit(benchmark::kMicrosecond);

void BM_PrSameText(benchmark::State& state) {
    std::string out = (work_dir() / "pr.out").string();
    std::string command = "pr -l 66 '" + document_path() + "' > '" + out + "'";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("pr failed");
    }
    state.counters["pages/s"] = benchmark::Counter(
        static_cast<double>(pages_in(out)) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PrSameText)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
