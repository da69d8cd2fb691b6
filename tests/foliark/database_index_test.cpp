/*
 * Tests how Database reads index and data files that the fixture writes raw: finding the closing
 * entry and its sort field, reading entries across blocks and beyond the file, reading records,
 * copying fields and counting past 16 bits. An index entry holds two characters per field and then
 * a 16-bit little-endian record number counted from 1, and a data record holds the fields plus one
 * more byte. record_number_of_current is expected to give that number minus one, or -1 after a
 * failed read.
 */
#include <gtest/gtest.h>

#include "foliark/database.h"
#include "tests/foliark/database_test_support.h"

namespace marquet {
namespace {

using testing::RecordedMessages;
using testing::TempDir;
using namespace std::string_literals;

// Databases of one 4-byte field "NAME": entries of 4 bytes, records of 5.
class DatabaseIndexTest : public ::testing::Test {
  protected:
    std::string write_raw(const std::string& index, const std::string& data,
                          const std::string& header = "NAME\r\n4\r\n") {
        return dir.write_raw(index, data, header);
    }
    static std::string entry(const std::string& chars, std::uint16_t number) {
        return testing::index_entry(chars, number);
    }
    // A closing entry is a backslash, "(", the sort field's number as one byte and ")", four
    // bytes, exactly one entry of this one-field fixture.
    static std::string closing(std::uint8_t sort) { return std::string("\\(") + char(sort) + ")"; }
    // `count` entries "AA".."ZZ"-like, numbered 1..count.
    static std::string entries(int count) {
        std::string out;
        for (int i = 0; i < count; ++i) {
            out += entry(std::string{char('A' + i / 26 % 26), char('A' + i % 26)},
                         static_cast<std::uint16_t>(i + 1));
        }
        return out;
    }
    static std::string records(int count) {
        std::string out;
        for (int i = 0; i < count; ++i) {
            out += std::string{char('A' + i / 26 % 26), char('A' + i % 26)} + "xx ";
        }
        return out;
    }

