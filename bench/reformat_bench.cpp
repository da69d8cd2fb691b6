// Reformatting every paragraph of a document, the way repeated Ctrl R walks it from the
// top, for documents of 1 to 10 MB (the throughput must not fall as the document grows),
// beside loading the same document and beside the system's `fmt` on the same text.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "editor/files/loader.h"
#include "editor/format/reformat_command.h"
#include "editor/state/abort.h"
#include "editor/state/editor.h"
#include "tests/support/editor_harness.h"

namespace {

using namespace kalmir;

// Paragraphs of 2..12 lines of 30..100 characters, sentences of plain words, an empty line
// between paragraphs; `megabytes` of it with CR LF line ends, and the same text with LF
// line ends for fmt.
struct Document {
    std::string crlf_path;
    std::string lf_path;
    std::uintmax_t bytes = 0;
};

Document document(int megabytes) {
    const auto dir = std::filesystem::temp_directory_path();
    Document d{(dir / ("kalmir-reformat-" + std::to_string(megabytes) + ".txt")).string(),
               (dir / ("kalmir-reformat-" + std::to_string(megabytes) + "-lf.txt")).string()};
    const std::size_t target = static_cast<std::size_t>(megabytes) << 20;
    if (!std::filesystem::exists(d.crlf_path) || std::filesystem::file_size(d.crlf_path) < target) {
        std::mt19937 rng(5);
        const char* words[] = {"the",  "letter", "office", "printer", "margin", "paragraph",
                               "of",   "a",      "word",   "Mr.",     "Smith",  "invoice",
                               "Dear", "to",     "and",    "quickly", "brown",  "sentence"};
        std::string crlf, lf;
        crlf.reserve(target + 256);
        lf.reserve(target + 256);
        while (crlf.size() < target) {
            for (int lines = 2 + static_cast<int>(rng() % 11); lines > 0; --lines) {
                std::string line;
                const std::size_t len = 30 + rng() % 71;
                while (line.size() < len) {
                    line += words[rng() % std::size(words)];
                    line += rng() % 9 == 0 ? ". " : " ";
                }
                line.pop_back();
                crlf += line + "\r\n";
                lf += line + "\n";
            }
            crlf += "\r\n";
            lf += "\n";
        }
        std::ofstream(d.crlf_path, std::ios::binary)
            .write(crlf.data(), static_cast<std::streamsize>(crlf.size()));
        std::ofstream(d.lf_path, std::ios::binary)
            .write(lf.data(), static_cast<std::streamsize>(lf.size()));
    }
    d.bytes = std::filesystem::file_size(d.crlf_path);
    return d;
}

// An editor with the default memory and the largest read buffer, holding the document.
std::unique_ptr<testing::EditorHarness> load(const std::string& path) {
    const Geometry g = Geometry::make(100, 6);
    auto h = std::make_unique<testing::EditorHarness>(testing::EditorSetup{
        .geometry = g,
        .records = MemoryPlan::make(MemoryPlan::default_memory, 9, g.record_size).line_area_records,
        .read_buffer_k = 9});
    LoadRequest req;
    req.name = path;
    if (load_file(*h->ed, req).status != LoadStatus::ok) throw std::runtime_error("load failed");
    return h;
}

// The editor behind a paragraph command: the whoops ring, the room and the file table.
class EditorHost : public FormatHost {
  public:
    explicit EditorHost(Editor& ed) : ed_(ed) {}
    void save_line(RecordIndex line) override { ed_.whoops.save(ed_.lines[line].bytes()); }
    RecordIndex insert_line_below(RecordIndex) override { throw std::logic_error("unused"); }
    void claim_room(std::size_t records) override {
        ensure_room(ed_, records * static_cast<std::size_t>(ed_.geometry.record_paragraphs()));
    }
    void lines_replaced(RecordIndex, std::ptrdiff_t delta) override {
        ed_.cur().end += delta;
        ed_.files.shift_after(ed_.files.current, delta);
    }

  private:
    Editor& ed_;
};

// Ctrl R from the first line until the last paragraph; returns the paragraphs done.
std::size_t reformat_all(Editor& ed) {
    EditorHost host(ed);
    Reformatter reformatter;
    const int capacity = ed.geometry.text_capacity;
    const ReformatSettings settings{
        MarginSettings::make(TextColumn{1}, TextColumn{74}, TextColumn{0}, capacity), false, true,
        FormatMode::refill};
    RecordIndex cursor = ed.cur().first + 1;
    std::size_t paragraphs = 0;
    for (;;) {
        FileSpan file{ed.cur().first, ed.cur().end};
        auto r = reformat_paragraph(ed.lines, file, cursor, settings, host, reformatter);
        ++paragraphs;
        if (r.status != ParagraphStatus::done) throw std::runtime_error("refused");
        if (r.next.status != NextParagraphStatus::found) break;
        cursor = r.next.line;
    }
    return paragraphs;
}

void BM_Load(benchmark::State& state) {
    const Document d = document(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto doc = load(d.crlf_path);
        benchmark::DoNotOptimize(doc->ed->lines.size());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(d.bytes));
}

void BM_ReformatEveryParagraph(benchmark::State& state) {
    const Document d = document(static_cast<int>(state.range(0)));
    std::size_t paragraphs = 0, lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = load(d.crlf_path);
        state.ResumeTiming();
        paragraphs = reformat_all(*doc->ed);
        lines = doc->ed->cur().record_count() - 2;
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(d.bytes));
    state.counters["paragraphs"] = static_cast<double>(paragraphs);
    state.counters["lines_after"] = static_cast<double>(lines);
}

// fmt -w 74 on the same text (LF line ends), as a separate process writing to /dev/null.
void BM_Fmt(benchmark::State& state) {
    const Document d = document(static_cast<int>(state.range(0)));
    const std::string command = "fmt -w 74 '" + d.lf_path + "' > /dev/null";
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("fmt did not run");
            return;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(d.bytes));
}

// Wall-clock time throughout, as fmt's is.
BENCHMARK(BM_Load)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ReformatEveryParagraph)
    ->Arg(1)
    ->Arg(2)
    ->Arg(5)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK(BM_Fmt)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
