// Record selection on generated databases, checked against a brute-force pass over every
// record: the same records, each once, whatever the index order and the halving search.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>

#include "foliark/database.h"
#include "labels/formula_eval.h"
#include "labels/record_scan.h"
#include "tests/foliark/database_test_support.h"

namespace marquet {
namespace {

using testing::TempDir;

// The fields of a table row, as the formula sees a record.
struct Row : FieldValues {
    // The table and cells are held by reference, so a Row is valid only while the generated table
    // lives; brute_force builds one per record for a single formula_matches call.
    const foliark_gen::Table& table;
    const std::vector<std::string>& cells;
    // Scratch buffer behind the returned view: each value_of call overwrites it, so a view from an
    // earlier call no longer holds its field.
    mutable std::string value;
    Row(const foliark_gen::Table& t, const std::vector<std::string>& c) : table(t), cells(c) {}
    // Pads the cell with spaces to the declared field length, or cuts it, so the formula sees
    // fixed-width text: "SM" in the 10-wide LASTNAME field is seen as SM and eight spaces.
    std::string_view value_of(int field) const override {
        auto i = static_cast<std::size_t>(field);
        value = cells[i];
        value.resize(static_cast<std::size_t>(table.fields[i].length), ' ');
        return value;
    }
};

// The same seed gives the same table. The choices mix case and include an empty name, "SM",
// "_MITH" and names starting with '/', so the sort key meets short, empty and differently cased
// values, and some records are ones brute_force leaves out.
foliark_gen::Table random_people(std::uint32_t count, std::uint32_t seed) {
    std::mt19937 rng(seed);
    auto pick = [&rng](std::initializer_list<const char*> from) {
        // uniform_int_distribution includes both bounds, hence size() - 1.
        auto i = std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng);
        return std::string(*(from.begin() + static_cast<std::ptrdiff_t>(i)));
    };
    foliark_gen::Table t;
    t.fields = {{"LASTNAME", 10, std::nullopt, std::nullopt},
                {"CITY", 9, std::nullopt, std::nullopt},
                {"AMOUNT#", 6, std::nullopt, std::nullopt},
                {"INIT", 1, std::nullopt, std::nullopt}};
    for (std::uint32_t i = 0; i < count; ++i) {
        t.records.push_back(
            {pick({"SMITH", "SMYTHE", "Smith", "SMITHSON", "JONES", "SCHMIDT", "ADAMS", "_MITH",
                   "/SMITH", "/JONES", "SM", "BROWN", "", "TAYLOR"}),
             pick({"BOSTON", "TONAWANDA", "DENVER", "boston", "AUSTIN", ""}),
             pick({"120", "1234", "500", "75", "5", "-20", ""}), pick({"J", "K", "", "M"})});
    }
    return t;
}

class RecordScanTest : public ::testing::Test {
  protected:
    // Keeps a copy of the table for brute_force and closes any open database first, since one test
    // reopens for each set of options. A failing ASSERT only leaves this helper.
    void open(const foliark_gen::Table& table, const foliark_gen::Options& options) {
        table_ = table;
        db.close();
        ASSERT_EQ(
            db.open_database(dir.write_database("PEOPLE", foliark_gen::build(table, options))),
            db_result::ok);
    }
    // Record numbers (from 0) the scan selects, in scan order.
    std::vector<std::int64_t> scan(SelectionMode mode, std::string_view formula, bool halving) {
        // Each call is given the entry the previous call returned, starting from -1; the record
        // number is read from the database afterwards, as the record the scan is positioned on.
        // records_read is kept for the tests that count reads.
        RecordScan s(db, mode, compile_formula(formula, db.schema().field_names), halving);
        std::vector<std::int64_t> out;
        std::int64_t at = -1;
        while (auto entry = s.next_selected(at)) {
            out.push_back(db.record_number_of_current());
            at = *entry;
        }
        last_reads = s.records_read();
        return out;
    }
    std::set<std::int64_t> brute_force(std::string_view formula) const {
        CompiledFormula f = compile_formula(formula, db.schema().field_names);
        std::set<std::int64_t> out;
        // Walks the records in file order with no index, so it cannot share an index-order mistake
        // with the scan.
        for (std::size_t k = 0; k < table_.records.size(); ++k) {
            const auto& cells = table_.records[k];
            // Records whose first cell begins with '/' are left out, as the scan skips them as
            // deleted.
            if (!cells[0].empty() && cells[0][0] == '/') continue;
            if (formula_matches(f, Row(table_, cells))) out.insert(static_cast<std::int64_t>(k));
        }
        return out;
    }
    // Compares as sets because the scan follows index order; a duplicate shows only as the set
    // being smaller than the list. One expected set serves both the halving and the non-halving
    // scan.
    void expect_same_as_brute_force(std::string_view formula) {
        auto expected = brute_force(formula);
        for (bool halving : {true, false}) {
            auto got = scan(SelectionMode::complex, formula, halving);
            std::set<std::int64_t> unique(got.begin(), got.end());
            EXPECT_EQ(unique.size(), got.size()) << formula << ": a record twice";
            EXPECT_EQ(unique, expected)
                << formula << (halving ? " with" : " without") << " halving";
        }
    }

