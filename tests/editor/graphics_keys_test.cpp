// The character-graphics keys through the edit loop: drawing, erasing and filling the marked
// rectangle, the line chart, the fill-character chart, the box definition panel, Ctrl G and
// drag.
#include <gtest/gtest.h>

#include "block_keys_support.h"
#include "editor/blocks/chart_panel.h"
#include "editor/blocks/graphics_commands.h"

namespace kalmir {
namespace {

using testing::BlockKeysRun;
using testing::Lines;
using testing::Marking;

// One run through BlockKeysRun: the lines and marking are set up, the fill character is set, the
// keys are pressed, then text, message and marking are checked.
struct Case {
    const char* what;
    Lines before;
    Marking mark;
    // Only the first byte of its conversion to code page 437 is used as the fill character.
    const char* fill;  // the fill character (UTF-8)
    const char* keys;
    Lines after;
    std::string message;  // the start of the message line; empty: the function-key line
    // Whether the marking is still active afterwards; a drawing that is carried out clears it.
    bool mark_kept = false;
};

constexpr std::string_view improper = "Improper blocking for requested function.";

// The line chart starts on │; Right twice is ─, once more ═.
const std::vector<Case> cases = {
    {"Ctrl [ draws a box with the box definition",
     {"", "", ""},
     {MarkType::block, 1, 3, 2, 6},
     " ",
     "Ctrl-[",
     {" ┌───┐", " │   │", " └───┘"},
     ""},
    {"a box across an existing vertical line joins it at its top and bottom edges",
     {"   │", "   │", "   │", "   │"},
     {MarkType::block, 2, 4, 1, 6},
     " ",
     "Ctrl-[",
     {"   │", "┌──┼─┐", "│  │ │", "└──┼─┘"},
     ""},
    {"a single line from ║ to │ starts and ends with the joining pieces",
     {"║    │"},
     {MarkType::block, 1, 1, 1, 6},
     " ",
     "Ctrl-[ Right Right F10",
     {"╟────┤"},
     ""},
    {"a double line across single verticals",
     {" │ │"},
     {MarkType::block, 1, 1, 1, 5},
     " ",
     "Ctrl-[ Right*3 F10",
     {"═╪═╪═"},
     ""},
    {"a one-column rectangle draws down the column with the chart's character",
     {"", "", ""},
     {MarkType::block, 1, 3, 2, 2},
     " ",
     "Ctrl-[ Right F10",
     {" ║", " ║", " ║"},
     ""},
    {"Esc at the line chart changes nothing and keeps the marking",
     {"║    │"},
     {MarkType::block, 1, 1, 1, 6},
     " ",
     "Ctrl-[ Right Esc",
     {"║    │"},
     "",
     true},
    {"erasing that line gives back the verticals and blanks the rest",
     {"╟────┤"},
     {MarkType::block, 1, 1, 1, 6},
     " ",
     "Ctrl-E",
     {"║    │"},
     ""},
    {"erasing a box blanks its corners and edges, leaving the crossing stroke",
     {"   │", "┌──┼─┐", "│ab│ │", "└──┼─┘"},
     {MarkType::block, 2, 4, 1, 6},
     " ",
     "Ctrl-E",
     {"   │", "   │", " ab│", "   │"},
     ""},
    {"Ctrl F fills every cell of the rectangle with the fill character",
     {"abcdef", "ghijkl", "mnopqr"},
     {MarkType::block, 1, 2, 2, 4},
     "▒",
     "Ctrl-F",
     {"a▒▒▒ef", "g▒▒▒kl", "mnopqr"},
     ""},
    {"a fill of blanks empties the rectangle",
     {"abc", "def"},
     {MarkType::block, 1, 2, 2, 3},
     " ",
     "Ctrl-F",
     {"a", "d"},
     ""},
    {"drawing on a string area is refused",
     {"abc"},
     {MarkType::string, 1, 1, 1, 3},
     " ",
     "Ctrl-[",
     {"abc"},
     std::string(improper),
     true},
    {"erasing a begun block is refused",
     {"abc"},
     {MarkType::block, 1, 1, 1, 3, false},
     " ",
     "Ctrl-E",
     {"abc"},
     std::string(improper),
     true},
    {"filling with nothing marked", {"abc"}, {}, "#", "Ctrl-F", {"abc"}, std::string(improper)},
    {"special lines keep their pictures under a box",
     {"", "<Paragraph Marker>", ""},
     {MarkType::block, 1, 3, 1, 3},
     " ",
     "Ctrl-[",
     {"┌─┐", "<Paragraph Marker>", "└─┘"},
     ""},

    // ---- Ctrl G and drag ----
    {"Ctrl G types the fill character over the cursor's",
     {"abc"},
     {},
     "█",
     "Home Right Ctrl-G",
     {"a█c"},
     ""},
    {"Ctrl G inserts it when insert is on",
     {"abc"},
     {},
     "█",
     "Home Ins Right Ctrl-G",
     {"a█bc"},
     ""},
    {"with drag on, Right five times leaves five fill characters",
     {""},
     {},
     "█",
     "Home Ctrl-KP5 Right*5",
     {"█████"},
     ""},
    {"drag on beeps and says so",
     {"abc"},
     {},
     "*",
     "Ctrl-KP5",
     {"abc"},
     "Drag Toggle turned ON ... (Press ^5 on Number Pad to disable)"},
    {"drag writes over text even in insert mode, and Down leaves a column",
     {"abc", "def", "ghi"},
     {},
     "*",
     "Ctrl-PgUp Ins Right Ctrl-KP5 Down Down Left",
     {"a*c", "d*f", "g*i"},
     ""},
    {"drag off again leaves no trail",
     {"abc"},
     {},
     "*",
     "Home Ctrl-KP5 Right Ctrl-KP5 Right",
     {"*bc"},
     ""},
    {"drag leaves no trail on a special line and still moves",
     {"<Paragraph Marker>", "abc"},
     {},
     "*",
     "Ctrl-PgUp Ctrl-KP5 Down Right",
     {"<Paragraph Marker>", "*bc"},
     ""},
};

// A refused or escaped command leaves the text unchanged and the marking active. A completed one
// clears the marking.
TEST(GraphicsKeys, Table) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BlockKeysRun run(c.before, c.mark);
        run.h.ed->defaults.set_byte(dflt::fill_char,
                                    static_cast<std::uint8_t>(platform::utf8_to_cp437(c.fill)[0]));
        run.keys(c.keys);
        EXPECT_EQ(run.lines(), c.after);
        // Only a prefix of the message line is compared: 40 characters of the function-key line,
        // or the whole expected message.
        const std::string expected =
            c.message.empty() ? std::string(function_key_line.substr(0, 40)) : c.message;
        EXPECT_EQ(run.h.message().substr(0, expected.size()), expected);
        EXPECT_EQ(run.h.ed->mark.active(), c.mark_kept);
    }
}