    TempDir dir;
    platform::DosFileSystem files{platform::DriveTable()};
    RecordedMessages messages;
    Database db{files, messages};
};

TEST_F(DatabaseIndexTest, ClosingEntryEndsTheIndex) {
    struct Case {
        std::string name;
        std::string index;
        std::uint32_t count;
        int sort;
    } cases[] = {
        {"closing entry", entries(3) + closing(0) + entries(2), 3, 0},
        {"no closing entry", entries(3), 3, -1},
        {"closing entry first", closing(0) + entries(3), 0, 0},
        {"partial entry at the end", entries(3) + "AB", 3, -1},
        {"control byte ends",
         entries(2) +
             entry("\x1f"
                   "A",
                   9) +
             entries(2),
         2, -1},
        {"byte 0x80 ends (signed test)",
         entries(2) + entry("\x80"
                            "A",
                            9),
         2, -1},
        {"byte 0xFF ends",
         entries(2) + entry("\xff"
                            "A",
                            9),
         2, -1},
        {"space does not end", entries(2) + entry(" A", 9), 3, -1},
        {"\"/\" does not end", entries(2) + entry("/A", 9), 3, -1},
        {"shorter than one entry", "\\(", 0, -1},
        {"empty", "", 0, -1},
        {"last entry read looks like a closing entry", entries(2) + entry("a(", 0x2900), 3, 0},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(db.open_database(write_raw(c.index, records(5))), db_result::ok) << c.name;
        EXPECT_EQ(db.entry_count(), c.count) << c.name;
        EXPECT_EQ(db.sort_field(), c.sort) << c.name;
    }
}

TEST_F(DatabaseIndexTest, SortFieldOutsideTheFieldsIsMinusOne) {
    // With two 2-byte fields an entry is 6 bytes, so the closing entry is padded with two zero
    // bytes.
    std::string header = "A\r\n2\r\nB\r\n2\r\n";  // two fields: entries of 6 bytes
    struct Case {
        std::uint8_t byte;
        int sort;
    } cases[] = {{0, 0}, {1, 1}, {2, -1}, {100, -1}, {0x7F, -1}, {0x80, -1}, {0xFF, -1}};
    for (auto c : cases) {
        std::string closing_entry = std::string("\\(") + char(c.byte) + ")" + "\0\0"s;
        ASSERT_EQ(db.open_database(write_raw(closing_entry, "", header)), db_result::ok);
        EXPECT_EQ(db.sort_field(), c.sort) << int(c.byte);
    }
    // A closing entry without the parentheses gives no sort field.
    ASSERT_EQ(db.open_database(write_raw("\\x\0x\0\0"s, "", header)), db_result::ok);
    EXPECT_EQ(db.sort_field(), -1);
}

TEST_F(DatabaseIndexTest, LongIndexIsSearchedOnlyInItsLast1024Bytes) {
    // 4-byte entries: a 4000-byte index is searched from entry (4000 - 1024) / 4 = 744.
    std::string early = entries(500) + closing(0) + entries(499);  // closing entry at 500
    ASSERT_EQ(early.size(), 4000u);
    ASSERT_EQ(db.open_database(write_raw(early, records(5))), db_result::ok);
    EXPECT_EQ(db.entry_count(), 1000u) << "a closing entry before the searched part is missed";
    EXPECT_EQ(db.sort_field(), -1);

    std::string late = entries(744) + closing(0) + entries(255);  // at the first searched entry
    ASSERT_EQ(db.open_database(write_raw(late, records(5))), db_result::ok);
    EXPECT_EQ(db.entry_count(), 744u);
    EXPECT_EQ(db.sort_field(), 0);

    // Entry 743 starts at byte 2972, four bytes before the searched part, so the closing entry is
    // missed and all 1000 entries count.
    std::string just_before = entries(743) + closing(0) + entries(256);
    ASSERT_EQ(db.open_database(write_raw(just_before, records(5))), db_result::ok);
    EXPECT_EQ(db.entry_count(), 1000u);

    // Up to 2048 bytes the whole index is searched.
    std::string short_index = entries(1) + closing(0) + entries(510);
    ASSERT_EQ(short_index.size(), 2048u);
    ASSERT_EQ(db.open_database(write_raw(short_index, records(5))), db_result::ok);
    EXPECT_EQ(db.entry_count(), 1u);
    // One more byte makes 2049: the search then starts at (2049 - 1024) / 4 = 256, past the
    // closing entry at 1, and the lone trailing byte is too short for an entry, so 512 entries
    // count.
    ASSERT_EQ(db.open_database(write_raw(short_index + "x", records(5))), db_result::ok);
    EXPECT_EQ(db.entry_count(), 512u) << "2049 bytes: searched from entry 256";
}

TEST_F(DatabaseIndexTest, EntriesAcrossBlocks) {
    // 10000 / 4 = 2500 entries per block.
    const int count = 6000;
    ASSERT_EQ(db.open_database(write_raw(entries(count) + closing(0), records(count))),
              db_result::ok);
    // 2499 and 2500 lie on either side of the first block boundary and 5999 is the last entry;
    // each check compares the entry's letters with the start of the record it points to.
    for (int n : {0, 2499, 2500, 5999, 17, 4000}) {
        ASSERT_EQ(db.read_entry_and_record(n), db_result::ok) << n;
        EXPECT_EQ(db.record_number_of_current(), n) << n;
        EXPECT_EQ(std::string(db.index_chars(0)), db.copy_field(0).substr(0, 2)) << n;
    }
}

TEST_F(DatabaseIndexTest, EntriesOutsideTheFileReadAsZeros) {
    ASSERT_EQ(db.open_database(write_raw(entries(3) + closing(0), records(3))), db_result::ok);
    ASSERT_EQ(db.read_entry_and_record(1), db_result::ok);
    const std::string before = db.copy_field(0);
    EXPECT_EQ(db.read_index_entry(3), db_result::ok) << "the closing entry itself is in the file";
    EXPECT_EQ(db.read_index_entry(4), db_result::read_failed);
    EXPECT_EQ(db.record_number_of_current(), -1);
    EXPECT_EQ(db.read_index_entry(-1), db_result::seek_failed);
    EXPECT_EQ(db.record_number_of_current(), -1);
    EXPECT_NE(db.read_entry_and_record(100000), db_result::ok);
    // The failed reads left the record buffer holding record 1 from before.
    EXPECT_EQ(db.copy_field(0), before) << "no record was read";
}

TEST_F(DatabaseIndexTest, RecordsThatCannotBeReadLeaveTheBuffer) {
    // Numbers 1, 0, 9 and 2 against a data file of one whole record and three more bytes: 0 cannot
    // be sought, 9 lies past the end and 2 is cut short.
    std::string index = entry("AA", 1) + entry("BB", 0) + entry("CC", 9) + entry("DD", 2);
    ASSERT_EQ(db.open_database(write_raw(index, records(1) + "BBx")), db_result::ok);
    ASSERT_EQ(db.read_entry_and_record(0), db_result::ok);
    EXPECT_EQ(db.copy_field(0), "AAxx");
    EXPECT_EQ(db.read_entry_and_record(1), db_result::seek_failed) << "record number 0";
    EXPECT_EQ(db.copy_field(0), "AAxx");
    EXPECT_EQ(db.read_entry_and_record(2), db_result::read_failed) << "beyond the data file";
    EXPECT_EQ(db.copy_field(0), "AAxx");
    // A record cut short by the end of the file: what is there, then spaces.
    EXPECT_EQ(db.read_entry_and_record(3), db_result::read_failed);
    // Record 2 has only "BBx" in the file, so the read fails yet the buffer holds those three
    // bytes and a blank.
    EXPECT_EQ(db.copy_field(0), "BBx ");
    EXPECT_EQ(db.read_record(-1), db_result::seek_failed);
}

TEST_F(DatabaseIndexTest, CopyFieldStopsAtAZeroByte) {
    std::string header = "A\r\n3\r\nB\r\n4\r\n";
    // Records are 3 + 4 + 1 = 8 bytes: "ab\0" for field 0, "cd e" for field 1 and a trailing
    // blank, then a lone "z".
    std::string data = std::string("ab\0cd e ", 8) + "z";
    ASSERT_EQ(db.open_database(write_raw("", data, header)), db_result::ok);
    ASSERT_EQ(db.read_record(0), db_result::ok);
    EXPECT_EQ(db.copy_field(0), "ab");
    EXPECT_EQ(db.field_bytes(0), std::string_view("ab\0", 3));
    EXPECT_EQ(db.copy_field(1), "cd e");
    EXPECT_EQ(db.copy_field(2), "") << "no such field";
    EXPECT_EQ(db.copy_field(-1), "");
}

TEST_F(DatabaseIndexTest, RecordsLargerThanTheUsualBuffer) {
    std::string header = "A\r\n1665\r\nB\r\n1665\r\nC\r\n5\r\n";
    // Each record is 1665 + 1665 + 5 + 1 = 3336 bytes; entry 0 below carries number 2 and so reads
    // the second record.
    std::string rec1 = std::string(1665, 'a') + std::string(1665, 'b') + "CCCCC ";
    std::string rec2 = std::string(1665, 'd') + std::string(1665, 'e') + "FFFFF ";
    std::string index = "aabbCC\x02\x00"s + "ddeeFF\x01\x00"s;
    ASSERT_EQ(db.open_database(write_raw(index, rec1 + rec2, header)), db_result::ok);
    ASSERT_EQ(db.read_entry_and_record(0), db_result::ok);
    EXPECT_EQ(db.copy_field(1), std::string(1665, 'e'));
    EXPECT_EQ(db.copy_field(2), "FFFFF");
}

TEST_F(DatabaseIndexTest, CountsBeyondSixteenBits) {
    foliark_gen::Table table;
    table.fields = {{"N", 4, std::nullopt, std::nullopt}};
    const std::uint32_t count = 70000;
    for (std::uint32_t i = 0; i < count; ++i)
        table.records.push_back({std::to_string(i % 10000)});
    foliark_gen::Options options;
    options.sort_field = -1;
    ASSERT_EQ(db.open_database(dir.write_database("BIG", foliark_gen::build(table, options))),
              db_result::ok);
    EXPECT_EQ(db.entry_count(), count);
    ASSERT_EQ(db.read_index_entry(65535), db_result::ok);
    EXPECT_EQ(db.record_number_of_current(), -1) << "record 65536 does not fit 16 bits";
    ASSERT_EQ(db.read_entry_and_record(69999), db_result::ok);
    // Entry 69999 gives a number that has wrapped past 65535, so the record number read back is
    // 65536 lower.
    EXPECT_EQ(db.record_number_of_current(), 69999 - 65536);
    // read_record takes the record number directly and reaches record 69999, whose field is 69999
    // % 10000 = 9999.
    ASSERT_EQ(db.read_record(69999), db_result::ok) << "data beyond 64 KB";
    EXPECT_EQ(db.copy_field(0), "9999");
}

}  // namespace
}  // namespace marquet