    TempDir dir;
    platform::DosFileSystem files{platform::DriveTable()};
    SilentDatabaseMessages messages;
    Database db{files, messages};
    foliark_gen::Table table_;
    std::uint64_t last_reads = 0;
};

// Formulas on the sort field and on other fields, negated, joined with & and |, numeric with
// arithmetic, a comparison nested in a comparison, and an empty string.
const char* const formulas[] = {
    "LASTNAME=\"SMITH\"",
    "LASTNAME=\"SM\"",
    "lastname=\"smith\" & CITY=\"BOSTON\"",
    "LASTNAME != \"SMITH\"",
    "LASTNAME=\"?SMITH\"",
    "LASTNAME != \"?SMITH\"",
    "CITY=\"~TON\"",
    "CITY != \"~TON\"",
    "AMOUNT# > 500",
    "AMOUNT# > 100 + 5 & INIT=\"J\"",
    "LASTNAME=\"JONES\" | CITY=\"DENVER\"",
    "LASTNAME < \"SMITH\" & LASTNAME >= \"B\"",
    "INIT=\"K\"",
    "LASTNAME=\"S_\" & AMOUNT# < 0",
    "(LASTNAME=\"SM\") = \"0\"",
    "LASTNAME=\"\"",
};

// One table, three databases: index sorted by LASTNAME, by CITY, and one whose header claims
// LASTNAME order while its index is in record order; 16 formulas, each with and without halving,
// give 96 comparisons.
TEST_F(RecordScanTest, SameRecordsAsBruteForceWhateverTheIndexOrder) {
    auto table = random_people(600, 3);
    foliark_gen::Options by_name;  // sorted by LASTNAME
    foliark_gen::Options by_city;
    by_city.sort_field = 1;
    foliark_gen::Options unsorted;  // claims LASTNAME order but is in record order
    unsorted.sort_field = -1;
    unsorted.closing_sort_byte = 0;
    for (const auto& options : {by_name, by_city, unsorted}) {
        open(table, options);
        for (const char* f : formulas)
            expect_same_as_brute_force(f);
    }
}

TEST_F(RecordScanTest, AllRecordsSkipsDeletedOnes) {
    auto table = random_people(300, 5);
    open(table, {});
    auto got = scan(SelectionMode::all, "", true);
    std::set<std::int64_t> unique(got.begin(), got.end());
    // The constant "1" formula matches every record, so the expected set is every record
    // brute_force keeps.
    EXPECT_EQ(unique, brute_force("\"1\""));
    EXPECT_EQ(got.size(), unique.size());
}

TEST_F(RecordScanTest, HalvingStartsAtTheRunOfTheKeyAndKeepsOrder) {
    foliark_gen::Table t;
    t.fields = {{"NAME", 8, std::nullopt, std::nullopt}};
    for (const char* n : {"ADAMS", "BAKER", "BROWN", "CLARK", "DAVIS", "EVANS", "SMITH", "SMITH",
                          "SMYTHE", "TAYLOR", "YOUNG", "ZANE"})
        t.records.push_back({n});
    open(t, {});
    RecordScan s(db, SelectionMode::complex,
                 compile_formula("NAME=\"SMITH\"", db.schema().field_names));
    // Entry 5 is the one before the run of SMITH at entries 6 and 7.
    EXPECT_EQ(s.start_entry(), 5);
    EXPECT_EQ(scan(SelectionMode::complex, "NAME=\"SMITH\"", true),
              (std::vector<std::int64_t>{6, 7}));
    // Only the records beginning with SM pass the key test: nothing else is read.
    EXPECT_EQ(last_reads, 3u);
    // Even without halving only three records are read: entries whose key fails the test are
    // passed over without reading their record.
    EXPECT_EQ(scan(SelectionMode::complex, "NAME=\"S\"", false),
              (std::vector<std::int64_t>{6, 7, 8}));
    EXPECT_EQ(last_reads, 3u);
}

TEST_F(RecordScanTest, EntriesPastTheDataAreSkipped) {
    // Four entries; the third points at record 9 of a three-record file.
    std::string index = testing::index_entry("AA", 1) + testing::index_entry("BB", 2) +
                        testing::index_entry("CC", 9) + testing::index_entry("DD", 3);
    // Three five-byte records; the index numbers them from 1, so DD with number 3 is DDDD.
    std::string base = dir.write_raw(index, "AAAA BBBB DDDD ");
    ASSERT_EQ(db.open_database(base), db_result::ok);
    RecordScan all(db, SelectionMode::all, {});
    std::vector<std::string> names;
    std::int64_t at = -1;
    while (auto e = all.next_selected(at)) {
        names.push_back(db.copy_field(0));
        at = *e;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"AAAA", "BBBB", "DDDD"}));
    // reread takes an entry counted from 0: entry 2 is CC, pointing past the data, and fails;
    // entry 3 reads DDDD.
    EXPECT_FALSE(all.reread(2));
    EXPECT_TRUE(all.reread(3));
}

TEST_F(RecordScanTest, StopsWhenAskedAndResumesFromAnEntry) {
    auto table = random_people(5000, 9);
    open(table, {});
    RecordScan s(db, SelectionMode::complex,
                 compile_formula("CITY=\"~ZZZ\"", db.schema().field_names));
    int asked = 0;
    // The stop callback is asked during the scan; returning true on its second call ends the scan
    // with no entry, and it is not asked a third time.
    EXPECT_FALSE(s.next_selected(-1, [&asked] { return ++asked == 2; }));
    EXPECT_EQ(asked, 2);
    RecordScan t(db, SelectionMode::complex,
                 compile_formula("INIT=\"K\"", db.schema().field_names));
    auto first = t.next_selected(-1);
    ASSERT_TRUE(first);
    auto second = t.next_selected(*first);
    ASSERT_TRUE(second);
    // Starting again from the first entry gives the same second entry, so a scan can be resumed
    // from any entry it returned.
    EXPECT_EQ(t.next_selected(*first), second) << "the scan goes on from any entry";
}

}  // namespace
}  // namespace marquet
