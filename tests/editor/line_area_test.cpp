/*
 * Tests the gap-based record store. Geometry must derive header, record and text sizes from a line
 * width and a marker count. A LineArea is checked against a vector of strings under random
 * inserts, erases and block moves. The capacity limit, copy_out across the gap and position
 * ordering are checked directly.
 */
#include "editor/text/line_area.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace kalmir {
namespace {

struct GeometryCase {
    int width, markers, header, record, capacity;
};

TEST(Geometry, DerivesRecordSizesFromWidthAndMarkers) {
    const GeometryCase cases[] = {
        {100, 6, 15, 128, 111},  // shipped
        {78, 1, 5, 96, 89},      {78, 0, 3, 96, 91},
        {255, 0, 3, 272, 254},  // text columns stop at 254: lengths and columns are bytes
        {255, 20, 43, 304, 254}, {240, 20, 43, 288, 243},
    };
    for (const auto& c : cases) {
        auto g = Geometry::make(c.width, c.markers);
        // Labels each failure by width*100+markers, so width 255 with 20 markers shows as 25520.
        SCOPED_TRACE(c.width * 100 + c.markers);
        EXPECT_EQ(g.header_size, c.header);
        EXPECT_EQ(g.record_size, c.record);
        // Records are padded to 16-byte multiples: 128, 96, 272, 304 and 288 across the cases.
        EXPECT_EQ(g.record_size % 16, 0);
        EXPECT_EQ(g.text_capacity, c.capacity);
        EXPECT_GE(g.text_capacity, std::min(c.width, Geometry::max_text_capacity));
    }
    EXPECT_EQ(Geometry::make(255, 20).text_field_size, 259);
}

// Reads only the first 8 text bytes, the span put_text writes, so a comparison ignores the rest of
// the record.
std::string text_of(const LineArea& a, RecordIndex i) {
    auto t = a[i].text();
    return std::string(t.begin(), t.begin() + 8);
}

// Pads to 8 blanks so that shorter text fully overwrites earlier text. TextColumn is 1-based,
// while the string index is 0-based.
void put_text(LineArea& a, RecordIndex i, std::string s) {
    s.resize(8, ' ');
    for (int c = 1; c <= 8; ++c)
        a[i].at(TextColumn{c}) = static_cast<std::uint8_t>(s[static_cast<std::size_t>(c - 1)]);
}

// The LineArea against a plain vector of strings under a long run of random operations:
// whatever the gap does, the records stay in order.
TEST(LineArea, BehavesLikeAnOrderedSequenceUnderRandomEdits) {
    auto g = Geometry::make(100, 6);
    LineArea area(g, 5000);
    std::vector<std::string> model;
    std::mt19937 rng(7);
    int serial = 0;
    for (int step = 0; step < 20000; ++step) {
        // Draws 0-4 for an insert, 5-7 for an erase and 8-9 for a move. When an insert is drawn
        // but the area is full, the else-if still sees op < 8 and erases instead.
        int op = static_cast<int>(rng() % 10);
        std::size_t n = model.size();
        if (op < 5 && area.free_records() > 0) {
            std::size_t at = n ? rng() % (n + 1) : 0;
            area.insert_blank(RecordIndex{at});
            std::string s = std::to_string(serial++);
            put_text(area, RecordIndex{at}, s);
            s.resize(8, ' ');
            model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), s);
        } else if (op < 8 && n > 0) {
            std::size_t at = rng() % n;
            std::size_t count = 1 + rng() % std::min<std::size_t>(n - at, 3);
            area.erase(RecordIndex{at}, count);
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(at),
                        model.begin() + static_cast<std::ptrdiff_t>(at + count));
        } else if (n > 2) {
            std::size_t first = rng() % (n - 1);
            // last is exclusive in the model, so the block is 1 to 4 records and ends at most at
            // n-1.
            std::size_t last = first + 1 + rng() % std::min<std::size_t>(n - first - 1, 4);
            std::size_t dest = rng() % (n + 1);
            if (dest >= first && dest <= last) continue;
            area.move(RecordIndex{dest}, RecordIndex{first}, RecordIndex{last});
            std::vector<std::string> block(model.begin() + static_cast<std::ptrdiff_t>(first),
                                           model.begin() + static_cast<std::ptrdiff_t>(last));
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(first),
                        model.begin() + static_cast<std::ptrdiff_t>(last));
            // Moving a block of records 2..4 (last 4) to dest 7 removes two records first, so the
            // model inserts at 5.
            std::size_t d = dest > last ? dest - (last - first) : dest;
            model.insert(model.begin() + static_cast<std::ptrdiff_t>(d), block.begin(),
                         block.end());
        }
        if (step % 997 == 0 || step == 19999) {
            ASSERT_EQ(area.size(), model.size());
            for (std::size_t i = 0; i < model.size(); ++i)
                ASSERT_EQ(text_of(area, RecordIndex{i}), model[i]) << i;
        }
    }
}

TEST(LineArea, RefusesToGrowBeyondItsCapacity) {
    LineArea area(Geometry::make(100, 6), 3);
    area.insert_blank(area.end(), 3);
    EXPECT_EQ(area.free_records(), 0u);
    EXPECT_THROW(area.insert_blank(area.end()), std::length_error);
    EXPECT_EQ(area.size(), 3u);
}

TEST(LineArea, CopyOutReturnsWholeRecordsAcrossTheGap) {
    auto g = Geometry::make(100, 6);
    LineArea area(g, 100);
    for (int i = 0; i < 10; ++i) {
        area.insert_blank(area.end());
        put_text(area, area.end() - 1, std::to_string(i));
    }
    // After this insert, records 3..7 are 3, 4, new, 5 and 6. With a 15-byte header, the text of
    // record 2 of the copy starts at byte 271 with 'n', and record 3's starts with '5'.
    area.insert_blank(RecordIndex{5});  // leaves the gap in the middle
    put_text(area, RecordIndex{5}, "new");
    auto bytes = area.copy_out(RecordIndex{3}, RecordIndex{8});
    ASSERT_EQ(bytes.size(), 5u * 128);
    EXPECT_EQ(bytes[128 * 2 + 15], 'n');
    EXPECT_EQ(bytes[128 * 3 + 15], '5');
    EXPECT_EQ(bytes[127], '\n');
}

TEST(ComparePositions, OrdersByRecordThenColumn) {
    TextPosition a{RecordIndex{3}, TextColumn{5}}, b{RecordIndex{3}, TextColumn{7}},
        c{RecordIndex{4}, TextColumn{1}};
    EXPECT_EQ(compare_positions(a, a), PositionOrder::same);
    EXPECT_EQ(compare_positions(b, a), PositionOrder::after);
    EXPECT_EQ(compare_positions(a, b), PositionOrder::before);
    EXPECT_EQ(compare_positions(c, b), PositionOrder::after);
}

}  // namespace
}  // namespace kalmir
