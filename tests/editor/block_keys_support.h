#pragma once
// One run of the edit loop over a few lines with a marking set beforehand, for the block
// and graphics keys' tests: lines go in and come out as they look (UTF-8 for the PC's
// characters, "<Paragraph Marker>" and the like for special lines).
#include <string>
#include <string_view>
#include <vector>

#include "editor/core/edit_loop.h"
#include "editor/state/editor.h"
#include "format_test_support.h"
#include "platform/cp437.h"
#include "tests/support/editor_harness.h"

namespace kalmir::testing {

using Lines = std::vector<std::string>;

struct Marking {
    MarkType type = MarkType::none;
    int first = 0, last = 0;  // text lines, from 1
    int left = 1, right = 1;  // columns of the two ends
    bool complete = true;
};

struct BlockKeysRun {
    EditorHarness h;

    BlockKeysRun(const Lines& before, const Marking& mark, int cursor_line = 0) {
        FileState& f = h.add_file("T.TXT", Lines(before.size(), "x"));
        for (std::size_t i = 0; i < before.size(); ++i) {
            const RecordView r = h.ed->lines[h.line(static_cast<int>(i) + 1)];
            if (before[i].starts_with('<')) {
                put_line(r, before[i]);
            } else {
                h.set_line(h.line(static_cast<int>(i) + 1), platform::utf8_to_cp437(before[i]));
            }
        }
        Editor& ed = *h.ed;
        ed.margins = margins_at(1, 100);
        f.window_top = f.first;
        f.cursor_row = (cursor_line ? cursor_line : std::max(mark.last, 1)) + 1;
        if (mark.type != MarkType::none) {
            ed.mark.type = mark.type;
            ed.mark.complete = mark.complete;
            ed.mark.start = {h.line(mark.first), TextColumn{mark.left}};
            ed.mark.end = {h.line(mark.last), TextColumn{mark.right}};
        }
        init_screen(ed);
    }

    // Runs the edit loop until the keys are used up.
    void keys(std::string_view keys) {
        h.type(keys);
        try {
            edit_loop(*h.ed, h.commands);
        } catch (const platform::InputExhausted&) {
        }
    }

    Lines lines() const {
        Lines out;
        for (const std::string& line : h.file_lines())
            out.push_back(line.starts_with('<') ? line : platform::cp437_to_utf8(line));
        return out;
    }
    int cursor_screen_row() const { return h.ed->cur().cursor_row; }
};

}  // namespace kalmir::testing
