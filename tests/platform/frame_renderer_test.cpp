/*
 * Drives FrameRenderer with CellScreen contents and checks its output, either byte for byte or by
 * replaying it. ReplayTerminal applies the cursor-move, attribute, clear, cursor-visibility and
 * cursor-style sequences and UTF-8 text to an 80-column grid, keeping each cell's character and
 * the exact attribute sequence in force when it was written. expect_shows compares that grid with
 * the screen, skipping the dropped row on a 24-row terminal. Rendering is incremental, so each
 * test keeps one renderer and one replay terminal across all its frames.
 */
#include "platform/frame_renderer.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/cp437.h"

namespace platform {
namespace {

// A small terminal that understands what the renderer sends, to check what a real one
// would show.
struct ReplayTerminal {
    explicit ReplayTerminal(int row_count)
        : rows(row_count),
          chars(static_cast<std::size_t>(row_count), std::u32string(80, U' ')),
          sgr(static_cast<std::size_t>(row_count), std::vector<std::string>(80)) {}
    int rows;
    std::vector<std::u32string> chars;
    std::vector<std::vector<std::string>> sgr;
    int row = 0, col = 0;
    bool cursor_visible = true;
    int cursor_style = 0;
    std::string current_sgr;

    char32_t char_at(int r, int c) const { return chars[index(r)][index(c)]; }
    char32_t& char_at(int r, int c) { return chars[index(r)][index(c)]; }
    const std::string& sgr_at(int r, int c) const { return sgr[index(r)][index(c)]; }
    std::string& sgr_at(int r, int c) { return sgr[index(r)][index(c)]; }
    static std::size_t index(int n) { return static_cast<std::size_t>(n); }

