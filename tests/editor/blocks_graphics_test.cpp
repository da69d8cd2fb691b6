// Line drawings as small pictures: boxes, lines and their junctions, erasing, filling, the box
// definition panel's corner rule, the charts, and putting the fill character (Ctrl G, drag).
#include <gtest/gtest.h>

#include "blocks_test_support.h"
#include "editor/blocks/box_drawing.h"
#include "editor/blocks/fill_character.h"
#include "editor/blocks/line_junctions.h"
#include "editor/blocks/pc_chars.h"

namespace kalmir {
namespace {

using testing::Picture;
using testing::TextLines;

// Builds the lines from a Picture by appending each row in its shown UTF-8 form, for tables that
// hold their rows as a vector rather than an initializer list.
TextLines lines_of(const Picture& rows) {
    TextLines t{};
    for (const auto& r : rows)
        t.append(r);
    return t;
}

// The block covers rows 0..2 and columns 2..6, so the corners land in columns 2 and 6 with three
// strokes between them; column 1 stays blank and shows as the leading space.
TEST(BoxDrawing, ABoxWithTheShippedDefinition) {
    TextLines t = lines_of({"", "", ""});
    draw_box(t.area, t.block(0, 3, 2, 5), BoxDefinition::shipped());
    EXPECT_EQ(t.picture(), (Picture{" ┌───┐", " │   │", " └───┘"}));
}

// Each case starts from the lines `before`, draws one rectangle and expects the new strokes merged
// with the old ones; in the first case the box edges cross the vertical line in column 3 and
// become ┼, while inside the box the line stays │.
TEST(BoxDrawing, JunctionsWhereNewLinesCrossOrMeetOldOnes) {
    struct Case {
        const char* name;
        Picture before;
        BlockRect rect;
        const char* line_char;  // "" draws a box with the shipped definition
        Picture after;
    };
    const Case cases[] = {
        {"a box across a vertical line",
         {"  │", "  │", "  │", "  │"},
         {RecordIndex{1}, 3, text_column(1), 5},
         "",
         {"  │", "┌─┼─┐", "│ │ │", "└─┼─┘"}},
        {"a box across another box",
         {"┌────┐", "│    │", "│    │", "└────┘", "", ""},
         {RecordIndex{2}, 4, text_column(4), 6},
         "",
         {"┌────┐", "│    │", "│  ┌─┼──┐", "└──┼─┘  │", "   │    │", "   └────┘"}},
        {"a single line from ║ to │",
         {"║   │"},
         {RecordIndex{0}, 1, text_column(1), 5},
         "─",
         {"╟───┤"}},
        {"a double line from │ to ║",
         {"│   ║"},
         {RecordIndex{0}, 1, text_column(1), 5},
         "═",
         {"╞═══╣"}},
        {"a double vertical line across a single horizontal one",
         {"", "─────", ""},
         {RecordIndex{0}, 3, text_column(3), 1},
         "║",
         {"  ║", "──╫──", "  ║"}},
        {"a vertical line from ─ down to ═",
         {"─────", "", "═════"},
         {RecordIndex{0}, 3, text_column(3), 1},
         "│",
         {"──┬──", "  │", "══╧══"}},
        {"a character that joins nothing is simply written",
         {"│   │"},
         {RecordIndex{0}, 1, text_column(1), 5},
         "█",
         {"█████"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextLines t = lines_of(c.before);
        // An empty line_char selects a box. The is_box check stops a case whose rectangle shape
        // does not match the drawing it asks for, so a wrong table entry cannot pass unnoticed.
        if (std::string_view(c.line_char).empty()) {
            ASSERT_TRUE(is_box(c.rect));
            draw_box(t.area, c.rect, BoxDefinition::shipped());
        } else {
            ASSERT_FALSE(is_box(c.rect));
            // pc_char turns the UTF-8 glyph into its single PC byte, which is what the records
            // hold.
            draw_line(t.area, c.rect, pc_char(c.line_char));
        }
        // The last case shows that a character with no strokes overwrites even the │ at both ends,
        // instead of forming a junction.
        EXPECT_EQ(t.picture(), c.after);
    }
}

// Each case undoes a junction case: erasing ╟───┤ removes the horizontal strokes and leaves ║ and
// │. Where a whole row of the box was outline, the row ends up with no text. The " abc" row keeps
// a leading blank where the │ stood.
TEST(BoxDrawing, EraseTakesAwayOnlyTheErasedStrokes) {
    struct Case {
        const char* name;
        Picture before;
        BlockRect rect;
        Picture after;
    };
    const Case cases[] = {
        {"a line back to the strokes it crossed",
         {"╟───┤"},
         {RecordIndex{0}, 1, text_column(1), 5},
         {"║   │"}},
        {"a box crossing a line",
         {"  │", "┌─┼─┐", "│ │ │", "└─┼─┘"},
         {RecordIndex{1}, 3, text_column(1), 5},
         {"  │", "  │", "  │", "  │"}},
        {"a vertical line leaves the horizontal strokes",
         {"  ║", "──╫──", "══╪══", "  ║"},
         {RecordIndex{0}, 4, text_column(3), 1},
         {"", "─────", "═════", ""}},
        {"the box's inside stays",
         {"┌───┐", "│abc│", "└───┘"},
         {RecordIndex{0}, 3, text_column(1), 5},
         {"", " abc", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextLines t = lines_of(c.before);
        // erase_drawing decides from the rectangle's shape whether it removes a box outline or a
        // single line.
        erase_drawing(t.area, c.rect);
        EXPECT_EQ(t.picture(), c.after);
    }
}

// The three strings line up index by index: erasing one stroke of a junction leaves the other. For
// example ╪ at index 6 gives │ when its horizontal stroke goes and ═ when its vertical stroke
// goes.
TEST(LineJunctions, EraseTableByGroups) {
    const std::string junctions = pc_chars("├┼┤┬┴╞╪╡╤╧╟╫╢╥╨╠╬╣╦╩");
    const std::string horizontal = pc_chars("││││││││││║║║║║║║║║║");
    const std::string vertical = pc_chars("─────═════─────═════");
    // pc_chars yields one byte per glyph, so the three strings have the same length and i indexes
    // all of them.
    for (std::size_t i = 0; i < junctions.size(); ++i) {
        const auto j = static_cast<std::uint8_t>(junctions[i]);
        EXPECT_EQ(erased_character(Stroke::horizontal, j),
                  static_cast<std::uint8_t>(horizontal[i]));
        EXPECT_EQ(erased_character(Stroke::vertical, j), static_cast<std::uint8_t>(vertical[i]));
    }
    // A corner outside the junction groups and a character that is not a drawing both erase to a
    // blank.
    EXPECT_EQ(erased_character(Stroke::vertical, pc_char("┌")), ' ');
    EXPECT_EQ(erased_character(Stroke::horizontal, 'x'), ' ');
}

// The short third line "mno" is padded out to column 6 before the fill. A blank fill over columns
// 4..13 then trims each line back to its last non-blank, which leaves a text length of 1.
TEST(BoxDrawing, FillPutsTheCharacterInEveryCell) {
    TextLines t{"abcdef", "ghijkl", "mno"};
    fill_block(t.area, t.block(0, 3, 2, 3), pc_char("█"));
    EXPECT_EQ(t.picture(), (Picture{"a███ef", "g███kl", "m███"}));
    fill_block(t.area, t.block(0, 3, 2, 10), ' ');
    EXPECT_EQ(t.picture(), (Picture{"a", "g", "m"}));
    EXPECT_EQ(t.line(2).text_length(), 1);
}

// A paragraph-marker line keeps its bytes and its zero text length through both a box and a fill.
TEST(BoxDrawing, SpecialLinesAndColumnsPastTheTextAreLeftAlone) {
    TextLines t{"", "", ""};
    make_special(t.line(1), SpecialLineType::paragraph_marker);
    const std::string picture(t.line(1).text().begin(), t.line(1).text().end());
    draw_box(t.area, t.block(0, 3, 1, 5), BoxDefinition::shipped());
    fill_block(t.area, t.block(0, 3, 1, 5), 'x');
    EXPECT_EQ(std::string(t.line(1).text().begin(), t.line(1).text().end()), picture);
    EXPECT_EQ(t.line(1).text_length(), 0);

    TextLines edge{""};
    fill_block(edge.area, edge.block(0, 1, 110, 5), '#');  // columns 110..114; 111 is the last
    // The fill stops at column 111, so only two of the five requested columns are written, after
    // 109 blanks.
    EXPECT_EQ(edge.line(0).text_length(), 111);
    EXPECT_EQ(edge.shown(0), std::string(109, ' ') + "##");
}

// Number-pad keys name the nine positions: 7, 9, 1 and 3 are the corners, 8 is the top edge and 5
// is the centre. chars runs from the top row to the bottom row. Choosing ╔ for key 7 sets the top
// and left edges to double strokes, and the neighbouring corners become ╕ and ╙ so that they join
// both sides.
TEST(BoxDefinition, CornersOnTheNumberPadDefineWholeBoxes) {
    // Converts the nine PC bytes to UTF-8 so that the definition can be compared as one string.
    const auto shown = [](const BoxDefinition& b) {
        return platform::cp437_to_utf8(std::string(b.chars.begin(), b.chars.end()));
    };
    BoxDefinition box = BoxDefinition::shipped();
    EXPECT_EQ(shown(box), "┌─┐│ │└─┘");
    choose_box_character(box, 7, pc_char("╔"));
    EXPECT_EQ(shown(box), "╔═╕║ │╙─┘");
    choose_box_character(box, 3, pc_char("╝"));
    EXPECT_EQ(shown(box), "╔═╗║ ║╚═╝");
    choose_box_character(box, 9, pc_char("╕"));  // double top, single right side
    EXPECT_EQ(shown(box), "╔═╕║ │╚═╛");
    choose_box_character(box, 8, pc_char("*"));  // an edge takes any character
    EXPECT_EQ(shown(box), "╔*╕║ │╚═╛");
    choose_box_character(box, 1, pc_char("└"));  // the top-left keeps: its top edge is no stroke
    EXPECT_EQ(shown(box), "╔*╕│ │└─┘");
    choose_box_character(box, 3, pc_char("+"));  // not a corner character: nothing else changes
    EXPECT_EQ(shown(box), "╔*╕│ │└─+");
    choose_box_character(box, 5, pc_char("x"));  // the centre is not used
    EXPECT_EQ(shown(box), "╔*╕│ │└─+");
}

// The character chart has 32 codes per row: row 1, column 1 gives 33 and row 7, column 31 gives
// 255.
TEST(FillCharacter, ChartsAndTheCharacterTheyGive) {
    const auto chart = line_chart_characters();
    const std::string line_chart(chart.begin(), chart.end());
    EXPECT_EQ(platform::cp437_to_utf8(line_chart),
              "│║─═├╞╟╠┤╡╢╣┬╥╤╦┴╨╧╩┼╪╫╬┌╒╓╔┘╛╜╝└╘╙╚┐╕╖╗█▄▀▌▐:|.+-_=");
    EXPECT_EQ(character_chart_code(0, 0), 0);
    EXPECT_EQ(character_chart_code(1, 1), 33);
    EXPECT_EQ(character_chart_code(7, 31), 255);
    // These control codes show as a blank on the chart and also give a blank when chosen as the
    // fill character.
    for (int code : {0x09, 0x0A, 0x0C, 0x0D, 0x1A}) {
        EXPECT_EQ(character_chart_shown(static_cast<std::uint8_t>(code)), ' ');
        EXPECT_EQ(fill_character_from_chart(static_cast<std::uint8_t>(code)), ' ');
    }
    // 0xFF shows as itself but still gives a blank fill, while other codes such as 0xDB and 0x01
    // pass through unchanged.
    EXPECT_EQ(character_chart_shown(0xFF), 0xFF);
    EXPECT_EQ(fill_character_from_chart(0xFF), ' ');
    EXPECT_EQ(fill_character_from_chart(0xDB), 0xDB);
    EXPECT_EQ(fill_character_from_chart(0x01), 0x01);
}

// Inserting 'X' at column 2 shifts "bcd" one place to the right. Overtyping at column 7 of a
// 5-character line pads column 6 with a blank, so the text length becomes 7.
TEST(FillCharacter, PutAsTypedInsertingOrOverwriting) {
    TextLines t{"abcd"};
    add_marker(t.line(0), {2, 1});
    add_marker(t.line(0), {1, 3});
    EXPECT_EQ(put_character(t.line(0), text_column(2), 'X', PutMode::insert, text_column(111)),
              PutResult::done);
    EXPECT_EQ(t.shown(0), "aXbcd");
    EXPECT_EQ(t.line(0).marker(0), (PrinterMarker{3, 1}));  // at or right of it: moved
    EXPECT_EQ(t.line(0).marker(1), (PrinterMarker{1, 3}));
    // The marker at column 1, left of the insertion point, stays where it is.
    EXPECT_EQ(put_character(t.line(0), text_column(7), 'Y', PutMode::overtype, text_column(111)),
              PutResult::done);
    EXPECT_EQ(t.shown(0), "aXbcd Y");
    EXPECT_EQ(t.line(0).text_length(), 7);
    // The text reaches the right margin: no room to insert.
    EXPECT_EQ(put_character(t.line(0), text_column(1), 'Z', PutMode::insert, text_column(7)),
              PutResult::line_full);
    EXPECT_EQ(t.shown(0), "aXbcd Y");
    // Past the right margin typing overwrites.
    EXPECT_EQ(put_character(t.line(0), text_column(8), 'Z', PutMode::insert, text_column(7)),
              PutResult::done);
    EXPECT_EQ(t.shown(0), "aXbcd YZ");

    // A special line refuses the character and reports special_line instead of writing it.
    TextLines special{""};
    make_special(special.line(0), SpecialLineType::end_footer);
    EXPECT_EQ(
        put_character(special.line(0), text_column(1), 'x', PutMode::overtype, text_column(111)),
        PutResult::special_line);
}

// Drag mode: each cursor move first puts the fill character where the cursor stands.
TEST(FillCharacter, DragLeavesATrail) {
    // Moving right five times fills columns 3..7 and leaves the cursor in column 8. Moving down
    // then fills column 8 on rows 0 and 1, and row 2, where the cursor ends, gets nothing. Row 0
    // therefore shows six fill characters.
    TextLines t{"hello world", "", ""};
    const std::uint8_t fill = pc_char("█");
    int column = 3;
    for (int step = 0; step < 5; ++step)  // Right five times
        put_character(t.line(0), text_column(column++), fill, PutMode::overtype, text_column(111));
    for (std::size_t row = 0; row < 2; ++row)  // then Down twice
        put_character(t.line(row), text_column(column), fill, PutMode::overtype, text_column(111));
    EXPECT_EQ(t.picture(), (Picture{"he██████rld", "       █", ""}));
}

}  // namespace
}  // namespace kalmir
