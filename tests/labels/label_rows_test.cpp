// Putting labels on the sheet: fitting into the usable area, rows of labels side by side
// with the outside text, and the positions file of copies in sets.
#include <gtest/gtest.h>

#include "labels/copy_positions.h"
#include "labels/label_rows.h"
#include "tests/foliark/database_test_support.h"

namespace marquet {
namespace {

LabelLines label_of(std::vector<std::string> lines) {
    LabelLines l;
    l.lines = std::move(lines);
    l.measure();
    return l;
}

TEST(LabelRows, FittingIntoTheUsableArea) {
    UsableArea area{1, 3, 2, 6};
    struct Case {
        std::vector<std::string> lines;
        std::vector<std::string> fitted;
        int h, v;
        bool truncated;
    } cases[] = {
        {{"AB"}, {"AB"}, 2, 1, false},
        {{"ABCDEF", "X"}, {"ABCDEF", "X"}, 0, 0, false},
        {{"ABCDEFGH", "X"}, {"ABCDEF", "X"}, 0, 0, true},     // too wide: every line cut
        {{"A", "B", "C", "D"}, {"A", "B", "C"}, 2, 0, true},  // too many: the first kept
        {{}, {}, 3, 1, false},
    };
    for (const auto& c : cases) {
        FittedLabel f = fit_label(label_of(c.lines), area);
        EXPECT_EQ(f.lines, c.fitted);
        EXPECT_EQ(f.h_offset, c.h);
        EXPECT_EQ(f.v_offset, c.v);
        EXPECT_EQ(f.truncated, c.truncated);
    }
}

TEST(LabelRows, UsableAreaStaysInsideTheLabel) {
    LabelSetup s;
    s.label_pitch_lines = 6;
    s.label_width = 10;
    s.first_row = 1;
    s.last_row = 5;  // the pitch's last line: printed
    s.first_col = 1;
    s.last_col = 10;  // one past the label, as the sheet dialog allows: kept to the label
    UsableArea a = usable_area_of(s);
    EXPECT_EQ(a.first_row, 1);
    EXPECT_EQ(a.rows, 5);
    EXPECT_EQ(a.first_col, 1);
    EXPECT_EQ(a.cols, 9);
}

class LabelRowTest : public ::testing::Test {
  protected:
    LabelRowTest() {
        s.labels_across = 3;
        s.label_pitch_lines = 5;
        s.label_pitch_cols = 12;
        s.label_width = 10;
        s.left_offset = 2;
        s.first_row = 1;
        s.last_row = 3;
        s.first_col = 1;
        s.last_col = 10;
        s.outside_text_flag = 'Y';
        s.outside_text[0] = "FROM: ACME CORP";  // cut to the label's width
        s.outside_text[4] = "never shown";      // the line between labels has no text
    }
    LabelSetup s;
};

TEST_F(LabelRowTest, LabelsSideBySideWithTheOutsideText) {
    LabelRow row(s, true);
    const UsableArea area = usable_area_of(s);
    row.place(fit_label(label_of({"ANN", "1 ELM"}), area));
    row.place(fit_label(label_of({"123456789XYZ"}), area));  // a full-width line, truncated
    EXPECT_FALSE(row.full());
    row.place(fit_label(label_of({"C"}), area));
    EXPECT_TRUE(row.full());
    // Each label starts at its own column: the full line of the second does not move the
    // third.
    EXPECT_EQ(row.bytes(),
              "  FROM: ACME  FROM: ACME  FROM: ACME\r\n"
              "     ANN\r\n"
              "     1 ELM     123456789       C\r\n"
              "\r\n"
              "\r\n");
    row.start();
    EXPECT_EQ(row.count(), 0);
    EXPECT_EQ(row.bytes(), "  FROM: ACME  FROM: ACME  FROM: ACME\r\n\r\n\r\n\r\n\r\n");
}

TEST_F(LabelRowTest, FileOutputIsNotCentredAcross) {
    s.outside_text_flag = 'N';
    LabelRow row(s, false);
    row.place(fit_label(label_of({"ANN", "1 ELM"}), usable_area_of(s)));
    EXPECT_EQ(row.bytes(), "\r\n   ANN\r\n   1 ELM\r\n\r\n\r\n");
}

TEST(CopyPositionsTest, WrittenAndReadBackOnTheDrive) {
    testing::TempDir dir;
    platform::DosFileSystem files{
        platform::DriveTable("D=" + dir.path().string() + ";E=" + (dir.path() / "gone").string())};
    CopyPositions positions(files);
    ASSERT_TRUE(positions.create('D'));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "~~temp.dup"));
    for (std::int32_t i = 0; i < 3000; ++i)
        ASSERT_TRUE(positions.append(i * 7));
    EXPECT_EQ(positions.at(0), 0);
    EXPECT_EQ(positions.at(2999), 2999 * 7);
    EXPECT_EQ(positions.at(1500), 1500 * 7);
    EXPECT_FALSE(positions.at(3000));
    EXPECT_EQ(std::filesystem::file_size(dir.path() / "~~temp.dup"), 12000u);
    positions.remove();
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "~~temp.dup"));
    EXPECT_FALSE(positions.create('E')) << "a drive whose directory is missing";
}

}  // namespace
}  // namespace marquet
