// The foliark tool's library: CSV in UTF-8 to a database the label program reads, byte for
// byte, and back to the same CSV; what a database cannot hold is refused; existing
// databases are kept unless replacing them is asked for.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "foliark/database.h"
#include "foliark_tool/exporter.h"
#include "foliark_tool/importer.h"
#include "tests/support/temp_dir.h"

namespace foliark {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// The test's directory.
class Dir : public test_support::TempDir {
  public:
    Dir() : TempDir(Cwd::keep, "foliark-tool") {}
};

// Imports the CSV with the given sort field name, builds the files with the sort field that
// import_csv resolved and creates them at base. Creation throws unless replace is set or no
// database exists there.
void import_into(const fs::path& base, const std::string& csv, const std::string& sort = "",
                 bool replace = false) {
    Imported imported = import_csv(csv, {sort});
    Options options;
    options.sort_field = imported.sort_field;
    create_database(base, build(imported.table, options), replace);
}

// The rows cover non-ASCII letters, a quoted comma, doubled quotes inside quotes, empty cells and
// a value with a leading space.
const std::string contacts =
    "Name,First Name,Street,City,ZIP\n"
    "Smith,John,1 Main St,Boston,02101\n"
    "Müller,Jürgen,Bahnhofstraße 3,Köln,50667\n"
    "\"Brown, Jr.\",Ida,\"2 \"\"Oak\"\" Ave\",Austin,73301\n"
    "Adams,,\" leading\",,\n";

TEST(FoliarkTool, CsvToDatabaseAndBackGivesTheSameCsv) {
    Dir dir;
    import_into(dir.path() / "CONTACTS", contacts, "City");
    Exported back = read_database(dir.path() / "CONTACTS");
    EXPECT_EQ(back.deleted, 0u);
    EXPECT_EQ(export_csv(back.table, false), contacts);
    // With the lengths in the header, importing the export again makes the same files.
    std::string with_lengths = export_csv(back.table, true);
    // Without explicit lengths, each length is the longest value in characters. "Brown, Jr." gives
    // 10, "Jürgen" 6, "Bahnhofstraße 3" 15 and "Boston" or "Austin" 6.
    EXPECT_EQ(with_lengths.substr(0, with_lengths.find('\n')),
              "Name:10,First Name:6,Street:15,City:6,ZIP:5");
    import_into(dir.path() / "AGAIN", with_lengths, "City");
    for (const char* ext : {".HDR", ".DTA", ".INX"})
        EXPECT_EQ(dir.read("AGAIN"s + ext), dir.read("CONTACTS"s + ext)) << ext;
}

TEST(FoliarkTool, WritesTheFilesTheProgramsRead) {
    Dir dir;
    // NAME gets length 3 from "bob", and CITY keeps its given length 4.
    import_into(dir.path() / "PEOPLE", "NAME,CITY:4\nbob,Köln\nAl,X\n");
    EXPECT_EQ(dir.read("PEOPLE.HDR"), "NAME\r\n3\r\nCITY\r\n4\r\n|\r\n");
    // Each record is 3+4 bytes plus an end byte. The "ö" is written as code page 437 byte 0x94.
    EXPECT_EQ(dir.read("PEOPLE.DTA"), "bobK\x94ln Al X    ");
    // Each entry holds two characters per field and then the record number in two little-endian
    // bytes: 2 for "Al", 1 for "bob". A closing entry follows.
    EXPECT_EQ(dir.read("PEOPLE.INX"),
              "AlX \x02\x00"s
              "boK\x94\x01\x00"s
              "\\(\x00)\x00\x00"s);  // sorted by NAME

    // The label program opens it and finds the records through the index.
    platform::DosFileSystem files{platform::DriveTable()};
    marquet::SilentDatabaseMessages messages;
    marquet::Database db(files, messages);
    ASSERT_EQ(db.open_database((dir.path() / "PEOPLE").string()), marquet::db_result::ok);
    EXPECT_EQ(db.schema().field_names, (std::vector<std::string>{"NAME", "CITY"}));
    EXPECT_EQ(db.sort_field(), 0);
    ASSERT_EQ(db.entry_count(), 2u);
    db.read_entry_and_record(1);
    EXPECT_EQ(db.copy_field(1), "K\x94ln");
}

TEST(FoliarkTool, RefusesWhatADatabaseCannotHold) {
    std::string sixty;
    for (int i = 0; i < 60; ++i)
        sixty += (i ? ",F" : "F") + std::to_string(i);
    // The two values need a record of 1000+700+1=1701 bytes, above the 1666 allowed.
    std::string wide = "A,B\n" + std::string(1000, 'x') + "," + std::string(700, 'y') + "\n";
    std::string many = "A\n";
    // 65536 data rows, one more than the record limit.
    for (int i = 0; i < 65536; ++i)
        many += "x\n";
    struct Case {
        std::string csv;
        std::string says;
    } cases[] = {
        {"", "no header row"},
        {"A:3,B\nabcd,x\n", "line 2, field A: \"abcd\" is longer than the field's 3 characters"},
        {"A,B\nx,€\n", "\"€\" (U+20AC) is not a character of code page 437"},
        {"A,B\nx,a\tb\n", "control character U+0009"},
        {"A,B\nx,\"a\nb\"\n", "a line break inside a value"},
        {"A,B\n/x,b\n", "may not begin with \"/\""},
        {"A,B\n\\x,b\n", "may not begin with \"\\\""},
        {"A,B\nÉlise,b\n", "put another field first"},
        {"A,B\n\"open,b\n", "line 2: a quoted cell is not closed"},
        {"A,B\nx,y,z\n", "line 2: 3 values, but the header names 2 fields"},
        {"A,,C\n", "line 1, field 2: the field has no name"},
        {"|A\n", "may not begin with \"|\""},
        {"Name,nAme\n", "another field has the same name"},
        {"LONGFIELDNAME1,LONGFIELDNAME2\n", "first 12 characters"},
        {sixty + "\n", "at most 59"},
        {"A:0\n", "1 to 1665"},
        {wide, "at most 1666 bytes"},
        {many, "at most 65535 records"},
        {"A\n\xC3(\n", "not UTF-8"},
    };
    for (const auto& c : cases) {
        try {
            import_csv(c.csv, {});
            ADD_FAILURE() << "accepted: " << c.csv.substr(0, 40);
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos)
                << e.what() << "\n  expected: " << c.says;
        }
    }
    // The sort field is found by name regardless of case, or by 1-based number ("2" is index 1);
    // "none" gives -1. An unknown name throws.
    EXPECT_THROW(import_csv("A,B\n", {"C"}), Error);
    EXPECT_EQ(import_csv("A,B\n", {"b"}).sort_field, 1);
    EXPECT_EQ(import_csv("A,B\n", {"2"}).sort_field, 1);
    EXPECT_EQ(import_csv("A,B\n", {"none"}).sort_field, -1);
    // A leading UTF-8 byte order mark is dropped before the header is read.
    EXPECT_EQ(import_csv("\xEF\xBB\xBF"
                         "A\n",
                         {})
                  .table.fields[0]
                  .name,
              "A");
    // A single name longer than 12 characters yields a note, not an error. Two long names clash
    // only when their first 12 characters are the same.
    EXPECT_EQ(import_csv("LONGFIELDNAME1\n", {}).notes.size(), 1u);
    // Names that are empty, 11 characters long, or contain "." or "/" are refused; the 8-character
    // "My_List8" is accepted.
    for (const char* name : {"", "TOOLONGNAME", "a.b", "a/b"})
        EXPECT_THROW(check_database_name(name), Error) << name;
    EXPECT_NO_THROW(check_database_name("My_List8"));
}

