// The editor's side of drawing: a full redraw of the text window (after a page move, so every
// row changes) and the update after one typed key (the line, the ruler's cursor cell, the
// "Row" field), in each display mode. Reported per frame: the cells that changed on the cell
// screen and, in ANSI mode, the bytes sent to ANSI.SYS. What the terminal then sends is the
// terminal console's business (redraw_bench).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "editor/screen/screen.h"
#include "platform/ansi_sys.h"
#include "tests/support/editor_harness.h"

namespace {

using kalmir::DisplayMode;

// A console that shows standard output through ANSI.SYS and counts its bytes instead of
// keeping them, so that a long run does not grow.
class CountingConsole : public platform::Console {
  public:
    void enter_full_screen() override { full_ = true; }
    void leave_full_screen() override { full_ = false; }
    void present() override {}
    void write_stdout(std::string_view bytes) override {
        bytes_ += bytes.size();
        ansi_.write(screen_, bytes);
        for (char c : ansi_.take_replies())
            replies_.push_back(static_cast<std::uint8_t>(c));
    }
    std::optional<std::uint8_t> read_console_byte() override {
        if (replies_.empty()) return std::nullopt;
        auto b = replies_.front();
        replies_.erase(replies_.begin());
        return b;
    }
    std::optional<platform::KeyEvent> poll_key() override { return std::nullopt; }
    std::optional<platform::KeyEvent> wait_key(std::chrono::milliseconds) override {
        return std::nullopt;
    }
    std::uint8_t shift_state() const override { return 0; }
    void beep() override {}
    std::size_t bytes() const { return bytes_; }

  private:
    platform::AnsiSys ansi_;
    std::vector<std::uint8_t> replies_;
    std::size_t bytes_ = 0;
    bool full_ = false;
};

using Harness = kalmir::testing::BasicEditorHarness<CountingConsole>;

int cells_changed(const platform::CellScreen& a, const platform::CellScreen& b) {
    int n = 0;
    for (int r = 0; r < platform::screen_rows; ++r)
        for (int c = 0; c < platform::screen_cols; ++c)
            n += a.at(r, c) == b.at(r, c) ? 0 : 1;
    return n;
}

// A 400-line document with printer markers on every fifth line and a marked block.
struct Document {
    explicit Document(DisplayMode mode) {
        h.ed->defaults.set_display_mode(mode);
        kalmir::init_screen(*h.ed);
        std::vector<std::string> lines;
        for (int i = 0; i < 400; ++i)
            lines.push_back("Line " + std::to_string(i) +
                            " of a letter that runs on past the right edge of the window, as some"
                            " lines do.");
        h.add_file("BENCH.TXT", lines);
        for (int i = 1; i <= 400; i += 5)
            kalmir::add_marker(h.ed->lines[h.line(i)], {3, 1});
        auto& mark = h.ed->mark;
        mark.type = kalmir::MarkType::block;
        mark.complete = true;
        mark.start = {h.line(30), kalmir::TextColumn{10}};
        mark.end = {h.line(60), kalmir::TextColumn{40}};
        kalmir::open_edit_screen(*h.ed);
        kalmir::dismiss_startup_banner(*h.ed);
        kalmir::refresh_screen(*h.ed);
    }
    kalmir::Editor& ed() { return *h.ed; }
    Harness h;
};

// The benchmark argument: 0 direct, 1 ANSI, 2 BIOS.
DisplayMode mode_of(const benchmark::State& state) {
    constexpr DisplayMode modes[] = {DisplayMode::direct, DisplayMode::ansi, DisplayMode::bios};
    return modes[state.range(0)];
}

void full_redraw(benchmark::State& state) {
    Document doc(mode_of(state));
    auto& f = doc.ed().cur();
    int page = 0;
    const platform::CellScreen before = doc.h.screen();
    const std::size_t bytes_before = doc.h.console.bytes();
    int changed = 0;
    std::size_t sent = 0;
    for (auto _ : state) {
        page = (page + 1) % 18;
        f.window_top = f.first + page * 21;
        kalmir::redraw_window(doc.ed());
        kalmir::refresh_screen(doc.ed());
        if (changed == 0) {
            changed = cells_changed(before, doc.h.screen());
            sent = doc.h.console.bytes() - bytes_before;
        }
    }
    state.counters["cells_changed"] = changed;
    state.counters["ansi_bytes"] = static_cast<double>(sent);
}

void one_key(benchmark::State& state) {
    Document doc(mode_of(state));
    auto& f = doc.ed().cur();
    int changed = 0;
    std::size_t sent = 0;
    int column = 1;
    for (auto _ : state) {
        // What typing a character leaves to the screen: the changed line redrawn, the cursor
        // one column on (ruler cell and cursor), the message timing.
        // The first frame is measured against the screen before it.
        const bool measure = changed == 0;
        platform::CellScreen before;
        if (measure) before = doc.h.screen();
        const std::size_t bytes_before = doc.h.console.bytes();
        column = column % 70 + 1;
        doc.ed().lines[f.cursor_record()].at(kalmir::TextColumn{column}) =
            static_cast<std::uint8_t>('a' + column % 26);
        kalmir::draw_row(doc.ed(), f.cursor_row);
        f.cursor_col = kalmir::ScreenColumn{column + 1};
        kalmir::refresh_screen(doc.ed());
        if (measure) {
            changed = cells_changed(before, doc.h.screen());
            sent = doc.h.console.bytes() - bytes_before;
        }
    }
    state.counters["cells_changed"] = changed;
    state.counters["ansi_bytes"] = static_cast<double>(sent);
}

// 0 direct, 1 ANSI, 2 BIOS
BENCHMARK(full_redraw)->ArgName("mode")->Arg(0)->Arg(1)->Arg(2);
BENCHMARK(one_key)->ArgName("mode")->Arg(0)->Arg(1)->Arg(2);

}  // namespace

BENCHMARK_MAIN();
