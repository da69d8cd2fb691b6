// The reformat keys through the edit loop: lines before, the margins and a marking, the
// keys, then the lines after, the message and the cursor's line.
#include "editor/format/reformat_keys.h"

#include <gtest/gtest.h>

#include "editor/core/edit_loop.h"
#include "editor/format/paragraph.h"
#include "editor/format/reformat_command.h"
#include "format_test_support.h"
#include "tests/support/editor_harness.h"

namespace kalmir {
namespace {

using Lines = std::vector<std::string>;

// With the type left at none the test sets no marking at all; left and right are the columns used
// for block and string markings.
struct Marking {
    MarkType type = MarkType::none;
    int first = 0, last = 0;  // text lines, from 1
    int left = 1, right = 1;
};

// One reformat scenario: the file and cursor before, an optional marking, the keys, and the
// expected lines, message prefix and cursor line.
struct Case {
    const char* what;
    Lines before;
    int cursor_line;  // from 1
    Marking mark;
    const char* keys;
    Lines after;
    std::string message;  // the start of the message line; empty: the function-key line
    int cursor_after;     // the cursor's line afterwards
};

// Margins L 1, R 30, indent 3.
const std::vector<Case> cases = {
    {"Ctrl R refills with the first line indented, two spaces after a sentence, and goes on to "
     "the next paragraph",
     {"One two three. Four five six seven", "eight nine ten eleven twelve.", "", "Next one."},
     1,
     {},
     "Ctrl-R",
     {"  One two three.  Four five", "six seven eight nine ten", "eleven twelve.", "", "Next one."},
     "",
     5},
    {"Ctrl R on the last paragraph leaves the cursor where it is",
     {"alpha beta gamma", "delta epsilon zeta"},
     2,
     {},
     "Ctrl-R",
     {"  alpha beta gamma delta", "epsilon zeta"},
     std::string(reformatted_last_paragraph),
     2},
    {"Ctrl J stretches every line but the last to R",
     {"aaa bbb ccc ddd eee fff ggg hhh iii jjj"},
     1,
     {},
     "Ctrl-J",
     {"  aaa  bbb ccc ddd eee fff ggg", "hhh iii jjj"},
     std::string(reformatted_last_paragraph),
     1},
    {"Ctrl V centres every line between the margins, no indent",
     {"centre me"},
     1,
     {},
     "Ctrl-V",
     {"          centre me"},
     std::string(reformatted_last_paragraph),
     1},
    {"a paragraph under Begin NO Reformat is left alone",
     {"<Begin NO Reformat>", "keep   this", "as it is", "<End NO Reformat>"},
     2,
     {},
     "Ctrl-R",
     {"<Begin NO Reformat>", "keep   this", "as it is", "<End NO Reformat>"},
     std::string(paragraph_marked_no_reformat),
     2},
    {"a marking is dropped after the warning; Esc keeps everything",
     {"one   two"},
     1,
     {MarkType::lines, 1, 1},
     "Ctrl-R Esc",
     {"one   two"},
     "",
     1},
    {"a marking is dropped after the warning; another key goes on",
     {"one   two"},
     1,
     {MarkType::lines, 1, 1},
     "Ctrl-R x",
     {"  one two"},
     std::string(reformatted_last_paragraph),
     1},
    {"Ctrl R on a marked block refills it as a column in its own columns",
     {"one   two"},
     1,
     {MarkType::block, 1, 1, 1, 9},
     "Ctrl-R Enter",
     {"one two"},
     "",
     1},
    {"Alt R with nothing marked",
     {"one   two"},
     1,
     {},
     "Alt-R",
     {"one   two"},
     "Block not defined",
     1},
    {"Alt R on a marked string",
     {"one   two"},
     1,
     {MarkType::string, 1, 1, 1, 3},
     "Alt-R",
     {"one   two"},
     std::string(reformat_needs_lines),
     1},
    {"Alt R joins two marked paragraphs into one, no indent",
     {"first  part", "", "second   part", "after"},
     1,
     {MarkType::lines, 1, 3},
     "Alt-R",
     {"first part second part", "after"},
     "",
     1},
    {"Alt R on a marked block refills its whole lines between the block's columns",
     {"aa bb cc dd ee ff"},
     1,
     {MarkType::block, 1, 1, 3, 10},
     "Alt-R",
     {"  aa bb cc", "  dd ee ff"},
     "",
     1},
    {"Alt R on marked lines with a special line among them",
     {"one", "<Paragraph Marker>", "two"},
     1,
     {MarkType::lines, 1, 3},
     "Alt-R",
     {"one", "<Paragraph Marker>", "two"},
     std::string(special_lines_only_deleted),
     1},
};

// Each case starts a fresh harness. It first creates placeholder lines, then writes the case's
// text into each record, so the file has exactly as many records as the case has lines.
TEST(ReformatKeys, Table) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::EditorHarness h;
        FileState& f = h.add_file("T.TXT", Lines(c.before.size(), "x"));
        for (std::size_t i = 0; i < c.before.size(); ++i)
            testing::put_line(h.ed->lines[h.line(static_cast<int>(i) + 1)], c.before[i]);
        Editor& ed = *h.ed;
        // L 1 and R 30 give 30 columns. Ctrl J's first line "  aaa  bbb ... ggg" is stretched to
        // exactly 30 characters. Centring the 9 characters of "centre me" leaves 21 spare, of
        // which 10 go before it.
        ed.margins = testing::margins_at(1, 30, 3);
        f.window_top = f.first;
        f.cursor_row = c.cursor_line + 1;
        // The marking is set complete with start and end already placed, as if the user had
        // finished marking before pressing the keys.
        if (c.mark.type != MarkType::none) {
            ed.mark.type = c.mark.type;
            ed.mark.complete = true;
            ed.mark.start = {h.line(c.mark.first), TextColumn{c.mark.left}};
            ed.mark.end = {h.line(c.mark.last), TextColumn{c.mark.right}};
        }
        init_screen(ed);
        h.type(c.keys);
        // The loop runs until the typed keys are used up. The input then throws InputExhausted,
        // which is the normal end of a case here.
        try {
            edit_loop(ed, h.commands);
        } catch (const platform::InputExhausted&) {
        }
        EXPECT_EQ(h.file_lines(), c.after);
        // Only the first 40 characters of the function-key line are expected, and every message is
        // compared as a prefix, so the text after it can vary.
        const std::string expected =
            c.message.empty() ? std::string(function_key_line.substr(0, 40)) : c.message;
        EXPECT_EQ(h.message().substr(0, expected.size()), expected);
        EXPECT_EQ(ed.cur().cursor_record(), h.line(c.cursor_after));
        // Some commands refill within a block's own columns, so every case checks that the margins
        // set above are in force again afterwards.
        EXPECT_EQ(ed.margins, testing::margins_at(1, 30, 3)) << "the margins are given back";
    }
}

// The same editor is run twice. Alt 1 then Ctrl R puts one space after each sentence, while Alt 2
// then Ctrl R puts two, so the setting persists into the second refill.
TEST(ReformatKeys, SentenceSpacingToggle) {
    testing::EditorHarness h;
    h.add_file("T.TXT", {"One. Two. Three."});
    h.ed->margins = testing::margins_at(1, 60);
    init_screen(*h.ed);
    h.type("Alt-1 Ctrl-R");
    try {
        edit_loop(*h.ed, h.commands);
    } catch (const platform::InputExhausted&) {
    }
    EXPECT_EQ(h.file_lines(), (Lines{"One. Two. Three."}));
    h.type("Alt-2 Ctrl-R");
    try {
        edit_loop(*h.ed, h.commands);
    } catch (const platform::InputExhausted&) {
    }
    EXPECT_EQ(h.file_lines(), (Lines{"One.  Two.  Three."}));
}

}  // namespace
}  // namespace kalmir
