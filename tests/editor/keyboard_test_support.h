#pragma once
// An editor on the virtual console for the keyboard tests: one file "T.TXT" holding the
// given lines, the screen set up for editing, and helpers to script keys and read cells.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/screen/screen.h"
#include "editor/text/line_record.h"
#include "platform/key_names.h"
#include "test_support.h"

namespace kalmir::testing {

struct KeyboardHarness {
    Machine m;
    std::unique_ptr<Editor> ed = make_editor(m);

    explicit KeyboardHarness(const std::vector<std::string>& text = {"hello"}) {
        create_empty_file(*ed, "T.TXT", FileOrigin::disk);
        FileState& f = ed->cur();
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (i > 0) {
                ed->lines.insert_blank(f.end);
                ++f.end;
            }
            RecordView r = ed->lines[f.end - 1];
            make_blank(r);
            for (std::size_t c = 0; c < text[i].size() && c < r.text().size(); ++c)
                r.text()[c] = static_cast<std::uint8_t>(text[i][c]);
            recompute_text_length(r);
        }
        init_screen(*ed);
    }

    void type(std::string_view keys) {
        for (const auto& ev : platform::parse_keys(keys))
            m.console.push_key(ev);
    }
    // Text line n (1 = the first line after Start) of the current file.
    std::string line(int n) const {
        return std::string(ed->lines[ed->cur().first + n].text_view());
    }
    // n cells of a screen row from col, as code page 437 bytes.
    std::string cells(int row, int col, int n) const {
        std::string out;
        for (int c = col; c < col + n && c < platform::screen_cols; ++c)
            out += static_cast<char>(m.console.screen().at(row, c).ch);
        return out;
    }
    std::string message() const { return cells(screen_row::message, 1, 78); }
    bool on_screen(std::string_view text) const {
        for (int r = 0; r < platform::screen_rows; ++r)
            if (cells(r, 0, platform::screen_cols).find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace kalmir::testing
