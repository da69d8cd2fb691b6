// The terminal side of the redraw path: what a frame costs in bytes and time when the
// frame renderer builds it (into a buffer; no terminal involved).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/frame_renderer.h"

namespace {

using platform::CellScreen;
using platform::FrameRenderer;

// A screen like the editor's: a double frame, text rows, a marked block, the status lines.
CellScreen editor_like_screen() {
    CellScreen s;
    s.clear(0x17);
    s.put(0, 0, 0xC9, 0x17);
    // The fill runs 78 cells from column 1, covering columns 1 to 78 between the corners at
    // columns 0 and 79.
    s.fill(0, 1, 78, 0xCD, 0x17);
    s.put(0, 79, 0xBB, 0x17);
    // Rows 1 to 21 each get both side borders and a text line starting at column 1.
    for (int r = 1; r <= 21; ++r) {
        s.put(r, 0, 0xBA, 0x17);
        s.put(r, 79, 0xBA, 0x17);
        s.put_text(r, 1, "The quick brown fox jumps over the lazy dog, again and again.", 0x17);
    }
    // Only the attribute changes on rows 5 to 9, columns 10 to 39, so 5 × 30 = 150 cells differ
    // from their neighbours in colour alone.
    for (int r = 5; r <= 9; ++r) {
        for (int c = 10; c < 40; ++c)
            s.set_attr(r, c, 0x71);
    }
    s.fill(22, 0, 80, ' ', 0x47);
    s.put_text(23, 1, "FnKeys:  1=Help 2=InsL 3=PrCh 4=Quit 5=DelL 6=ClrL 7=Blok 8=Misc", 0x17);
    s.put(24, 0, 0xD3, 0x17);
    s.fill(24, 1, 78, 0xFA, 0x17);
    s.cursor_row = 3;
    s.cursor_col = 12;
    return s;
}

void full_redraw(benchmark::State& state, bool truecolor) {
    CellScreen s = editor_like_screen();
    // The first option picks truecolor; the other two stay the same in both variants, so only the
    // colour output differs.
    FrameRenderer renderer({truecolor, false, true});
    std::string out;
    for (auto _ : state) {
        out.clear();
        // Invalidating before each render keeps the renderer from reusing the previous frame, so
        // every iteration measures a complete frame.
        renderer.invalidate();
        renderer.render(s, -1, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes_per_frame"] = static_cast<double>(out.size());
}

void BM_FullRedraw(benchmark::State& state) {
    full_redraw(state, false);
}
void BM_FullRedrawTruecolor(benchmark::State& state) {
    full_redraw(state, true);
}

void BM_OneCellUpdate(benchmark::State& state) {
    CellScreen s = editor_like_screen();
    FrameRenderer renderer;
    std::string out;
    // The first render sits outside the loop, so the timed renders only emit what changed since
    // the frame before.
    renderer.render(s, -1, out);
    std::uint8_t ch = 'a';
    for (auto _ : state) {
        out.clear();
        s.put(10, 40, ch, 0x17);
        // Alternating between 'a' and 'b' means every iteration really changes the cell at row 10,
        // column 40; writing the same character again would leave nothing to send.
        ch = ch == 'a' ? 'b' : 'a';
        renderer.render(s, -1, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes_per_frame"] = static_cast<double>(out.size());
}

void BM_UnchangedFrame(benchmark::State& state) {
    CellScreen s = editor_like_screen();
    FrameRenderer renderer;
    std::string out;
    renderer.render(s, -1, out);
    for (auto _ : state) {
        out.clear();
        // The screen never changes, so this gives the cost, in time and bytes, of a frame with
        // nothing to update.
        renderer.render(s, -1, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes_per_frame"] = static_cast<double>(out.size());
}

}  // namespace

BENCHMARK(BM_FullRedraw);
BENCHMARK(BM_FullRedrawTruecolor);
BENCHMARK(BM_OneCellUpdate);
BENCHMARK(BM_UnchangedFrame);
BENCHMARK_MAIN();