// The box must appear on the screen cells, mark the file modified, and leave three entries in the
// whoops ring for this three-line box.
TEST(GraphicsKeys, TheDrawingIsShownAndKeptInTheWhoopsRing) {
    BlockKeysRun run({"", "", ""}, {MarkType::block, 1, 3, 2, 6});
    run.keys("Ctrl-[");
    EXPECT_EQ(platform::cp437_to_utf8(run.h.cells(2, 1, 7)), " ┌───┐ ");
    EXPECT_EQ(platform::cp437_to_utf8(run.h.cells(4, 1, 7)), " └───┘ ");
    EXPECT_TRUE(run.h.ed->cur().modified);
    EXPECT_EQ(run.h.ed->whoops.size(), 3u);
}

TEST(GraphicsKeys, ACompletedDrawingAreaActsAtOnce) {
    struct Area {
        MarkType type;
        Lines after;
    };
    for (const Area& a : {Area{MarkType::box, {"┌┐", "└┘"}}, Area{MarkType::erase, {"", ""}},
                          Area{MarkType::fill, {"##", "##"}}}) {
        SCOPED_TRACE(static_cast<char>(a.type));
        BlockKeysRun run({"ab", "cd"}, {a.type, 1, 2, 1, 2});
        run.h.ed->defaults.set_byte(dflt::fill_char, '#');
        graphics_area_complete(*run.h.ed);
        EXPECT_EQ(run.lines(), a.after);
        EXPECT_FALSE(run.h.ed->mark.active());
    }
}

