/*
 * Tests the header reader and its helpers. read_header_lines pulls alternating name and attribute
 * lines from a callback into a DatabaseSchema, filling names, lengths, offsets, sizes and screen
 * positions. The tests cover how the reader stops: at a "|" line, at the end of input, at a bad
 * length or at too many fields. field_name_from_line and upper_case are checked on their own.
 */
#include "foliark/database_schema.h"

#include <gtest/gtest.h>

#include <sstream>

namespace marquet {
namespace {

// Feeds the lines of a text (split at "\n") to the header reader.
int read_text(const std::string& text, DatabaseSchema& schema) {
    // getline drops each "\n", so the reader sees bare lines; the callback returns false once the
    // text runs out.
    std::istringstream in(text);
    return read_header_lines([&in](std::string& line) { return bool(std::getline(in, line)); },
                             schema);
}

// Builds count definitions named F0, F1, …, each followed by the same attribute line; for example,
// count 2 gives "F0\n2\nF1\n2\n".
std::string fields_text(int count, const std::string& attributes = "2") {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "F" + std::to_string(i) + "\n" + attributes + "\n";
    return text;
}

// In the fourth case the twelfth character, the double quote, is kept while the eleven before it
// become underscores. In the "NOTES+EXTRA/MORE" case the name is cut to twelve characters and its
// twelfth, "/", stays.
TEST(FieldNames, OperatorCharactersBecomeUnderscoresExceptThe12thCharacter) {
    struct Case {
        std::string line;
        std::string name;
    } cases[] = {
        {"LASTNAME", "LASTNAME"},
        {"ZIP-CODE", "ZIP_CODE"},
        {"AMOUNT#", "AMOUNT#"},
        {"~<>-/*%&+|'\"", "___________\""},
        {"!^,.={}()", "_________"},
        {"NOTES+EXTRA/", "NOTES_EXTRA/"},
        {"NOTES+EXTRA/MORE", "NOTES_EXTRA/"},
        {"first name", "first name"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(field_name_from_line(c.line), c.name) << c.line;
}

TEST(UpperCase, ChangesOnlyLowerCaseLetters) {
    // The bytes above 0x7F and the '~' and '{' that follow 'z' in ASCII must come through
    // unchanged.
    std::string text = "abz AZ 09 ~{\x81\xa0";
    upper_case(text);
    EXPECT_EQ(text, "ABZ AZ 09 ~{\x81\xa0");
}

TEST(ReadHeader, LengthsOffsetsAndSizes) {
    DatabaseSchema s;
    // Offsets accumulate the lengths: 0, 20, 20+12=32. The record size is the sum plus one byte
    // (20+12+5+1=38). The entry size is two bytes per field plus two (3*2+2=8).
    ASSERT_EQ(read_text("NAME\n20\nCITY\n12,5,30\nZIP\n5\n|\n", s), db_result::ok);
    ASSERT_EQ(s.field_count(), 3);
    EXPECT_EQ(s.field_names, (std::vector<std::string>{"NAME", "CITY", "ZIP"}));
    EXPECT_EQ(s.field_lengths, (std::vector<std::uint16_t>{20, 12, 5}));
    EXPECT_EQ(s.field_offsets, (std::vector<std::uint32_t>{0, 20, 32}));
    EXPECT_EQ(s.data_record_size, 38u);
    EXPECT_EQ(s.entry_size, 8u);
    // The explicit position replaces the default; the default still moves on.
    EXPECT_EQ(s.field_rows, (std::vector<std::int16_t>{3, 5, 5}));
    EXPECT_EQ(s.field_cols, (std::vector<std::int16_t>{14, 30, 14}));
}

// With 45 fields the default rows run from 3 to 23 in column 14 for fields 0–20. From field 21 on,
// the column is 54, and the row starts again at 3 after field 41.
TEST(ReadHeader, DefaultPositionsRunDownTwoColumns) {
    DatabaseSchema s;
    ASSERT_EQ(read_text(fields_text(45), s), db_result::ok);
    struct Expect {
        std::size_t field;
        int row, col;
    } expected[] = {{0, 3, 14}, {20, 23, 14}, {21, 3, 54}, {41, 23, 54}, {42, 3, 54}, {44, 5, 54}};
    for (auto e : expected) {
        EXPECT_EQ(s.field_rows[e.field], e.row) << e.field;
        EXPECT_EQ(s.field_cols[e.field], e.col) << e.field;
    }
}

TEST(ReadHeader, AttributeLineForms) {
    struct Case {
        std::string line;
        // A position is taken only when it parses: "12,,40" keeps both defaults, and "+12,x,4"
        // keeps the default column too. Text after the digits of the length, as in "12abc", is
        // ignored. The lengths 1 and 1665 are the accepted bounds.
        int length, row, col;
    } cases[] = {
        {"12", 12, 3, 14},       {" 12 ", 12, 3, 14},   {"12,7", 12, 7, 14},
        {"12,7,40", 12, 7, 40},  {"12,,40", 12, 3, 14}, {"+12,x,4", 12, 3, 14},
        {"12abc,8,9", 12, 8, 9}, {"1665", 1665, 3, 14}, {"1", 1, 3, 14},
    };
    for (const auto& c : cases) {
        DatabaseSchema s;
        ASSERT_EQ(read_text("F\n" + c.line + "\n", s), db_result::ok) << c.line;
        EXPECT_EQ(s.field_lengths[0], c.length) << c.line;
        EXPECT_EQ(s.field_rows[0], c.row) << c.line;
        EXPECT_EQ(s.field_cols[0], c.col) << c.line;
    }
}

TEST(ReadHeader, BadLengthsStopWithResult3) {
    for (std::string line : {"0", "1666", "-5", "abc", "", ",12", "99999999999999"}) {
        DatabaseSchema s;
        // The sizes still count field A: its 4 bytes plus one make 5, and the entry is 1*2+2=4.
        EXPECT_EQ(read_text("A\n4\nB\n" + line + "\nC\n4\n", s), db_result::bad_field_length)
            << line;
        // The fields before the bad one stay counted in the sizes.
        EXPECT_EQ(s.field_count(), 1) << line;
        EXPECT_EQ(s.data_record_size, 5u);
        EXPECT_EQ(s.entry_size, 4u);
    }
    DatabaseSchema s;
    EXPECT_EQ(read_text("A\n4\nB", s), db_result::bad_field_length) << "name without attributes";
}

// The same schema is reused across reads. The last read ends with 59 fields after one that left
// 60, so each read starts from an empty schema.
TEST(ReadHeader, FiftyNineFieldsLoadAndSixtyAreRefused) {
    DatabaseSchema s;
    EXPECT_EQ(read_text(fields_text(59), s), db_result::ok);
    EXPECT_EQ(s.field_count(), 59);
    EXPECT_EQ(s.entry_size, 120u);
    EXPECT_EQ(read_text(fields_text(60), s), db_result::too_many_fields);
    EXPECT_EQ(read_text(fields_text(80), s), db_result::too_many_fields);
    // Of the 80 definitions, only the first 60 are read: the 60th is counted and then refused.
    EXPECT_EQ(s.field_count(), 60) << "reading stops at the 60th definition";
    EXPECT_EQ(read_text(fields_text(59) + "|\n" + fields_text(5), s), db_result::ok);
}

TEST(ReadHeader, EndLineAndEndOfFile) {
    struct Case {
        std::string text;
        int fields;
    } cases[] = {
        {"A\n3\nB\n4", 2},               // no "|" line: all fields up to the end
        {"A\n3\n|\nB\n4\n", 1},          // nothing after "|" is read
        {"A\n3\n|anything\nB\n4\n", 1},  // any line starting with "|"
        {"|\nA\n3\n", 0},
        {"", 0},
        {"A|B\n3\n", 1},  // "|" inside a name is a name character
    };
    for (const auto& c : cases) {
        DatabaseSchema s;
        EXPECT_EQ(read_text(c.text, s), db_result::ok) << c.text;
        EXPECT_EQ(s.field_count(), c.fields) << c.text;
    }
}

// Only the first 65 characters of an attribute line are looked at. A length after 65 spaces is
// therefore never found, while one after 64 spaces is.
TEST(ReadHeader, OnlyThe65thCharacterAndBeforeCount) {
    DatabaseSchema s;
    // A length written after 65 characters of padding is not seen.
    std::string padding(65, ' ');
    EXPECT_EQ(read_text("A\n" + padding + "7\n", s), db_result::bad_field_length);
    EXPECT_EQ(read_text("A\n" + std::string(64, ' ') + "7\n", s), db_result::ok);
    EXPECT_EQ(s.field_lengths[0], 7);
}

TEST(ReadHeader, RecordsLargerThanTheBufferAreKeptWhole) {
    DatabaseSchema s;
    ASSERT_EQ(read_text("A\n1665\nB\n1665\nC\n10\n", s), db_result::ok);
    // The offset of C is 1665+1665=3330, and the record size is 3330+10+1=3341.
    EXPECT_EQ(s.field_offsets[2], 3330u);
    EXPECT_EQ(s.data_record_size, 3341u);
}

}  // namespace
}  // namespace marquet
