#include "editor/print/print_commands.h"

#include <array>
#include <chrono>
#include <memory>
#include <string>

#include "editor/keys/keyboard.h"
#include "editor/keys/questions.h"
#include "editor/print/print_job.h"
#include "editor/print/print_messages.h"
#include "editor/print/print_panel.h"
#include "editor/print/system_outputs.h"
#include "editor/screen/screen.h"
#include "editor/screen/screen_output.h"
#include "editor/state/abort.h"
#include "editor/state/editor.h"
#include "editor/text/stream_writer.h"

namespace kalmir {
namespace {

// The echo area (the last four rows of the text window) and the progress bar in it.
constexpr int echo_top = 18;
constexpr int echo_rows = 4;
constexpr int echo_first_col = 2;
constexpr int echo_end_col = 79;
constexpr int bar_row = 20;
constexpr int bar_col = 56;
constexpr std::uint8_t bar_empty = 0x0A;
constexpr std::uint8_t bar_full = 0xFA;
constexpr std::chrono::milliseconds printer_pause{20};

PrintKey print_key(KeyCode k) {
    if (k == key::esc) return PrintKey::escape;
    if (k == key::ctrl_backslash) return PrintKey::abort;
    const std::uint8_t c = platform::char_of(k);
    if (c == 'S' || c == 's') return PrintKey::skip;
    return PrintKey::other;
}

// What the print engine shows and asks, on the editor's message line, keyboard and screen.
class EditorPrintUi : public PrintInteraction {
  public:
    explicit EditorPrintUi(Editor& ed) : ed_(ed) {}

    // A print started by a program option asks nothing: a question it would ask ends the
    // print as Esc would, so that a script or a job without a terminal never waits.
    void set_startup(bool startup) {
        startup_ = startup;
        keyboard_ = !startup || ed_.sys.console.has_keyboard();
    }
    bool asking() const { return asking_; }

    void show(std::string_view message, bool bell) override {
        if (bell) ed_.sys.console.beep();
        show_message(ed_, message);
        present_screen(ed_);
    }
    PrintKey ask(std::string_view message) override {
        ed_.sys.console.beep();
        if (!keyboard_ || (startup_ && message != print_message::halt_question)) {
            show_message(ed_, message);
            return PrintKey::escape;
        }
        ed_.sys.console.discard_typeahead();
        asking_ = true;
        const KeyCode k = wait_after_message(ed_, message);
        asking_ = false;
        return print_key(k);
    }
    void show_function_keys() override { show_function_key_line(ed_); }

    PrintKey poll_key() override {
        if (!keyboard_) return PrintKey::none;
        const auto k = key_available(ed_);
        return k ? print_key(*k) : PrintKey::none;
    }
    void wait_for_printer() override { ed_.sys.printer.wait(printer_pause); }

    void echo_start() override {
        echo_.fill({});
        column_ = echo_first_col;
        bar_.clear();
        if (ed_.screen.active) clear_echo_rows(echo_top);
    }
    void echo_char(std::uint8_t c) override {
        if (column_ >= echo_end_col) echo_new_line();
        echo_[0].push_back(static_cast<char>(c));
        if (ed_.screen.active)
            put_text(ed_, echo_top, column_, std::string(1, static_cast<char>(c)),
                     ed_.screen.text_attr);
        ++column_;
    }
    void echo_new_line() override {
        // The newest line stands on the area's first row; older ones move down.
        for (int i = echo_rows - 1; i > 0; --i)
            echo_[static_cast<std::size_t>(i)] = std::move(echo_[static_cast<std::size_t>(i - 1)]);
        echo_[0].clear();
        column_ = echo_first_col;
        if (!ed_.screen.active) return;
        clear_echo_rows(echo_top);
        for (int i = 1; i < echo_rows; ++i)
            put_text(ed_, echo_top + i, echo_first_col, echo_[static_cast<std::size_t>(i)],
                     ed_.screen.text_attr);
        draw_bar();
        present_screen(ed_);
    }
    void progress_start(int cells) override {
        bar_.assign(static_cast<std::size_t>(cells), bar_empty);
        draw_bar();
    }
    void progress_fill(int index) override {
        if (index < 0 || index >= static_cast<int>(bar_.size())) return;
        bar_[static_cast<std::size_t>(index)] = static_cast<char>(bar_full);
        draw_bar();
        present_screen(ed_);
    }

  private:
    void clear_echo_rows(int from) {
        for (int row = from; row < echo_top + echo_rows; ++row)
            put_chars(ed_, row, 1, ' ', window_columns, ed_.screen.text_attr);
    }
    void draw_bar() {
        if (ed_.screen.active && !bar_.empty())
            put_text(ed_, bar_row, bar_col, bar_, ed_.screen.text_attr);
    }