// Alt-G opens the chart on the current fill character, in rows of 32 codes. For example, blank is
// code 32, so Down gives 64 and Right gives 65 ('A'). Up twice from 32 wraps to row 7, code 224.
// Left from 64 wraps to 95. From '#' (35), Up and ten Rights reach 13, which is taken as a blank.
TEST(GraphicsKeys, TheFillCharacterChart) {
    struct Pick {
        const char* what;
        std::uint8_t before;
        const char* keys;
        std::uint8_t after;
    };
    // The chart starts on the fill character in force: 8 rows of 32 codes.
    for (const Pick& p : {Pick{"Down and Right from the blank", ' ', "Down Right F10", 'A'},
                          Pick{"Up wraps to the last row", ' ', "Up Up F10", 0xE0},
                          Pick{"Left wraps to the row's end", '@', "Left F10", '_'},
                          Pick{"the carriage return gives a blank", '#', "Up Right*10 F10", ' '},
                          Pick{"code 255 gives a blank", 0xFE, "Right F10", ' '},
                          Pick{"Esc keeps the old one", '#', "Right Esc", '#'}}) {
        SCOPED_TRACE(p.what);
        BlockKeysRun run({"abc"}, {});
        run.h.ed->defaults.set_byte(dflt::fill_char, p.before);
        run.keys(std::string("Alt-G ") + p.keys);
        EXPECT_EQ(run.h.ed->defaults.fill_char(), p.after);
        // The chosen fill character is also shown at column 62 of the command row.
        EXPECT_EQ(run.h.cells(screen_row::command, 62, 1),
                  std::string(1, static_cast<char>(p.after)));
        EXPECT_EQ(run.lines(), (Lines{"abc"})) << "the text is drawn again";
    }
}

TEST(GraphicsKeys, TheChartShowsItsPromptAndEveryCode) {
    BlockKeysRun run({"abc"}, {});
    run.keys("Alt-G");
    EXPECT_EQ(run.h.message().substr(0, 61),
              "Move Cursor to desired character and press F10  (Esc to Exit)");
    EXPECT_TRUE(run.h.on_screen("A B C D E F"));
    // The line chart needs a completed block marking; Ctrl-[ on a one-line block opens it.
    BlockKeysRun line({"", ""}, {MarkType::block, 1, 1, 1, 4});
    line.keys("Ctrl-[");
    EXPECT_EQ(line.h.message().substr(0, 59),
              "Move cursor to line character and press F10 or (Esc = Exit)");
    EXPECT_TRUE(line.h.on_screen(platform::utf8_to_cp437("│ ║ ─ ═")));
}

