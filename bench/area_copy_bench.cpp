// Copy, move and delete of marked areas on 100,000 lines: Alt C of a line area of them all,
// Alt D of it, and a block of 100,000 lines by 10 columns inserted (Alt C) and overlaid
// (Ctrl C) beside itself.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "tests/support/editor_harness.h"

namespace {

using namespace kalmir;

constexpr std::size_t line_count = 100'000;

struct MarkedDocument {
    // Record room for three times the document plus a margin; the delete benchmark holds the
    // document and a full copy of it at once.
    testing::EditorHarness h{{.records = 3 * line_count + 64}};

    MarkedDocument() {
        std::vector<std::string> text;
        text.reserve(line_count);
        for (std::size_t i = 0; i < line_count; ++i)
            text.push_back("line " + std::to_string(i) + " of the marked area, with some words");
        h.add_file("BENCH.TXT", text);
    }
    Editor& ed() { return *h.ed; }
    // Writes the mark directly, already complete, so setting it up costs no key handling or
    // command dispatch.
    void mark(MarkType type, int first, int left, int last, int right) {
        MarkedArea& m = ed().mark;
        m.type = type;
        m.complete = true;
        m.start = {h.line(first), TextColumn{left}};
        m.end = {h.line(last), TextColumn{right}};
    }
    void cursor(int line, int column) {
        ed().cur().go_to_line(h.line(line), 10);
        ed().cur().set_text_column(TextColumn{column});
    }
    // Back to the document's own lines.
    void trim() {
        FileState& f = ed().cur();
        // Keeps line_count + 1 records from f.first and erases any after them, the copies earlier
        // iterations appended, so every timed copy starts from the same length.
        const RecordIndex keep_end = f.first + static_cast<std::ptrdiff_t>(line_count) + 1;
        if (f.end > keep_end) {
            ed().lines.erase(keep_end, static_cast<std::size_t>(f.end - keep_end));
            f.end = keep_end;
        }
    }
};

constexpr int whole = 255;  // the end of the line

void BM_CopyLineArea(benchmark::State& state) {
    MarkedDocument d;
    for (auto _ : state) {
        state.PauseTiming();
        d.trim();
        // The mark and cursor are set anew every iteration so each copy starts from the same
        // state, with the copy placed below the last line.
        d.mark(MarkType::lines, 1, 1, static_cast<int>(line_count), whole);
        d.cursor(static_cast<int>(line_count), 1);
        state.ResumeTiming();
        d.h.commands.run(d.ed(), "copy_below_cursor");
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(line_count));
}
BENCHMARK(BM_CopyLineArea)->Unit(benchmark::kMillisecond);

void BM_DeleteLineArea(benchmark::State& state) {
    MarkedDocument d;
    for (auto _ : state) {
        state.PauseTiming();
        d.trim();
        d.cursor(static_cast<int>(line_count), 1);
        d.mark(MarkType::lines, 1, 1, static_cast<int>(line_count), whole);
        // The document is copied below its last line, then the copy, lines line_count + 1 to 2 *
        // line_count, is marked and deleted in the timed part, leaving the document as it was.
        d.h.commands.run(d.ed(), "copy_below_cursor");  // the copy is what goes
        d.mark(MarkType::lines, static_cast<int>(line_count) + 1, 1,
               2 * static_cast<int>(line_count), whole);
        state.ResumeTiming();
        d.h.commands.run(d.ed(), "delete_marked");
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(line_count));
}
BENCHMARK(BM_DeleteLineArea)->Unit(benchmark::kMillisecond);

void BM_CopyBlock(benchmark::State& state) {
    MarkedDocument d;
    const char* command = state.range(0) == 0 ? "copy_below_cursor" : "copy_at_cursor";
    for (auto _ : state) {
        state.PauseTiming();
        // Rebuilds the lines from scratch because the previous iteration's insert or overlay
        // changed them; each holds "0123456789" in columns 1 to 10, the block marked below.
        d.h.ed->lines.erase(d.h.line(1), line_count);
        d.h.ed->cur().end = d.h.line(1);
        d.h.ed->lines.insert_blank(d.h.line(1), line_count);
        d.h.ed->cur().end += static_cast<std::ptrdiff_t>(line_count);
        for (std::size_t i = 1; i <= line_count; ++i)
            d.h.set_line(d.h.line(static_cast<int>(i)), "0123456789 of the marked block");
        d.mark(MarkType::block, 1, 1, static_cast<int>(line_count), 10);
        // Column 12 leaves column 11, a blank, between the block and the place its copy goes.
        d.cursor(1, 12);
        state.ResumeTiming();
        d.h.commands.run(d.ed(), command);
    }
    // Counted in lines, so the report shows lines handled per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(line_count));
}
// Arg 0 runs the insert (copy_below_cursor), Arg 1 the overlay (copy_at_cursor).
BENCHMARK(BM_CopyBlock)->Arg(0)->Arg(1)->ArgName("overlay")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
