#pragma once
// EditorHarness: the one way tests and benchmarks build an editor. It runs on the virtual
// console (or a benchmark's own console), with a capturing printer, a fixed clock, a shell
// that only records what it was asked to run, and the program's own command table. Files are
// put into memory directly, keys are scripted in the key notation, and the screen, the
// message line and the lines of the current file are read back.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_table.h"
#include "editor/files/loader.h"
#include "editor/screen/screen.h"
#include "editor/state/editor.h"
#include "editor/state/tab_ruler.h"
#include "editor/text/line_record.h"
#include "platform/clock.h"
#include "platform/key_names.h"
#include "platform/printer.h"
#include "platform/shell.h"
#include "platform/virtual_console.h"
#include "tests/support/temp_dir.h"

namespace kalmir::testing {

using test_support::TempDir;

class RecordingShell : public platform::Shell {
  public:
    int run(std::string_view command) override {
        commands.emplace_back(command);
        return status;
    }
    std::vector<std::string> commands;
    int status = 0;
};

// 15 March 1991, 10:30: the moment every test and scenario runs at.
inline platform::DosDateTime test_moment() {
    platform::DosDateTime t;
    t.year = 1991;
    t.month = 3;
    t.day = 15;
    t.weekday = 5;
    t.hour = 10;
    t.minute = 30;
    return t;
}

// What the editor is made with.
struct EditorSetup {
    DefaultsRecord defaults = DefaultsRecord::factory();
    Geometry geometry = Geometry::make(100, 6);
    std::size_t records = 10000;  // the LineArea's capacity
    int read_buffer_k = 3;        // the read buffer is (k + 1) x 1024 bytes
};

template <class ConsoleT = platform::VirtualConsole>
struct BasicEditorHarness {
    ConsoleT console;
    platform::DosFileSystem files;
    platform::CapturePrinter printer;
    platform::FixedClock clock{test_moment()};
    RecordingShell shell;
    platform::Services sys{console, files, printer, clock, shell};
    const CommandTable commands = build_command_table();
    std::unique_ptr<Editor> ed;

    explicit BasicEditorHarness(const EditorSetup& setup = {}) {
        MemoryPlan plan;
        plan.read_buffer = static_cast<std::size_t>(setup.read_buffer_k + 1) * 1024;
        plan.line_area_records = setup.records;
        ed = std::make_unique<Editor>(sys, setup.defaults, StartupOptions{}, setup.geometry, plan);
        ed->commands = &commands;
    }

    // Puts a ruler in force: its letters stand for columns 1, 2, ... ("" is an empty ruler:
    // margins 1 and the whole line, stops at both).
    RulerReading set_ruler(std::string_view ruler) {
        auto field = ed->defaults.field(dflt::tab_ruler);
        for (std::size_t i = 0; i < field.size(); ++i)
            field[i] = i < ruler.size() ? static_cast<std::uint8_t>(ruler[i]) : std::uint8_t{' '};
        return read_ruler(*ed);
    }

    // A file in memory holding these lines (one blank line when there are none), current.
    FileState& add_file(std::string name, const std::vector<std::string>& text = {}) {
        create_empty_file(*ed, std::move(name), FileOrigin::disk);
        FileState& f = ed->cur();
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (i > 0) {
                ed->lines.insert_blank(f.end);
                ++f.end;
            }
            set_line(f.end - 1, text[i]);
        }
        return f;
    }

    void set_line(RecordIndex rec, std::string_view text) {
        RecordView r = ed->lines[rec];
        make_blank(r);
        for (std::size_t c = 0; c < text.size() && c < r.text().size(); ++c)
            r.text()[c] = static_cast<std::uint8_t>(text[c]);
        recompute_text_length(r);
    }

    // Record of text line n (1 = the first line after Start) of the current file, and its text.
    RecordIndex line(int n) const { return ed->cur().first + n; }
    std::string text_of(int n) const { return std::string(ed->lines[line(n)].text_view()); }
    // The text of every line of the current file, Start and End left out; special lines
    // appear as "<name>".
    std::vector<std::string> file_lines() const {
        std::vector<std::string> out;
        const FileState& f = ed->cur();
        for (RecordIndex i = f.first + 1; i < f.end; ++i) {
            auto r = ed->lines[i];
            if (r.is_special())
                out.push_back("<" + std::string(special_line_name(r.type())) + ">");
            else
                out.emplace_back(r.text_view());
        }
        return out;
    }

    // Keys in the key notation, for the editor to read when it next waits for one.
    void type(std::string_view keys) {
        for (const auto& ev : platform::parse_keys(keys))
            console.push_key(ev);
    }

    const platform::CellScreen& screen() const { return console.screen(); }
    std::string row(int r) const { return screen().row_text(r); }
    // n cells of a screen row from col, as code page 437 bytes.
    std::string cells(int r, int col, int n) const {
        std::string out;
        for (int c = col; c < col + n && c < platform::screen_cols; ++c)
            out += static_cast<char>(screen().at(r, c).ch);
        return out;
    }
    std::string message() const { return cells(screen_row::message, 1, window_columns); }
    bool on_screen(std::string_view text) const {
        for (int r = 0; r < platform::screen_rows; ++r)
            if (cells(r, 0, platform::screen_cols).find(text) != std::string::npos) return true;
        return false;
    }
};

using EditorHarness = BasicEditorHarness<>;

// The key code of one key in the key notation ("a", "Ctrl-K").
inline platform::KeyCode code_of(std::string_view notation) {
    return platform::parse_keys(notation).at(0).code;
}

}  // namespace kalmir::testing
