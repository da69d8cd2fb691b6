#include <gtest/gtest.h>

#include "foliark/database.h"
#include "tests/foliark/database_test_support.h"

namespace marquet {
namespace {

using testing::TempDir;

class SeekSortKeyTest : public ::testing::Test {
  protected:
    // A database of NAME:8 and ID:3 whose records are already in name order, so that
    // the index order is the record order.
    void open_names(const std::vector<std::string>& names, int sort_field = 0) {
        foliark_gen::Table table;
        table.fields = {{"NAME", 8, std::nullopt, std::nullopt},
                        {"ID", 3, std::nullopt, std::nullopt}};
        for (std::size_t i = 0; i < names.size(); ++i) {
            table.records.push_back({names[i], std::to_string(i)});
        }
        foliark_gen::Options options;
        options.sort_field = sort_field;
        ASSERT_EQ(db.open_database(dir.write_database("NAMES", foliark_gen::build(table, options))),
                  db_result::ok);
    }
    std::string open_fixture(const std::string& name) {
        for (const char* ext : {".HDR", ".DTA", ".INX"}) {
            std::filesystem::copy_file(testing::fixture_dir() + "/" + name + ext,
                                       dir.path() / (name + ext));
        }
        return dir.base(name);
    }

    TempDir dir;
    platform::DosFileSystem files{platform::DriveTable()};
    SilentDatabaseMessages messages;
    Database db{files, messages};
};

const std::vector<std::string> sorted_names = {"ADAMS",  "BAKER",  "BROWN", "CLARK", "DAVIS",
                                               "EVANS",  "SMITH",  "SMITH", "SMITH", "SMITH",
                                               "SMYTHE", "TAYLOR", "YOUNG", "ZANE",  "ZANE"};

TEST_F(SeekSortKeyTest, ReturnsTheEntryBeforeTheRunOfEqualKeys) {
    open_names(sorted_names);
    struct Case {
        std::string key;
        std::int64_t start;
    } cases[] = {
        {"SMITH", 5},  {"smith", 5},  // case does not matter
        {"SM", 5},                    // a key shorter than the field matches its start
        {"SMYTHE", 9}, {"ZANE", 12},  // a run at the end
        {"ADAMS", 0},                 // the search stops when the middle falls below 2
        {"MORRIS", 0}, {"SMALL", 0}, {"", 0}, {"ZZZ", 0},  // not there
    };
    for (const auto& c : cases)
        EXPECT_EQ(db.seek_sort_key(c.key), c.start) << c.key;
}

TEST_F(SeekSortKeyTest, ARunReachingTheFirstEntryGivesZero) {
    open_names(std::vector<std::string>(10, "SMITH"));
    EXPECT_EQ(db.seek_sort_key("SMITH"), 0);
}

TEST_F(SeekSortKeyTest, SmallIndexesAlwaysStartAtZero) {
    open_names({"AA", "BB", "CC", "DD"});
    EXPECT_EQ(db.seek_sort_key("DD"), 0) << "the middle of 4 entries is entry 1";
    open_names({"AA", "BB", "CC", "DD", "EE"});
    EXPECT_EQ(db.seek_sort_key("CC"), 1) << "the middle of 5 entries is entry 2";
    open_names({});
    EXPECT_EQ(db.seek_sort_key("AA"), 0);
}

TEST_F(SeekSortKeyTest, WithoutASortFieldTheScanStartsAtZero) {
    open_names(sorted_names, -1);
    EXPECT_EQ(db.sort_field(), -1);
    EXPECT_EQ(db.seek_sort_key("SMITH"), 0);
    ASSERT_EQ(db.open_database(open_fixture("LOOSE")), db_result::ok);
    EXPECT_EQ(db.seek_sort_key("C"), 0);
}

TEST_F(SeekSortKeyTest, FixturesSortedOnTwoCharacters) {
    // PEOPLE is sorted on the first two characters only: the SM entries (8-14) are in
    // record order. The search lands on the start of that run.
    ASSERT_EQ(db.open_database(open_fixture("PEOPLE")), db_result::ok);
    EXPECT_EQ(db.seek_sort_key("SMITH"), 7);
    EXPECT_EQ(db.seek_sort_key("Taylor"), 14);
    // CITIES is sorted by its second field, in any case.
    ASSERT_EQ(db.open_database(open_fixture("CITIES")), db_result::ok);
    EXPECT_EQ(db.seek_sort_key("boston"), 1);
    EXPECT_EQ(db.seek_sort_key("DENVER"), 5);
}

}  // namespace
}  // namespace marquet