// Alt-3 opens the panel. Keys move over the chart, and an Alt digit puts the character under the
// cursor on that keypad place. The Esc case gives the same box as F10, so Esc does not undo
// placements already made.
TEST(GraphicsKeys, TheBoxDefinitionPanel) {
    struct Define {
        const char* what;
        const char* keys;
        const char* box;  // 7 8 9 4 5 6 1 2 3
    };
    // The chart: │║─═┼╪╫╬ / ├╞╟╠┤╡╢╣┬╥╤╦┴╨╧╩ / ┌╒╓╔┘╛╜╝└╘╙╚┐╕╖╗ / █▄▀▌▐:|.+-_=
    for (const Define& d : {
             // Down*2 reaches the corner row and Right*3 its fourth entry; Right*4 more reaches
             // the bottom-right match. Setting both corners double also makes their edges double,
             // so all nine places come out double.
             Define{"╔ on 7 and ╝ on 3 make a double box",
                    "Down*2 Right*3 AltNum-7 Right*4 AltNum-3 F10", "╔═╗║ ║╚═╝"},
             Define{"Alt with a top-row digit does the same",
                    "Down*2 Right*3 Alt-7 Right*4 Alt-3 Esc", "╔═╗║ ║╚═╝"},
             Define{"╒ on 7 keeps the single sides", "Down*2 Right AltNum-7 F10", "╒═╕│ │└─┘"},
             Define{"an edge takes any character", "Down*3 AltNum-8 F10", "┌█┐│ │└─┘"},
             Define{"a corner from outside its set changes only itself", "Right*2 AltNum-9 Esc",
                    "┌──│ │└─┘"},
             Define{"Alt 5 changes nothing", "Right AltNum-5 F10", "┌─┐│ │└─┘"},
         }) {
        SCOPED_TRACE(d.what);
        BlockKeysRun run({"abc"}, {});
        run.keys(std::string("Alt-3 ") + d.keys);
        const auto field = run.h.ed->defaults.field(dflt::box_chars);
        EXPECT_EQ(platform::cp437_to_utf8(std::string(field.begin(), field.end())), d.box);
        EXPECT_EQ(run.lines(), (Lines{"abc"}));
    }
}

// Right and Left wrap within a row; Home and End go to its ends. Up and Down wrap between the
// first and last rows and clamp to the shorter row. So 6 Up gives 2 and 6 Down gives 9, while an
// unknown key gives no move.
TEST(ChartCursor, MovesAroundRowsOfTheirOwnLengths) {
    // Rows of 3, 5 and 2 places: 0 1 2 / 3 4 5 6 7 / 8 9.
    const std::string codes = "abcdefghij";
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(codes.data()),
                                              codes.size());
    const int lengths[] = {3, 5, 2};
    const Chart chart = Chart::rows_of(bytes, codes, lengths);
    struct Move {
        std::size_t from;
        const char* key;
        std::size_t to;
    };
    for (const Move& m :
         {Move{0, "Right", 1}, Move{2, "Right", 0}, Move{3, "Left", 7}, Move{6, "Up", 2},
          Move{6, "Down", 9}, Move{1, "Up", 9}, Move{9, "Down", 1}, Move{8, "Up", 3},
          Move{5, "Home", 3}, Move{4, "End", 7}}) {
        SCOPED_TRACE(std::to_string(m.from) + " " + m.key);
        EXPECT_EQ(chart_move(chart, m.from, testing::code_of(m.key)), m.to);
    }
    EXPECT_EQ(chart_move(chart, 0, testing::code_of("x")), std::nullopt);
}

// After only place 7 is set, the panel redraws the sample box at once, with its number labels and
// hint text.
TEST(GraphicsKeys, TheBoxPanelPicturesTheBoxAsItChanges) {
    BlockKeysRun run({"abc"}, {});
    run.keys("Alt-3 Down*2 Right*3 AltNum-7");
    // The corners across the two new edges join them to the single edges they keep.
    EXPECT_TRUE(run.h.on_screen(platform::utf8_to_cp437("╔═══╕")));
    EXPECT_TRUE(run.h.on_screen(platform::utf8_to_cp437("4 ║   │ 6")));
    EXPECT_TRUE(run.h.on_screen(platform::utf8_to_cp437("╙───┘")));
    EXPECT_TRUE(run.h.on_screen("(7) and (3) enough for most boxes."));
}

}  // namespace
}  // namespace kalmir
