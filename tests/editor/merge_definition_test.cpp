// The merge definition block read line by line: every keyword, the limits, and the message
// for each kind of wrong line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/merge/merge_definition.h"
#include "editor/merge/merge_messages.h"

namespace kalmir::testing {
namespace {

DefinitionReading read(const std::vector<std::string>& lines) {
    return read_definition(lines, [](std::string_view name) { return name != "NONE.TXT"; });
}

// n copies of one line, for running past the limits.
std::vector<std::string> repeated(const std::string& line, int n) {
    return std::vector<std::string>(static_cast<std::size_t>(n), line);
}

TEST(MergeDefinition, ReadsEveryKeywordByItsFirstTwoLetters) {
    // Keywords are known by their first two letters after any leading blanks or tab: ".fs" is a
    // spec and ".fo" a force; the empty line is passed over, and the bare ".fo" adds no force.
    const auto r = read({"  .FTYPE foliark", ".fs c:ADDR.HDR  more words", "",
                         "\t.field  Last Name Of The Person", ".FIELD City",
                         ".match  City , \"Springfield-and-a-long-tail\"",
                         ".force Greeting,\"Dear friend, hello\"", ".fo"});
    ASSERT_FALSE(r.problem);
    const MergeDefinition& d = r.definition;
    EXPECT_EQ(d.type, SourceType::foliark);
    // Only the first word after the keyword is kept as the spec.
    EXPECT_EQ(d.fspec, "c:ADDR.HDR");
    // Field names are lowercased and cut to 12 characters: "Last Name Of The Person" becomes "last
    // name of".
    EXPECT_EQ(d.fields, (std::vector<std::string>{"last name of", "city"}));
    ASSERT_EQ(d.matches.size(), 1u);
    EXPECT_EQ(d.matches[0].name, "city");
    EXPECT_EQ(d.matches[0].text, "Springfield-and-a-lo");  // 20 characters
    ASSERT_EQ(d.forces.size(), 1u);
    EXPECT_EQ(d.forces[0].name, "greeting");
    // Text between the quotes may hold a comma.
    EXPECT_EQ(d.forces[0].text, "Dear friend, hello");
}

TEST(MergeDefinition, NoTypeLineMeansAMailFile) {
    EXPECT_EQ(read({".field a"}).definition.type, SourceType::mail_file);
    EXPECT_EQ(read({".ftype K"}).definition.type, SourceType::keyboard);
}

TEST(MergeDefinition, EachWrongLineGivesItsMessageAndItsLine) {
    struct Case {
        std::vector<std::string> lines;
        std::string_view message;
        std::size_t line;
    };
    const std::vector<Case> cases = {
        {{".field a", "field b"}, merge_message::bad_line, 1},
        {{".fxyz a"}, merge_message::bad_line, 0},
        {{".ftype Q"}, merge_message::bad_type, 0},
        {{".fspec NONE.TXT"}, merge_message::bad_file, 0},
        {{".fspec " + std::string(61, 'A')}, merge_message::bad_file, 0},
        {repeated(".field f", 71), merge_message::too_many_fields, 70},
        {{".match city \"CA\""}, merge_message::bad_match, 0},
        {{".match city,CA\""}, merge_message::bad_match, 0},
        {{".match city,\"CA"}, merge_message::bad_match, 0},
        {{".match ,\"CA\""}, merge_message::bad_match, 0},
        {repeated(".match a,\"b\"", 11), merge_message::too_many_matches, 10},
        {{".force city\"CA\""}, merge_message::bad_force, 0},
        {{".force ,\"x\""}, merge_message::bad_force, 0},
        {repeated(".force a,\"b\"", 11), merge_message::too_many_forces, 10},
    };
    for (const Case& c : cases) {
        const auto r = read(c.lines);
        ASSERT_TRUE(r.problem) << c.lines.front();
        EXPECT_EQ(r.problem->message, c.message) << c.lines.front();
        // The reported line lets the caller point at the line that stopped the reading.
        EXPECT_EQ(r.problem->line, c.line) << c.lines.front();
    }
}

TEST(MergeDefinition, FieldsAreFoundByEqualNameBeforePrefix) {
    const std::vector<std::string> fields{"state code", "state", "zip"};
    // A field equal to the name, once case and trailing blanks are ignored, wins over an earlier
    // field that only begins with it: "STATE  " finds "state" at 1, not "state code" at 0.
    EXPECT_EQ(find_field(fields, "STATE  "), 1);
    EXPECT_EQ(find_field(fields, "stat"), 0);
    // Failing an equal name, a prefix works either way round: "stat" begins "state code", and the
    // field "zip" begins "zipcode"; -1 when no field fits.
    EXPECT_EQ(find_field(fields, "zipcode"), 2);
    EXPECT_EQ(find_field(fields, "city"), -1);
}

}  // namespace
}  // namespace kalmir::testing