    void apply(std::string_view out) {
        std::size_t i = 0;
        while (i < out.size()) {
            if (out[i] == '\x1b') {
                ASSERT_EQ(out[i + 1], '[');
                std::size_t j = i + 2;
                // Skips parameter bytes up to the first byte in 0x40..0x7E, the final byte of a
                // control sequence, so params holds everything between the bracket and that byte.
                while (!(out[j] >= 0x40 && out[j] <= 0x7E))
                    ++j;
                std::string params(out.substr(i + 2, j - i - 2));
                char f = out[j];
                if (f == 'H') {
                    // Positions arrive 1-based as row;column, so "11;21" means row 10, column 20
                    // here; stoi stops at the semicolon when reading the row.
                    row = std::stoi(params) - 1;
                    col = std::stoi(params.substr(params.find(';') + 1)) - 1;
                } else if (f == 'm') {
                    // The whole sequence is kept, so a cell can be compared directly with
                    // attribute_sequence's output.
                    current_sgr = std::string(out.substr(i, j - i + 1));
                } else if (f == 'J') {
                    for (auto& r : chars)
                        r.assign(80, U' ');
                } else if (params == "?25" && (f == 'l' || f == 'h')) {
                    cursor_visible = f == 'h';
                } else if (f == 'q') {
                    cursor_style = std::stoi(params);
                }
                i = j + 1;
                continue;
            }
            // One UTF-8 character.
            auto b = static_cast<unsigned char>(out[i]);
            // The lead byte gives the length, and the mask keeps its payload bits: 0xC3 has length
            // 2 and keeps 0x3F >> 1 = 0x1F, giving 3, then each continuation byte shifts in six
            // more bits.
            std::size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
            char32_t ch = len == 1 ? b : b & (0x3Fu >> (len - 1));
            for (std::size_t k = 1; k < len; ++k)
                ch = ch << 6 | (out[i + k] & 0x3F);
            i += len;
            ASSERT_LT(row, rows);
            ASSERT_LT(col, 80);
            char_at(row, col) = ch;
            sgr_at(row, col) = current_sgr;
            // The column stops at 79 instead of wrapping.
            if (col < 79) ++col;
        }
    }
};

void expect_shows(const ReplayTerminal& t, const CellScreen& s, const FrameRenderer& r,
                  int dropped) {
    for (int row = 0; row < screen_rows; ++row) {
        if (row == dropped) continue;
        // Screen rows below the dropped one move up a terminal row: with row 0 dropped, screen row
        // 5 sits on terminal row 4, while dropping row 24 moves nothing.
        int trow = dropped >= 0 && row > dropped ? row - 1 : row;
        for (int c = 0; c < screen_cols; ++c) {
            ASSERT_EQ(t.char_at(trow, c), cp437_to_unicode(s.at(row, c).ch)) << row << "," << c;
            ASSERT_EQ(t.sgr_at(trow, c), r.attribute_sequence(s.at(row, c).attr));
        }
    }
}

TEST(FrameRenderer, AttributesAsAnsiAndTruecolor) {
    FrameRenderer ansi;
    EXPECT_EQ(ansi.attribute_sequence(0x17), "\x1b[0;37;44m");
    EXPECT_EQ(ansi.attribute_sequence(0x1F), "\x1b[0;97;44m");
    EXPECT_EQ(ansi.attribute_sequence(0x60), "\x1b[0;30;43m");
    EXPECT_EQ(ansi.attribute_sequence(0x8E), "\x1b[0;93;40;5m");
    // The second option turns the attribute's top bit into a bright background (0x97 gives 104),
    // where the default adds a trailing 5 (0x8E); the first option switches to 24-bit 38;2 and
    // 48;2 colors.
    FrameRenderer bright({false, true});
    EXPECT_EQ(bright.attribute_sequence(0x97), "\x1b[0;37;104m");
    FrameRenderer rgb({true, false});
    EXPECT_EQ(rgb.attribute_sequence(0x17), "\x1b[0;38;2;170;170;170;48;2;0;0;170m");
    EXPECT_EQ(rgb.attribute_sequence(0x6E), "\x1b[0;38;2;255;255;85;48;2;170;85;0m");
}

TEST(FrameRenderer, CursorShapesBecomeBlockUnderlineOrBar) {
    struct Shape {
        std::uint8_t start, end;
        int style;
    };
    const Shape shapes[] = {{6, 7, 3}, {3, 7, 1}, {0, 4, 5},   {11, 12, 3},
                            {4, 9, 1}, {0, 6, 5}, {12, 13, 3}, {6, 13, 1}};
    for (auto s : shapes) {
        EXPECT_EQ(FrameRenderer::cursor_style({s.start, s.end}), s.style)
            << int(s.start) << ".." << int(s.end);
    }
}

TEST(FrameRenderer, SendsOnlyWhatChanged) {
    CellScreen s;
    s.clear(0x17);
    s.put_text(0, 0, "\xC9\xCD\xBB", 0x17);
    FrameRenderer r;
    std::string out;
    r.render(s, -1, out);
    // The first frame clears the terminal and sends every cell, turning code page 437 box
    // characters into UTF-8.
    EXPECT_NE(out.find("\x1b[2J"), std::string::npos);
    EXPECT_NE(out.find("╔═╗"), std::string::npos);
    out.clear();
    r.render(s, -1, out);
    EXPECT_EQ(out, "");  // nothing changed, nothing sent
    s.put(10, 20, 'x', 0x17);
    r.render(s, -1, out);
    // For a single changed cell the cursor is hidden, moved to row 10, column 20, the character
    // written, and the cursor put back at 0,0 and shown again.
    EXPECT_EQ(out, "\x1b[?25l\x1b[11;21Hx\x1b[1;1H\x1b[?25h");
    out.clear();
    s.cursor_row = 5;
    s.cursor_shape = {0x20, 0};
    r.render(s, -1, out);
    // With this shape only the hide sequence goes out; the new cursor row is not sent while the
    // cursor is hidden.
    EXPECT_EQ(out, "\x1b[?25l");
}

TEST(FrameRenderer, RandomFramesShowExactlyTheScreen) {
    std::mt19937 rng(7);
    // -1 renders all 25 rows; 0 and 24 render on a 24-row terminal that lacks that row.
    for (int dropped : {-1, 0, 24}) {
        SCOPED_TRACE(dropped);
        CellScreen s;
        FrameRenderer r;
        ReplayTerminal t(dropped < 0 ? 25 : 24);
        for (int frame = 0; frame < 40; ++frame) {
            // Every fifth frame, the first one included, writes 2000 random cells; the rest write
            // up to 29.
            int changes = frame % 5 == 0 ? 2000 : static_cast<int>(rng() % 30);
            for (int k = 0; k < changes; ++k) {
                s.put(static_cast<int>(rng() % 25), static_cast<int>(rng() % 80),
                      static_cast<std::uint8_t>(rng()),
                      static_cast<std::uint8_t>(rng() % 4 ? 0x17 : rng()));
            }
            s.cursor_row = static_cast<int>(rng() % 25);
            s.cursor_col = static_cast<int>(rng() % 80);
            std::string out;
            r.render(s, dropped, out);
            t.apply(out);
            expect_shows(t, s, r, dropped);
            // The cursor must be hidden exactly when it sits on the dropped row.
            bool in_view = s.cursor_row != dropped;
            EXPECT_EQ(t.cursor_visible, in_view);
            if (in_view) {
                int trow = dropped >= 0 && s.cursor_row > dropped ? s.cursor_row - 1 : s.cursor_row;
                EXPECT_EQ(t.row, trow);
                EXPECT_EQ(t.col, s.cursor_col);
            }
        }
    }
}

TEST(FrameRenderer, TwentyFourRowsDropABlankOrTheTopRow) {
    CellScreen s;
    s.clear(0x17);
    s.put_text(0, 0, "title", 0x17);
    s.put_text(24, 0, "ruler", 0x17);
    s.cursor_row = 5;
    // The cursor is off the top row, so row 0 is dropped even though it holds text.
    EXPECT_EQ(row_to_drop(s), 0);
    s.cursor_row = 0;
    // With the cursor on row 0, the bottom row goes instead.
    EXPECT_EQ(row_to_drop(s), 24);
    s.fill(24, 0, 80, ' ', 0x17);
    s.cursor_row = 3;
    // A blank bottom row is dropped even while row 0 holds text.
    EXPECT_EQ(row_to_drop(s), 24);
    s.put_text(24, 0, "ruler", 0x17);
    s.fill(0, 0, 80, ' ', 0x17);
    EXPECT_EQ(row_to_drop(s), 0);
}

}  // namespace
}  // namespace platform
