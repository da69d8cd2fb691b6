#pragma once
// Typing tables: lines before, keys, lines after, in a notation that shows the cursor and the
// printer markers. "|" stands where the cursor is (between characters: at the column of the
// character after it), "<n>" for a marker of code n before the character that follows it.
// The keys run through the real edit loop of an editor on that text.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/core/edit_loop.h"
#include "editor/screen/screen.h"
#include "tests/support/editor_harness.h"

namespace kalmir::testing {

using Lines = std::vector<std::string>;

// What an editor on the lines starts with.
struct TableSetup {
    std::string ruler = "L                  R";  // margins 1 and 20
    bool insert = false;
    bool word_wrap = false;
    EnterMode enter_mode = EnterMode::add_at_margin;
    int line_width = 100;
};

// A message as the message line shows it.
inline std::string message_line(std::string_view text) {
    std::string line(text);
    line.resize(window_columns, ' ');
    return line;
}

class EditingTable {
  public:
    // Starts an editor on `lines` (the cursor where "|" stands), lets `prepare` change what
    // the notation cannot say, and presses the keys.
    EditingTable(const Lines& lines, std::string_view keys, const TableSetup& setup = {},
                 const std::function<void(EditorHarness&)>& prepare = {})
        : h_(EditorSetup{.geometry = Geometry::make(setup.line_width, 6)}) {
        h_.set_ruler(setup.ruler);
        h_.ed->toggles.insert = setup.insert;
        h_.ed->toggles.word_wrap = setup.word_wrap;
        h_.ed->toggles.enter_mode = setup.enter_mode;
        std::vector<std::string> texts;
        for (const auto& l : lines)
            texts.push_back(plain(l));
        h_.add_file("T.TXT", texts);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            put_markers(h_.line(static_cast<int>(i) + 1), lines[i]);
            const auto bar = cursor_column(lines[i]);
            if (bar) {  // the window moves only for a line below its first screen
                h_.ed->cur().go_to_line(h_.line(static_cast<int>(i) + 1), text_rows);
                h_.ed->cur().set_text_column(TextColumn{*bar});
            }
        }
        if (prepare) prepare(h_);
        init_screen(*h_.ed);
        h_.type(keys);
        try {
            edit_loop(*h_.ed, h_.commands);
        } catch (const platform::InputExhausted&) {
        }
    }

    // The lines of the file afterwards, in the notation (the cursor shown on its line).
    Lines lines() const {
        Lines out;
        const FileState& f = h_.ed->cur();
        for (RecordIndex i = f.first + 1; i < f.end; ++i)
            out.push_back(shown(i, f.cursor_record() == i ? f.text_column().value : 0));
        return out;
    }
    // The message line (columns 1..78, trailing blanks kept: messages are compared byte for
    // byte).
    std::string message() const { return h_.message(); }
    // The text line shown on the first text row (1 = the first line after Start, 0 = Start)
    // and the row of the cursor.
    int window_top_line() const {
        return static_cast<int>(h_.ed->cur().window_top - h_.ed->cur().first);
    }
    int cursor_row() const { return h_.ed->cur().cursor_row; }
    Editor& ed() { return *h_.ed; }
    EditorHarness& harness() { return h_; }

  private:
    static std::string plain(std::string_view notation) {
        std::string text;
        for (std::size_t i = 0; i < notation.size(); ++i) {
            if (notation[i] == '|') continue;
            if (notation[i] == '<') {
                i = notation.find('>', i);
                continue;
            }
            text += notation[i];
        }
        return text;
    }
    static std::optional<int> cursor_column(std::string_view notation) {
        const std::size_t bar = notation.find('|');
        if (bar == std::string_view::npos) return std::nullopt;
        return static_cast<int>(plain(notation.substr(0, bar)).size()) + 1;
    }
    void put_markers(RecordIndex line, std::string_view notation) {
        int column = 1;
        for (std::size_t i = 0; i < notation.size(); ++i) {
            if (notation[i] == '|') continue;
            if (notation[i] == '<') {
                const std::size_t close = notation.find('>', i);
                const int code = std::stoi(std::string(notation.substr(i + 1, close - i - 1)));
                add_marker(h_.ed->lines[line],
                           {static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(code)});
                i = close;
                continue;
            }
            ++column;
        }
    }
    std::string shown(RecordIndex line, int cursor) const {
        const ConstRecordView r = h_.ed->lines[line];
        if (r.is_special()) return "<" + std::string(special_line_name(r.type())) + ">";
        int last = std::max(r.text_length(), cursor - 1);
        for (int k = 0; k < r.marker_count(); ++k)
            last = std::max(last, r.marker(k).column - 1);
        std::string out;
        for (int c = 1; c <= last + 1; ++c) {
            if (c == cursor) out += '|';
            for (int k = 0; k < r.marker_count(); ++k)
                if (r.marker(k).column == c) out += "<" + std::to_string(r.marker(k).code) + ">";
            if (c <= last) out += static_cast<char>(r.at(TextColumn{c}));
        }
        return out;
    }

    EditorHarness h_;
};

// One row of an editing table: lines before, keys, lines after, and the message left (the
// function-key line when none).
struct EditingCase {
    const char* name;
    Lines before;
    const char* keys;
    Lines after;
    std::string_view message = {};
    TableSetup setup = {};
};

inline void check_editing_case(const EditingCase& c) {
    EditingTable t(c.before, c.keys, c.setup);
    EXPECT_EQ(t.lines(), c.after) << c.name;
    EXPECT_EQ(t.message(), message_line(c.message.empty() ? function_key_line : c.message))
        << c.name;
}

}  // namespace kalmir::testing
