// What a typed key costs in the middle of a large document: the key goes through the edit
// loop's dispatch (typing in insert mode, then Backspace), the screen is refreshed, and the
// frame is rendered into the bytes a terminal would be sent. Reported per key: the time (as
// items per second) and the bytes sent. A second case types into a line whose text reaches
// the right margin, so that every round wraps its last word onto a new line, and puts the
// line back as it was. The document size is the argument, in kilobytes of text: the cost
// must not grow with it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "editor/core/edit_loop.h"
#include "editor/screen/screen.h"
#include "platform/frame_renderer.h"
#include "platform/key_names.h"
#include "tests/support/editor_harness.h"

namespace {

// A console that renders every presented frame the way the terminal console does, and counts
// the bytes instead of writing them.
class RenderingConsole : public platform::Console {
  public:
    void enter_full_screen() override {}
    void leave_full_screen() override {}
    void present() override {
        out_.clear();
        renderer_.render(screen_, -1, out_);
        bytes_ += out_.size();
    }
    void write_stdout(std::string_view) override {}
    std::optional<std::uint8_t> read_console_byte() override { return std::nullopt; }
    std::optional<platform::KeyEvent> poll_key() override { return std::nullopt; }
    std::optional<platform::KeyEvent> wait_key(std::chrono::milliseconds) override {
        return std::nullopt;
    }
    std::uint8_t shift_state() const override { return 0; }
    void beep() override {}
    std::size_t bytes() const { return bytes_; }

  private:
    platform::FrameRenderer renderer_;
    std::string out_;
    std::size_t bytes_ = 0;
};

using Harness = kalmir::testing::BasicEditorHarness<RenderingConsole>;

constexpr std::size_t line_bytes = 72;  // 70 characters and CR LF

kalmir::testing::EditorSetup setup_for(std::size_t lines) {
    kalmir::testing::EditorSetup setup;
    setup.records = lines + 16;
    return setup;
}

// A document of `kilobytes` of text, the cursor in the middle of its middle line.
struct Document {
    explicit Document(std::size_t kilobytes)
        : lines(std::max<std::size_t>(kilobytes * 1024 / line_bytes, 1)), h(setup_for(lines)) {
        kalmir::init_screen(*h.ed);
        const std::string text(
            "Typing goes on in the middle of a long document, one key after another");
        h.add_file("BIG.TXT", std::vector<std::string>(lines, text.substr(0, line_bytes - 2)));
        auto& f = h.ed->cur();
        f.go_to_line(h.line(static_cast<int>(lines / 2) + 1), 10);
        f.set_text_column(kalmir::TextColumn{30});
        h.ed->toggles.insert = true;
        kalmir::open_edit_screen(*h.ed);
        kalmir::dismiss_startup_banner(*h.ed);
        kalmir::refresh_screen(*h.ed);
    }
    std::size_t lines;
    Harness h;
};

void type_and_delete(benchmark::State& state) {
    Document doc(static_cast<std::size_t>(state.range(0)));
    kalmir::Editor& ed = *doc.h.ed;
    const platform::KeyCode typed = kalmir::testing::code_of("x");
    const platform::KeyCode backspace = kalmir::testing::code_of("Backspace");
    const std::size_t bytes_before = doc.h.console.bytes();
    for (auto _ : state) {
        kalmir::dispatch_key(ed, doc.h.commands, typed);
        kalmir::refresh_screen(ed);
        kalmir::dispatch_key(ed, doc.h.commands, backspace);
        kalmir::refresh_screen(ed);
    }
    const auto keys = static_cast<double>(state.iterations()) * 2;
    state.SetItemsProcessed(static_cast<std::int64_t>(keys));
    state.counters["bytes_per_key"] =
        static_cast<double>(doc.h.console.bytes() - bytes_before) / keys;
    state.counters["lines"] = static_cast<double>(doc.lines);
}

// One round of keys that wraps a word: "x" typed in the middle of the cursor line, whose text
// reaches the right margin (column 74), moves its last word to a new line below; Backspace,
// Down, F5, Up, End and the word typed again put everything back. Reported per round, with
// the keys of a round.
void type_and_wrap(benchmark::State& state) {
    Document doc(static_cast<std::size_t>(state.range(0)));
    kalmir::Editor& ed = *doc.h.ed;
    auto& f = ed.cur();
    const std::string text =
        "Typing goes on in the middle of a long document, a key after the next abcd";
    doc.h.set_line(f.cursor_record(), text);
    const kalmir::TextColumn start = f.text_column();
    std::vector<platform::KeyCode> round;
    for (const char* k : {"\"x\"", "Backspace", "Down", "F5", "Up", "End", "\" abcd\""}) {
        for (const platform::KeyEvent& ev : platform::parse_keys(k))
            round.push_back(ev.code);
    }
    const std::size_t lines_before = f.record_count();
    const std::size_t bytes_before = doc.h.console.bytes();
    for (auto _ : state) {
        for (platform::KeyCode key : round) {
            kalmir::dispatch_key(ed, doc.h.commands, key);
            kalmir::refresh_screen(ed);
        }
        f.set_text_column(start);
    }
    if (f.record_count() != lines_before) state.SkipWithError("the round did not put it back");
    state.SetItemsProcessed(state.iterations());
    state.counters["keys_per_round"] = static_cast<double>(round.size());
    state.counters["bytes_per_round"] = static_cast<double>(doc.h.console.bytes() - bytes_before) /
                                        static_cast<double>(state.iterations());
    state.counters["lines"] = static_cast<double>(doc.lines);
}

// 64 KB, 1 MB and 50 MB of text
BENCHMARK(type_and_delete)
    ->ArgName("kilobytes")
    ->Arg(64)
    ->Arg(1024)
    ->Arg(50 * 1024)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(type_and_wrap)
    ->ArgName("kilobytes")
    ->Arg(64)
    ->Arg(1024)
    ->Arg(50 * 1024)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