    Editor& ed_;
    bool startup_ = false;
    bool keyboard_ = true;
    bool asking_ = false;
    std::array<std::string, echo_rows> echo_;
    int column_ = echo_first_col;
    std::string bar_;
};

// The one print job of the editor with what it prints through.
struct PrintSession {
    explicit PrintSession(Editor& ed)
        : ui(ed),
          outputs(ed.sys.files, ed.sys.printer),
          job(ed.defaults, ed.sys.files, outputs, ui) {}
    EditorPrintUi ui;
    SystemPrintOutputs outputs;
    PrintJob job;
};

// The key wait's background work: a print of a file on disk, a few steps at a time. It
// owns the session, so the session lives as long as the editor's keyboard state.
struct BackgroundPrint {
    std::shared_ptr<PrintSession> session;
    bool operator()(Editor&) const {
        PrintJob& job = session->job;
        // a question of the print itself waits for its key without stepping
        if (job.state() != PrintState::background || session->ui.asking()) return false;
        const PrintStep r = job.advance(background_steps_per_wait);
        return r != PrintStep::ended && job.in_progress();
    }
};

PrintSession& session_of(Editor& ed) {
    auto& step = ed.keyboard.background_step;
    if (auto* b = step.target<BackgroundPrint>()) return *b->session;
    auto session = std::make_shared<PrintSession>(ed);
    step = BackgroundPrint{session};
    return *session;
}

// The stream form of the file being edited, as the print reads it.
std::vector<std::uint8_t> internal_stream(const Editor& ed) {
    const FileState& f = ed.cur();
    return stream_of_records(ed.lines, f.first + 1, f.end);
}

PrintOutcome start(Editor& ed, const PrintRequest& request) {
    PrintSession& s = session_of(ed);
    s.ui.set_startup(request.startup);
    if (!request.input_file.empty()) return s.job.start_print(request);
    return s.job.start_print(request, internal_stream(ed));
}

}  // namespace

void print_from_panel(Editor& ed) {
    const PanelAnswer answer = print_options_panel(ed, ed.defaults);
    redraw_screen(ed);
    if (answer == PanelAnswer::quit) {
        show_function_key_line(ed);
        return;
    }
    if (ed.defaults.print_choice(print_option::mail_merge) == 0) {
        run_hook(ed, &Hooks::mail_merge_print);
        return;
    }
    const PrintOutcome outcome = start(ed, request_from_defaults(ed.defaults));
    // the foreground print covered the lower rows of the window with its echo
    if (outcome != PrintOutcome::running) redraw_window(ed);
}

PrintOutcome print_merge_record(Editor& ed, bool first_record) {
    PrintRequest request = request_from_defaults(ed.defaults);
    request.merge_record = true;
    request.append_output = !first_record;
    request.form_feed_at_end = false;
    const PrintOutcome outcome = start(ed, request);
    redraw_window(ed);
    return outcome;
}

void end_merge_print(Editor& ed) {
    const PrintRequest request = request_from_defaults(ed.defaults);
    if (!request.form_feed_at_end || !request.output_file.empty()) return;
    constexpr std::uint8_t form_feed = 0x0C;
    auto& printer = ed.sys.printer;
    const std::array<std::uint8_t, 1> bytes{form_feed};
    for (int tries = 0; tries < 100; ++tries) {
        const auto taken = printer.offer(bytes);
        if (!taken) return;
        if (taken.value == 1) break;
        printer.wait(printer_pause);
    }
    for (int tries = 0; tries < 100; ++tries) {
        const auto done = printer.hand_over();
        if (!done || done.value == platform::HandOver::done) return;
        printer.wait(printer_pause);
    }
}

int print_and_exit(Editor& ed) {
    const StartupOptions& opt = ed.options;
    if (opt.no_name == FileOrigin::no_name) {
        open_edit_screen(ed);
        const PanelAnswer answer = print_options_panel(ed, ed.defaults);
        redraw_screen(ed);
        if (answer == PanelAnswer::quit) {
            close_edit_screen(ed);
            return 1;
        }
    }
    PrintRequest request = request_from_defaults(ed.defaults);
    request.startup = true;
    request.copies = 1;  // no temporary file: one copy to the stored output
    if (opt.no_name != FileOrigin::no_name) {
        // the file of the command line, and its part given by from- and for-
        request.input_file = opt.file_name;
        request.part = opt.partial;
        request.unit = opt.print_mode == PrintMode::pages ? CountUnit::pages : CountUnit::lines;
        request.first = static_cast<std::uint16_t>(opt.from_line + 1);
        request.amount = opt.for_count == read_to_end ? 0 : opt.for_count;
    }
    const PrintOutcome outcome = start(ed, request);
    const bool completed = outcome == PrintOutcome::completed;
    if (ed.screen.active) {
        // the screen goes; how the print ended stays on the console
        close_edit_screen(ed);
        show_message(ed, completed ? print_message::completed : print_message::aborted);
    }
    return completed ? 0 : 1;
}

bool background_print_running(Editor& ed) {
    const auto* b = ed.keyboard.background_step.target<BackgroundPrint>();
    return b && b->session->job.state() == PrintState::background;
}

void finish_background_print(Editor& ed) {
    if (!background_print_running(ed)) return;
    try {
        session_of(ed).job.run_to_end();
    } catch (const EndEditLoop&) {
        // Ctrl Break confirmed meanwhile: the print ends with the program
    }
}

void register_print_commands(CommandTable& table) {
    table.add("print_options", print_from_panel);
    // Ctrl \ ends a print running in the background (a foreground print reads the key
    // itself); with none it belongs to the mail merge, which is not built yet.
    table.add("stop_printing", [](Editor& ed) {
        if (background_print_running(ed)) session_of(ed).job.abort_print();
    });
}

}  // namespace kalmir
