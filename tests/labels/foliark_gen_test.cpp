/*
 * Tests the generator that turns a CSV description into a header, a data and an index file.
 * parse_csv reads a first row of field specifications, each a name and a length with an optional
 * row and column, followed by the records. build lays the records out as fixed-width data, a CRLF
 * header listing each field's numbers, and an index of fixed-size entries sorted and closed as
 * Options asks. The last test rebuilds the committed fixtures from their CSV and compares them
 * byte for byte.
 */
#include "tests/tools/foliark_gen.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/foliark/database_test_support.h"

namespace foliark_gen {
namespace {

using namespace std::string_literals;

// Binary mode keeps the CRLF line ends unchanged. A missing fixture reads as an empty string, so
// the equality checks fail rather than the read throwing.
std::string read_fixture(const std::string& name) {
    std::ifstream in(marquet::testing::fixture_dir() + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FoliarkGen, ParsesFieldRowAndQuotedCells) {
    // The quoted spec keeps its comma, and the name runs up to the numbers: "D:E:4" is name "D:E"
    // with length 4 and no row. A doubled quote gives one quote. A record with fewer cells than
    // fields gets empty cells.
    Table t = parse_csv("A:2,\"B,C:3:7:40\",D:E:4\r\n\"x\",\"a\"\"b\"\r\n\r\n,,zz\n");
    ASSERT_EQ(t.fields.size(), 3u);
    EXPECT_EQ(t.fields[1].name, "B,C");
    EXPECT_EQ(t.fields[1].length, 3);
    EXPECT_EQ(t.fields[1].row, 7);
    EXPECT_EQ(t.fields[1].col, 40);
    EXPECT_EQ(t.fields[2].name, "D:E");
    EXPECT_FALSE(t.fields[2].row.has_value());
    ASSERT_EQ(t.records.size(), 2u) << "blank lines are skipped";
    EXPECT_EQ(t.records[0], (std::vector<std::string>{"x", "a\"b", ""}));
    EXPECT_EQ(t.records[1], (std::vector<std::string>{"", "", "zz"}));
}

TEST(FoliarkGen, RefusesBadInput) {
    // In order: empty text, no length, a non-numeric length, a cell longer than its field, more
    // cells than fields, and an unclosed quote.
    for (std::string csv : {"", "A\n", "A:x\n", "A:2\nabc\n", "A:2\nx,y\n", "A:2\n\"open\n"}) {
        EXPECT_THROW(parse_csv(csv), Error) << csv;
    }
}

TEST(FoliarkGen, BuildsTheThreeFiles) {
    // N is 3 wide with no position; C is 2 wide at row 4, column 9.
    Table t = parse_csv("N:3,C:2:4:9\nbob,X\nAL,YY\n\\ZZ,Q\n/DE,R\n");
    Files f = build(t);
    EXPECT_EQ(f.header, "N\r\n3\r\nC\r\n2,4,9\r\n|\r\n");
    // Each cell is padded with spaces to its field width, and the padded cells are joined with no
    // separator: "bob" then "X ".
    EXPECT_EQ(f.data, "bobX  AL YY \\ZZQ  /DER  ");
    // Sorted by the upper case of N's first two characters; the "\" record is left out.
    EXPECT_EQ(f.index,
              "/DR \x04\x00"s
              "ALYY\x02\x00"s
              "boX \x01\x00"s
              "\\(\x00)\x00\x00"s);

    Options unsorted;
    // A sort_field of -1 keeps the entries in file order. Each entry holds two characters of each
    // of the first two fields, then the record number, 1 as 01 00.
    unsorted.sort_field = -1;
    unsorted.index_backslash_records = true;
    unsorted.closing_entry = false;
    unsorted.end_line = false;
    f = build(t, unsorted);
    EXPECT_EQ(f.header, "N\r\n3\r\nC\r\n2,4,9\r\n");
    EXPECT_EQ(f.index.substr(0, 12),
              "boX \x01\x00"s
              "ALYY\x02\x00"s);
    // Four six-byte entries: the "\" record is indexed and no closing entry follows.
    EXPECT_EQ(f.index.size(), 24u);
}

TEST(FoliarkGen, ClosingEntryHoldsTheChosenByte) {
    Table t = parse_csv("N:1\na\n");
    Options o;
    // The closing entry is "\(", the chosen byte and ")", padded with zero bytes to the entry
    // width. One field makes a four-byte entry, so here the mark fills it exactly.
    o.closing_sort_byte = 0xC8;
    EXPECT_EQ(build(t, o).index, "a \x01\x00\\(\xC8)"s) << "a one-field entry is all closing mark";
}

TEST(FoliarkGen, CommittedFixturesMatchTheirCsv) {
    // As tests/labels/data/regenerate.sh makes them.
    Options by_city;
    // Sorts on field 1 instead of the default.
    by_city.sort_field = 1;
    Options loose;
    loose.sort_field = -1;
    loose.closing_entry = false;
    loose.end_line = false;
    struct Case {
        const char* csv;
        const char* base;
        Options options;
    } cases[] = {
        {"people.csv", "PEOPLE", Options{}},
        {"cities.csv", "CITIES", by_city},
        {"loose.csv", "LOOSE", loose},
    };
    // Each fixture is rebuilt with the options that made it, and its header, data and index are
    // checked in turn.
    for (const auto& c : cases) {
        Files f = build(parse_csv(read_fixture(c.csv)), c.options);
        EXPECT_EQ(read_fixture(std::string(c.base) + ".HDR"), f.header) << c.base;
        EXPECT_EQ(read_fixture(std::string(c.base) + ".DTA"), f.data) << c.base;
        EXPECT_EQ(read_fixture(std::string(c.base) + ".INX"), f.index) << c.base;
    }
}

}  // namespace
}  // namespace foliark_gen
