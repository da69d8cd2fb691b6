/*
 * Tests of one line record seen through RecordView over a byte buffer: its blank layout, the
 * pictures drawn for special lines, erasing columns together with their printer markers, and the
 * limit on marker slots. Each test builds a fresh record and checks its bytes or accessors after
 * calling the record helpers.
 */
#include "editor/text/line_record.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/cp437.h"

namespace kalmir {
namespace {

// A 128-byte record with Geometry::make(100, 6), blanked in the constructor so every test starts
// from the layout checked in BlankRecordLayout.
struct RecordFixture {
    Geometry g = Geometry::make(100, 6);
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(128);
    RecordView r{bytes, g};
    RecordFixture() { make_blank(r); }
    // Shows text columns 1..78 as UTF-8, so the drawn box bytes can be compared with literal
    // characters.
    std::string picture() const {
        auto t = r.text();
        std::string s(t.begin(), t.begin() + 78);
        return platform::cp437_to_utf8(s);
    }
};

TEST(LineRecord, BlankRecordLayout) {
    RecordFixture f;
    // 15 header bytes here, against 3 when the geometry has no marker slots (see
    // MarkerSlotsAreLimited); the text then fills bytes 15..125, 111 columns, and CR LF closes the
    // record.
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(f.bytes[static_cast<std::size_t>(i)], 0);
    for (int i = 15; i < 126; ++i)
        EXPECT_EQ(f.bytes[static_cast<std::size_t>(i)], ' ');
    EXPECT_EQ(f.bytes[126], '\r');
    EXPECT_EQ(f.bytes[127], '\n');
}

TEST(LineRecord, SpecialLinePicturesCentreTheirNames) {
    RecordFixture f;
    make_special(f.r, SpecialLineType::start);
    // 22 drawn characters plus 56 spaces make up the 78 columns that picture() takes.
    EXPECT_EQ(f.picture(), "├────── Start ───────┤" + std::string(56, ' '));
    make_special(f.r, SpecialLineType::begin_header);
    std::string line = f.picture();
    EXPECT_NE(line.find(" Begin Header Def. "), std::string::npos);
    // The picture is not counted as text: a special line keeps a text length of 0.
    EXPECT_EQ(f.r.text_length(), 0);
    EXPECT_EQ(f.r.type(), SpecialLineType::begin_header);
    // 0xC3, 76 x 0xC4 with the name over it, 0xB4
    EXPECT_EQ(f.r.at(TextColumn{1}), 0xC3);
    EXPECT_EQ(f.r.at(TextColumn{78}), 0xB4);
    EXPECT_EQ(f.r.at(TextColumn{79}), ' ');
}

TEST(LineRecord, NewUserPageLineIsRelativePlusZero) {
    RecordFixture f;
    make_special(f.r, SpecialLineType::user_page);
    EXPECT_EQ(f.r.page_kind(), page_relative);
    EXPECT_EQ(f.r.page_number(), 0);
    EXPECT_NE(f.picture().find(" User-Page +0   "), std::string::npos);
    f.r.set_page(page_absolute, 12);
    // set_page by itself leaves the old picture, so the picture is redrawn before it is checked.
    draw_special_picture(f.r);
    EXPECT_NE(f.picture().find(" User-Page 12   "), std::string::npos);
}

TEST(LineRecord, EraseColumnsBlanksTextAndDropsItsMarkers) {
    RecordFixture f;
    const std::string text = "one two three";
    for (std::size_t i = 0; i < text.size(); ++i)
        f.r.at(TextColumn{static_cast<int>(i + 1)}) = static_cast<std::uint8_t>(text[i]);
    // Sets the text length from the bytes written directly, before markers are added and columns
    // erased.
    recompute_text_length(f.r);
    ASSERT_TRUE(add_marker(f.r, {1, 1}));
    ASSERT_TRUE(add_marker(f.r, {5, 3}));
    ASSERT_TRUE(add_marker(f.r, {9, 2}));
    // Erasing columns 5..20 blanks "two three" and drops the markers placed there, so only {1, 1}
    // is left.
    erase_columns(f.r, TextColumn{5}, TextColumn{20});
    EXPECT_EQ(f.r.text_view(), "one");
    ASSERT_EQ(f.r.marker_count(), 1);
    EXPECT_EQ(f.r.marker(0), (PrinterMarker{1, 1}));
}

TEST(LineRecord, MarkerSlotsAreLimited) {
    Geometry g = Geometry::make(100, 0);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(g.record_size));
    RecordView r(bytes, g);
    make_blank(r);
    // With no marker slots in the header, add_marker reports failure.
    EXPECT_FALSE(add_marker(r, {1, 1}));
    EXPECT_EQ(g.header_size, 3);
}

}  // namespace
}  // namespace kalmir
