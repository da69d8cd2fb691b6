#pragma once
// EditorHarness: an editor on the virtual console, with a capturing printer, a fixed clock
// and a shell that only records what it was asked to run, for tests that draw, type or
// print without a terminal.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/files/loader.h"
#include "editor/state/editor.h"
#include "editor/text/line_record.h"
#include "platform/clock.h"
#include "platform/printer.h"
#include "platform/shell.h"
#include "platform/virtual_console.h"

namespace kalmir::testing {

class RecordingShell : public platform::Shell {
  public:
    int run(std::string_view command) override {
        commands.emplace_back(command);
        return status;
    }
    std::vector<std::string> commands;
    int status = 0;
};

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

// ConsoleT: the console the editor draws on (the virtual console, or a bench's own).
template <class ConsoleT = platform::VirtualConsole>
struct BasicEditorHarness {
    ConsoleT console;
    platform::DosFileSystem files;
    platform::CapturePrinter printer;
    platform::FixedClock clock{test_moment()};
    RecordingShell shell;
    platform::Services sys{console, files, printer, clock, shell};
    std::unique_ptr<Editor> ed;

    explicit BasicEditorHarness(DefaultsRecord defaults = DefaultsRecord::factory(),
                                Geometry geometry = Geometry::make(100, 6)) {
        ed = std::make_unique<Editor>(sys, defaults, StartupOptions{}, geometry,
                                      MemoryPlan::make(1 << 22, 0, geometry.record_size));
    }

    // A file in memory holding these lines (at least one blank line when empty).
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

    // Record of text line n (1 = the first line after Start) of the current file.
    RecordIndex line(int n) const { return ed->cur().first + n; }

    const platform::CellScreen& screen() const { return console.screen(); }
    std::string row(int r) const { return screen().row_text(r); }
};

using EditorHarness = BasicEditorHarness<>;

}  // namespace kalmir::testing
