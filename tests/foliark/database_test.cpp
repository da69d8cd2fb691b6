/*
 * Tests Database against real files in a temporary directory. open_database opens the .HDR, .INX
 * and .DTA files of a base name through a DosFileSystem. Open failures are reported through a
 * DatabaseMessages sink, which RecordedMessages captures. Once open, the index is walked entry by
 * entry and records are read by number. Fields are copied out with their padding. The tests also
 * check that refused files leave nothing open and that reading never changes the files.
 */
#include "foliark/database.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/foliark/database_test_support.h"

namespace marquet {
namespace {

using testing::RecordedMessages;
using testing::TempDir;

// A database opened from files in a temporary directory.
class DatabaseTest : public ::testing::Test {
  protected:
    // Copies the three files of a named fixture into the test directory and returns the base name
    // that open_database expects.
    std::string copy_fixture(const std::string& name) {
        for (const char* ext : {".HDR", ".DTA", ".INX"}) {
            std::filesystem::copy_file(testing::fixture_dir() + "/" + name + ext,
                                       dir.path() / (name + ext));
        }
        return dir.base(name);
    }
    std::string write_raw(const std::string& index, const std::string& data,
                          const std::string& header = "NAME\r\n4\r\n") {
        return dir.write_raw(index, data, header);
    }
    static std::string entry(const std::string& chars, std::uint16_t number) {
        return testing::index_entry(chars, number);
    }

