/*
 * Tests CellScreen's rectangle scrolling, which fills the vacated row with the given attribute,
 * and the silent clipping of writes that fall outside the 25 by 80 grid. It also checks that code
 * page 437 frame characters survive a round trip to UTF-8 and back.
 */
#include "platform/cell_screen.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace platform {
namespace {

TEST(CellScreen, ScrollUpMovesRowsAndBlanksTheBottom) {
    CellScreen s;
    s.put_text(1, 1, "one", 0x17);
    s.put_text(2, 1, "two", 0x17);
    s.scroll_up(1, 1, 21, 78, 1, 0x17);
    EXPECT_EQ(s.at(1, 1).ch, 't');
    EXPECT_EQ(s.at(21, 1), (Cell{' ', 0x17}));
    s.scroll_down(1, 1, 21, 78, 1, 0x70);
    EXPECT_EQ(s.at(1, 1), (Cell{' ', 0x70}));
    EXPECT_EQ(s.at(2, 1).ch, 't');
}

TEST(CellScreen, WritesOutsideTheScreenAreIgnored) {
    CellScreen s;
    CellScreen before = s;
    s.put(25, 0, 'x', 0x07);
    s.put(0, 80, 'x', 0x07);
    // The fill starts at column 78 and asks for five cells, but only columns 78 and 79 are
    // written.
    s.fill(24, 78, 5, 'y', 0x07);
    EXPECT_EQ(s.at(24, 79).ch, 'y');
    s.at(24, 78) = before.at(24, 78);
    s.at(24, 79) = before.at(24, 79);
    EXPECT_EQ(s, before);
}

TEST(Cp437, FrameCharactersRoundTripThroughUtf8) {
    const std::string frame = "\xC9\xCD\xBB\xBA\xB5\xC6\xFA\x04\xC4";
    std::string utf8 = cp437_to_utf8(frame);
    EXPECT_EQ(utf8, "╔═╗║╡╞·♦─");
    EXPECT_EQ(utf8_to_cp437(utf8), frame);
}

}  // namespace
}  // namespace platform
