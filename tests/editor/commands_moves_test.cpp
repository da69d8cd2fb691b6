// Where go-to-line, moves by lines and a found line put the cursor and the window: the
// chosen row, the limits at the Start and End lines, short files, line 0, the End line and
// lines beyond it.
#include <gtest/gtest.h>

#include <optional>

#include "editor/commands/find_scan.h"
#include "editor/commands/line_moves.h"
#include "tests/support/editor_harness.h"

namespace kalmir {
namespace {

constexpr FileExtent file{RecordIndex{100}, RecordIndex{200}};     // lines 1..99
constexpr FileExtent short_file{RecordIndex{7}, RecordIndex{12}};  // lines 1..4

WindowPlacement at(std::size_t cursor, std::size_t top, int row) {
    return WindowPlacement{RecordIndex{cursor}, RecordIndex{top}, row};
}

TEST(LineMoves, TheLineStandsOnItsRowWithinTheStartAndEndLines) {
    struct Case {
        FileExtent f;
        std::size_t line;
        int row;
        WindowPlacement expected;
    };
    const Case cases[] = {
        {file, 150, moved_line_row, at(150, 141, 10)},
        {file, 150, found_line_row, at(150, 130, 21)},
        {file, 101, moved_line_row, at(101, 100, 2)},  // not above the Start line
        {file, 105, found_line_row, at(105, 100, 6)},
        {file, 199, moved_line_row, at(199, 180, 20)},  // not below the End line
        {file, 195, moved_line_row, at(195, 180, 16)},
        {file, 199, found_line_row, at(199, 179, 21)},
        {short_file, 10, found_line_row, at(10, 7, 4)},  // a file shorter than the window
        {short_file, 8, moved_line_row, at(8, 7, 2)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(place_line(c.f, RecordIndex{c.line}, c.row), c.expected) << c.line;
}

TEST(LineMoves, GoToLineCountsFromTheStartLine) {
    struct Case {
        std::uint32_t line;
        std::optional<WindowPlacement> expected;
    };
    const Case cases[] = {
        {0, at(101, 100, 2)},  // the Start line: the file from its top, cursor on line 1
        {1, at(101, 100, 2)},   {50, at(150, 141, 10)},
        {99, at(199, 180, 20)}, {100, at(199, 180, 20)},  // the End line: the last line
        {101, std::nullopt},  // "File is smaller than GOTO line requested."
        {99999, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(go_to_line(file, c.line), c.expected) << c.line;
    EXPECT_EQ(go_to_line(short_file, 3), at(10, 7, 4));
    EXPECT_EQ(go_to_line(short_file, 6), std::nullopt);
}

TEST(LineMoves, MovesStopAtTheFirstAndLastLines) {
    struct Case {
        std::int64_t lines;
        WindowPlacement expected;
    };
    const Case cases[] = {
        {10, at(160, 151, 10)},    {-10, at(140, 131, 10)},   {0, at(150, 141, 10)},
        {49, at(199, 180, 20)},    {99999, at(199, 180, 20)}, {-49, at(101, 100, 2)},
        {-99999, at(101, 100, 2)}, {48, at(198, 180, 19)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(move_by_lines(file, RecordIndex{150}, c.lines), c.expected) << c.lines;
}

TEST(LineMoves, AFoundLineStandsOnTheLastRow) {
    testing::EditorHarness h;
    std::vector<std::string> lines(40, "text");
    lines[29] = "the word here";
    h.add_file("a", lines);
    const FileState& f = h.ed->cur();
    const FileExtent extent{f.first, f.end};
    FindRequest r{"WORD", SearchDirection::toward_end, CaseMode::ignore};
    auto found = find_and_place(h.ed->lines, extent, r,
                                search_start(position_at(h.line(1), TextCol{1}), r.direction));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->window, (WindowPlacement{h.line(30), h.line(10), 21}));
    EXPECT_EQ(found->column, TextCol{5});
    r.direction = SearchDirection::toward_top;
    EXPECT_FALSE(find_and_place(h.ed->lines, extent, r,
                                search_start(position_at(h.line(30), TextCol{5}), r.direction)));
}

}  // namespace
}  // namespace kalmir