    // The members are constructed in declaration order. dir, files and messages must come before
    // db, because db is built from references to files and messages.
    TempDir dir;
    platform::DosFileSystem files{platform::DriveTable()};
    RecordedMessages messages;
    Database db{files, messages};
};

TEST_F(DatabaseTest, OpensTheFixtureAndWalksItsIndexInSortOrder) {
    ASSERT_EQ(db.open_database(copy_fixture("PEOPLE")), db_result::ok);
    EXPECT_TRUE(db.is_open());
    EXPECT_TRUE(messages.shown.empty());
    const auto& s = db.schema();
    EXPECT_EQ(s.field_names,
              (std::vector<std::string>{"LASTNAME", "FIRSTNAME", "CITY", "ZIP_CODE", "AMOUNT#"}));
    EXPECT_EQ(s.field_rows[2], 5);
    EXPECT_EQ(s.field_cols[2], 20);
    EXPECT_EQ(s.data_record_size, 48u);
    // The sort field is LASTNAME, so every entry carries its first two characters, which
    // index_chars(0) returns.
    EXPECT_EQ(db.entry_count(), 19u) << "of 20 records, the one deleted with \"\\\" has no entry";
    EXPECT_EQ(db.sort_field(), 0);

    std::vector<std::string> lastnames;
    for (std::uint32_t n = 0; n < db.entry_count(); ++n) {
        ASSERT_EQ(db.read_entry_and_record(n), db_result::ok);
        std::string last = db.copy_field(0);
        EXPECT_EQ(last.size(), 14u) << "a field keeps its trailing spaces";
        EXPECT_EQ(std::string(db.index_chars(0)), last.substr(0, 2));
        lastnames.push_back(last.substr(0, last.find(' ')));
    }
    EXPECT_EQ(lastnames.front(), "/WHITE");
    EXPECT_EQ(lastnames.back(), "ZIMMER");
    // The index holds only two characters of the key, so the order is checked on the upper-cased
    // first two characters alone. "/" sorts before the letters in ASCII, which puts /WHITE first.
    EXPECT_TRUE(std::is_sorted(lastnames.begin(), lastnames.end(), [](auto a, auto b) {
        upper_case(a);
        upper_case(b);
        return a.substr(0, 2) < b.substr(0, 2);
    }));
}

TEST_F(DatabaseTest, RecordNumbersAndDeletedRecords) {
    ASSERT_EQ(db.open_database(copy_fixture("PEOPLE")), db_result::ok);
    ASSERT_EQ(db.read_index_entry(0), db_result::ok);
    // The first index entry leads to record 5, and that record reports itself deleted. Record 8,
    // whose first byte is merge_deleted_mark, does not.
    EXPECT_EQ(db.record_number_of_current(), 5) << "/WHITE is the sixth record";
    db.read_record(db.record_number_of_current());
    EXPECT_TRUE(db.record_is_deleted());
    ASSERT_EQ(db.read_record(8), db_result::ok);
    EXPECT_EQ(db.record()[0], merge_deleted_mark) << "\\GRAY is in the data file";
    EXPECT_FALSE(db.record_is_deleted());
    ASSERT_EQ(db.read_record(16), db_result::ok);
    // Copied fields keep their full width. Field 4 (AMOUNT#) is six bytes wide, "20" plus four
    // spaces.
    EXPECT_EQ(db.copy_field(0), "Smith~John    ");
    EXPECT_EQ(db.copy_field(4), "20    ");
}

// CITIES is sorted on field 1. LOOSE has no sort field, so sort_field is -1. LOOSE's index also
// lacks the closing entry, yet all three whole entries are counted.
TEST_F(DatabaseTest, SortFieldAndMissingClosingEntryFromFixtures) {
    ASSERT_EQ(db.open_database(copy_fixture("CITIES")), db_result::ok);
    EXPECT_EQ(db.sort_field(), 1);
    EXPECT_EQ(db.entry_count(), 8u);
    db.read_entry_and_record(0);
    EXPECT_EQ(db.copy_field(1), "albany      ");

    ASSERT_EQ(db.open_database(copy_fixture("LOOSE")), db_result::ok);
    EXPECT_EQ(db.schema().field_names[1], "WEIGHT_KG");
    EXPECT_EQ(db.entry_count(), 3u) << "no closing entry: every whole entry counts";
    EXPECT_EQ(db.sort_field(), -1);
    db.read_entry_and_record(1);
    EXPECT_EQ(db.copy_field(2), "says \"hi\"           ");
}

// Each case leaves out one of the three files. The open must fail with that file's result and show
// exactly that file's message. It must also leave the database closed with no entries, so a later
// read_index_entry gets read_failed.
TEST_F(DatabaseTest, OpenFailuresShowTheirMessages) {
    std::string base = copy_fixture("PEOPLE");
    struct Case {
        const char* remove;  // the file taken away
        int result;
        const DatabaseMessage* message;
    } cases[] = {
        {".HDR", db_result::header_not_opened, &header_not_opened_message},
        {".INX", db_result::index_not_opened, &index_not_opened_message},
        {".DTA", db_result::data_not_opened, &data_not_opened_message},
    };
    for (const auto& c : cases) {
        TempDir other;
        for (const char* ext : {".HDR", ".DTA", ".INX"}) {
            if (std::string(ext) != c.remove)
                std::filesystem::copy_file(base + ext, other.path() / (std::string("P") + ext));
        }
        messages.shown.clear();
        EXPECT_EQ(db.open_database(other.base("P")), c.result) << c.remove;
        ASSERT_EQ(messages.shown.size(), 1u) << c.remove;
        EXPECT_EQ(messages.shown[0].text, c.message->text);
        EXPECT_FALSE(db.is_open());
        EXPECT_EQ(db.entry_count(), 0u) << c.remove;
        EXPECT_EQ(db.read_index_entry(0), db_result::read_failed) << "nothing stays open";
    }
    EXPECT_TRUE(header_not_opened_message.clear_row_first);
    EXPECT_EQ(header_not_opened_message.column, 20);
    EXPECT_EQ(index_memory_message.column, 31);
    EXPECT_FALSE(data_not_opened_message.clear_row_first);
}

// A FIFO or a symlink to /dev/zero in place of one file must be refused with the same result as a
// missing file. One message is shown, and the database stays closed.
TEST_F(DatabaseTest, FilesThatAreNotRegularFilesAreNotOpened) {
    // A FIFO would wait for a writer for ever, /dev/zero would be read for ever.
    std::string base = copy_fixture("PEOPLE");
    struct Case {
        const char* ext;
        bool fifo;
        int result;
    } cases[] = {
        {".HDR", true, db_result::header_not_opened},
        {".HDR", false, db_result::header_not_opened},
        {".INX", true, db_result::index_not_opened},
        {".DTA", false, db_result::data_not_opened},
    };
    for (const auto& c : cases) {
        TempDir other;
        for (const char* ext : {".HDR", ".DTA", ".INX"}) {
            auto target = other.path() / (std::string("P") + ext);
            if (std::string(ext) != c.ext)
                std::filesystem::copy_file(base + ext, target);
            else if (c.fifo)
                ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
            else
                std::filesystem::create_symlink("/dev/zero", target);
        }
        messages.shown.clear();
        EXPECT_EQ(db.open_database(other.base("P")), c.result) << c.ext << c.fifo;
        EXPECT_EQ(messages.shown.size(), 1u) << c.ext << c.fifo;
        EXPECT_FALSE(db.is_open());
    }
}

// Header errors return their result without showing any message, unlike failures to open a file.
TEST_F(DatabaseTest, HeaderProblemsShowNothing) {
    for (std::string header : {"A\r\n0\r\n", "A\r\n1666\r\n"}) {
        messages.shown.clear();
        EXPECT_EQ(db.open_database(write_raw("", "", header)), db_result::bad_field_length);
        EXPECT_TRUE(messages.shown.empty());
    }
    std::string sixty;
    // Sixty one-byte fields exceed the limit of 59 that the schema reader enforces.
    for (int i = 0; i < 60; ++i)
        sixty += "F\r\n1\r\n";
    EXPECT_EQ(db.open_database(write_raw("", "", sixty)), db_result::too_many_fields);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(db.is_open());
}

TEST_F(DatabaseTest, ReadOnlyIndexIsRefusedAsItAlwaysWas) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser may write to any file";
    // One entry "AB" for record 1, and one data record of 4 bytes plus its end byte. The only
    // thing wrong is the index's missing write permission, which makes the open fail with
    // index_not_opened.
    std::string base = write_raw(entry("AB", 1), "ABCD ");
    ::chmod((base + ".INX").c_str(), 0444);
    EXPECT_EQ(db.open_database(base), db_result::index_not_opened);
    EXPECT_EQ(messages.texts, (std::vector<std::string>{"Can't get the index"}));
}

TEST_F(DatabaseTest, NeverWritesTheFiles) {
    std::string base = copy_fixture("PEOPLE");
    // The bytes of the index and data files are compared before and after a full walk, a seek and
    // close.
    std::string before = dir.read("PEOPLE.INX") + dir.read("PEOPLE.DTA");
    ASSERT_EQ(db.open_database(base), db_result::ok);
    for (std::uint32_t n = 0; n < db.entry_count(); ++n)
        db.read_entry_and_record(n);
    db.seek_sort_key("SMITH");
    db.close();
    EXPECT_EQ(dir.read("PEOPLE.INX") + dir.read("PEOPLE.DTA"), before);
}

}  // namespace
}  // namespace marquet