TEST(FoliarkTool, KeepsAnExistingDatabaseUnlessToldToReplaceIt) {
    Dir dir;
    // A lower-case data file of the same base name counts as an existing database.
    dir.write("people.dta", "old data");
    EXPECT_THROW(import_into(dir.path() / "PEOPLE", "A\nx\n"), Error);
    EXPECT_EQ(dir.read("people.dta"), "old data");
    EXPECT_FALSE(fs::exists(dir.path() / "PEOPLE.HDR"));
    import_into(dir.path() / "PEOPLE", "A\nx\n", "", true);
    // Replacing removes the old lower-case file instead of writing a second data file beside it.
    EXPECT_FALSE(fs::exists(dir.path() / "people.dta")) << "no second data file beside the new";
    // A one-byte field plus the record's end byte.
    EXPECT_EQ(dir.read("PEOPLE.DTA"), "x ");
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().extension().string().size(), 4u) << entry.path();
}

TEST(FoliarkTool, ExportLeavesDeletedRecordsOut) {
    Dir dir;
    dir.write("OLD.HDR", "NAME\r\n4\r\nN#\r\n2,3,14\r\n|\r\nignored\r\n");
    // The records are 4+2+1=7 bytes. "/BOB" and "\CY" are the two left out, and the last record is
    // still read although it is one byte short.
    dir.write("OLD.DTA", "ANN 1  /BOB2  \\CY 3  DAN 4 ");  // the last record lacks its end byte
    Exported e = read_database(dir.path() / "OLD");
    EXPECT_EQ(e.deleted, 2u);
    EXPECT_EQ(export_csv(e.table, false), "NAME,N#\nANN,1\nDAN,4\n");
    // The attribute line "2,3,14" is exported after the name as ":2:3:14".
    EXPECT_EQ(export_csv(e.table, true).substr(0, 18), "NAME:4,N#:2:3:14\nA");
    EXPECT_THROW(read_database(dir.path() / "MISSING"), Error);
}

}  // namespace
}  // namespace foliark
