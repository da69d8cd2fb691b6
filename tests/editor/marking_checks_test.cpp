// The checks of the marked area that the block commands make before they act: what each
// one says for each kind of area, and the rectangle the shape check hands back.
#include "editor/blocks/marking_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "editor/state/abort.h"
#include "tests/support/editor_harness.h"

namespace kalmir {
namespace {

// One marked area to set up, its lines and columns counted from the file's first record;
// in_other_file places it in file A while B is current.
struct Area {
    MarkType type = MarkType::none;
    bool complete = true;
    int first = 0, left = 0, last = 0, right = 0;  // text lines and columns
    bool in_other_file = false;
};

// What each of the three checks should end with, and the rectangle require_block_shape should
// return when it passes.
struct Expect {
    std::string_view marked, own_file, shape;      // the message of each check; empty: passes
    std::optional<BlockRect> rect = std::nullopt;  // lines counted from the first text line
};

struct Case {
    const char* what;
    Area area;
    Expect expect;
};

constexpr auto tc = [](int n) { return TextColumn{n}; };
// Builds an expected rectangle from a first line, a line count, a left column and a width.
BlockRect rect(int first, std::size_t lines, int left, int width) {
    return {RecordIndex{static_cast<std::size_t>(first)}, lines, tc(left), width};
}

const Case cases[] = {
    {"nothing marked", {}, {block_not_defined, {}, improper_blocking}},
    {"one line marked (P begun) is the whole width of the line",
     {MarkType::lines, false, 2, 1, 2, end_of_line_column.value},
     {{}, {}, {}, rect(2, 1, 1, 111)}},
    {"lines 2..4",
     {MarkType::lines, true, 2, 1, 4, end_of_line_column.value},
     {{}, {}, {}, rect(2, 3, 1, 111)}},
    {"a string is no rectangle", {MarkType::string, true, 1, 5, 3, 2}, {{}, {}, improper_blocking}},
    {"a block with one corner set",
     {MarkType::block, false, 2, 4, 2, 4},
     {{}, {}, improper_blocking}},
    {"a complete block", {MarkType::block, true, 3, 10, 8, 40}, {{}, {}, {}, rect(3, 6, 10, 31)}},
    {"a box mark", {MarkType::box, true, 1, 2, 2, 3}, {{}, {}, {}, rect(1, 2, 2, 2)}},
    {"a block in the other file",
     {MarkType::block, true, 1, 1, 2, 2, true},
     {{}, blocked_outside_file, blocked_outside_file}},
    {"a string in the other file is refused for its shape first",
     {MarkType::string, true, 1, 1, 2, 2, true},
     {{}, blocked_outside_file, improper_blocking}},
};

// The message a check ends with, or nothing when it passes.
std::string outcome(const std::function<void()>& check) {
    // Only AbortToLoop is caught and turned into its message; any other exception leaves the test.
    try {
        check();
    } catch (const AbortToLoop& a) {
        return a.message;
    }
    return {};
}

TEST(MarkingChecks, EachCheckForEachKindOfArea) {
    for (const Case& c : cases) {
        testing::EditorHarness h;
        h.add_file("A.TXT", {"1", "2", "3", "4", "5", "6", "7", "8"});
        // A's first record is read before B is added, because adding B changes what cur() returns.
        const RecordIndex a_first = h.ed->cur().first;
        h.add_file("B.TXT", {"1", "2", "3", "4", "5", "6", "7", "8"});
        // Areas meant for the other file are placed in A, while the checks run with B as the
        // current file.
        const RecordIndex file_first = c.area.in_other_file ? a_first : h.ed->cur().first;
        Editor& ed = *h.ed;
        // With MarkType::none the editor's mark stays as the harness made it.
        if (c.area.type != MarkType::none) {
            ed.mark.type = c.area.type;
            ed.mark.complete = c.area.complete;
            ed.mark.start = {file_first + c.area.first, tc(c.area.left)};
            ed.mark.end = {file_first + c.area.last, tc(c.area.right)};
        }
        EXPECT_EQ(outcome([&] { require_marked(ed); }), c.expect.marked) << c.what;
        EXPECT_EQ(outcome([&] { require_own_file(ed); }), c.expect.own_file) << c.what;
        std::optional<BlockRect> got;
        // got is set only when require_block_shape returns rather than aborting.
        EXPECT_EQ(outcome([&] { got = require_block_shape(ed); }), c.expect.shape) << c.what;
        ASSERT_EQ(got.has_value(), c.expect.rect.has_value()) << c.what;
        if (!got) continue;
        // The rectangle's first record is compared as an offset from the file's first record, the
        // way the cases count lines.
        EXPECT_EQ(got->first - file_first, static_cast<std::ptrdiff_t>(c.expect.rect->first.value))
            << c.what;
        EXPECT_EQ(got->lines, c.expect.rect->lines) << c.what;
        EXPECT_EQ(got->left, c.expect.rect->left) << c.what;
        EXPECT_EQ(got->width, c.expect.rect->width) << c.what;
    }
}

}  // namespace
}  // namespace kalmir
