#include "editor/state/line_ops.h"

#include <gtest/gtest.h>

#include "editor/state/abort.h"
#include "tests/support/editor_harness.h"

namespace kalmir {
namespace {

using testing::EditorHarness;

// Two files of three lines each: A1 A2 A3 and B1 B2 B3.
struct TwoFiles {
    EditorHarness h{{.records = 20}};
    std::unique_ptr<Editor>& ed = h.ed;
    TwoFiles() {
        for (const char* prefix : {"A", "B"}) {
            h.add_file(prefix);
            RecordIndex line = ed->cur().first + 1;
            h.set_line(line, std::string(prefix) + "1");
            h.set_line(insert_line_below(*ed, line), std::string(prefix) + "2");
            h.set_line(insert_line_below(*ed, line + 1), std::string(prefix) + "3");
            ed->cur().modified = false;
        }
        ed->files.current = 0;
    }
    std::vector<std::string> file_lines() const { return h.file_lines(); }
};

TEST(LineOps, InsertInTheFirstFileMovesTheSecondAndKeepsItsText) {
    TwoFiles t;
    auto& ed = *t.ed;
    RecordIndex b_first = ed.files.files[1].first;
    insert_line_below(ed, ed.cur().first + 1);
    EXPECT_EQ(t.file_lines(), (std::vector<std::string>{"A1", "", "A2", "A3"}));
    EXPECT_TRUE(ed.cur().modified);
    EXPECT_EQ(ed.files.files[1].first, b_first + 1);
    ed.files.current = 1;
    EXPECT_EQ(t.file_lines(), (std::vector<std::string>{"B1", "B2", "B3"}));
}

TEST(LineOps, InsertAdjustsTheMark) {
    struct Case {
        int start, end;          // mark lines (1-based within file A)
        int below;               // insert below this line
        int new_start, new_end;  // expected
    };
    const Case cases[] = {
        {2, 3, 1, 3, 4},  // wholly after: moves
        {1, 2, 2, 1, 2},  // below its last line: the new line is outside it
        {1, 3, 2, 1, 4},  // holds it inside: grows
        {1, 1, 2, 1, 1},  // wholly before: unchanged
    };
    for (const auto& c : cases) {
        TwoFiles t;
        auto& ed = *t.ed;
        RecordIndex base = ed.cur().first;
        ed.mark.type = MarkType::lines;
        ed.mark.start = {base + c.start, TextColumn{1}};
        ed.mark.end = {base + c.end, TextColumn{1}};
        insert_line_below(ed, base + c.below);
        EXPECT_EQ(ed.mark.start.record - base, c.new_start)
            << c.start << "-" << c.end << " below " << c.below;
        EXPECT_EQ(ed.mark.end.record - base, c.new_end)
            << c.start << "-" << c.end << " below " << c.below;
    }
}

TEST(LineOps, DeleteAdjustsTheMark) {
    struct Case {
        MarkType type;
        int start, end, deleted;
        int new_start, new_end;  // 0 0: the mark is gone
    };
    const Case cases[] = {
        {MarkType::lines, 2, 3, 1, 1, 2},   // wholly after: moves back
        {MarkType::lines, 1, 1, 3, 1, 1},   // wholly before: unchanged
        {MarkType::lines, 2, 3, 2, 2, 2},   // starts on it: the next line takes its place
        {MarkType::string, 1, 2, 2, 1, 1},  // ends on it: ends on the line before
        {MarkType::block, 1, 3, 1, 1, 2},   // a block keeps its start, its end moves back
        {MarkType::lines, 2, 2, 2, 0, 0},   // its only line: removed
    };
    for (const auto& c : cases) {
        TwoFiles t;
        auto& ed = *t.ed;
        RecordIndex base = ed.cur().first;
        ed.mark.type = c.type;
        ed.mark.start = {base + c.start, TextColumn{1}};
        ed.mark.end = {base + c.end, TextColumn{5}};
        delete_line(ed, base + c.deleted);
        SCOPED_TRACE(std::to_string(c.start) + "-" + std::to_string(c.end) + " del " +
                     std::to_string(c.deleted));
        if (c.new_start == 0) {
            EXPECT_FALSE(ed.mark.active());
        } else {
            ASSERT_TRUE(ed.mark.active());
            EXPECT_EQ(ed.mark.start.record - base, c.new_start);
            EXPECT_EQ(ed.mark.end.record - base, c.new_end);
        }
    }
}

TEST(LineOps, DeletingTheOnlyLineLeavesOneBlankLine) {
    EditorHarness h({.records = 10});
    auto& ed = h.ed;
    h.add_file("x", {"only"});
    delete_line(*ed, h.line(1));
    EXPECT_EQ(h.file_lines(), (std::vector<std::string>{""}));
    EXPECT_EQ(ed->cur().record_count(), 3u);
    EXPECT_EQ(ed->whoops.size(), 1u);
}

TEST(LineOps, InsertIntoAFullAreaAbortsAndChangesNothing) {
    EditorHarness h({.records = 4});
    auto& ed = h.ed;
    h.add_file("x");
    insert_line_below(*ed, ed->cur().first + 1);
    ed->mark.type = MarkType::lines;
    ed->mark.start = ed->mark.end = {ed->cur().first + 1, TextColumn{1}};
    auto before = ed->lines.copy_out(RecordIndex{0}, ed->lines.end());
    try {
        insert_line_below(*ed, ed->cur().first + 1);
        FAIL() << "no room left";
    } catch (const AbortToLoop& a) {
        EXPECT_EQ(a.message, "Buffer nearly full -- try defining a smaller block");
        EXPECT_TRUE(a.clear_mark);
    }
    EXPECT_EQ(ed->lines.copy_out(RecordIndex{0}, ed->lines.end()), before);
}

TEST(EnsureRoom, ChoosesItsMessageByTheSizeAsked) {
    EditorHarness h({.records = 3});
    auto& ed = h.ed;
    h.add_file("x");  // uses all three records
    auto message_for = [&](std::size_t paragraphs) {
        try {
            ensure_room(*ed, paragraphs);
        } catch (const AbortToLoop& a) {
            return a.message;
        }
        return std::string("room");
    };
    EXPECT_EQ(message_for(5), "Not enough memory remaining to process request ....");
    EXPECT_EQ(message_for(6), "Buffer nearly full -- try defining a smaller block");
}

TEST(EnsureRoom, ClaimsTheMemoryBeforeAnythingMoves) {
    // the plan has room for 1000 records; the system gives memory for 20
    EditorHarness h({.records = 1000, .system_bytes = 20 * 128});
    auto& ed = h.ed;
    h.add_file("x", {"one", "two"});  // 4 records
    struct Case {
        std::size_t records;
        const char* message;  // empty: room
    };
    const Case cases[] = {
        {16, ""},
        {17, "Buffer nearly full -- try defining a smaller block"},
        {500, "Buffer nearly full -- try defining a smaller block"},
    };
    const auto before = ed->lines.copy_out(RecordIndex{0}, ed->lines.end());
    for (const auto& c : cases) {
        std::string message;
        try {
            ensure_room(*ed, c.records * 8);
        } catch (const AbortToLoop& a) {
            message = a.message;
        }
        EXPECT_EQ(message, c.message) << c.records;
        EXPECT_EQ(ed->lines.copy_out(RecordIndex{0}, ed->lines.end()), before);
    }
    // once claimed, the lines go in without asking the system again
    ensure_room(*ed, 16 * 8);
    ed->lines.insert_blank(ed->cur().end, 16);
    EXPECT_EQ(ed->lines.size(), 20u);
}

}  // namespace
}  // namespace kalmir
