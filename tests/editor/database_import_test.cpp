// The database import: the editor's own header reading, the index and record matching, the
// lines of an imported record, and the dialog on the label tests' address database.
#include "editor/storage/database_import.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "editor/screen/screen.h"
#include "editor/storage/import_dialog.h"
#include "tests/support/editor_harness.h"

namespace kalmir {
namespace {

using testing::EditorHarness;
using testing::TempDir;

// Presents the string's characters as unsigned bytes without copying, the form each import
// function here takes. The span is valid only while the string it views lives.
std::span<const std::uint8_t> bytes_of(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Each name line is padded or cut to 12 characters. The line after it gives the length as its
// first run of digits, or 0 if it has none ("len=7x,3" gives 7, "none" gives 0). Definitions end
// at Ctrl-Z or at a line holding "|".
TEST(ImportHeader, ReadAsRawBytes) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> names;
        std::vector<int> lengths;
    };
    const Case cases[] = {
        {"CR LF lines, row and column ignored",
         "NAME\r\n14\r\nCITY\r\n12,5,20\r\n|\r\nJUNK\r\n9\r\n",
         {"NAME        ", "CITY        "},
         {14, 12}},
        {"CR alone ends a line; empty lines before a name skipped",
         "\r\r\nA\r3\r\r\nB\r\n4",
         {"A           ", "B           "},
         {3, 4}},
        {"name kept as typed, cut at 12", "Last Name~and more\r\n20\r\n", {"Last Name~an"}, {20}},
        {"digits after other characters",
         "F\r\nlen=7x,3\r\nG\r\nnone\r\n",
         {"F           ", "G           "},
         {7, 0}},
        {"Ctrl-Z ends the definitions",
         "A\r\n1\r\n\x1A"
         "B\r\n2\r\n",
         {"A           "},
         {1}},
        {"a | inside a line ends them too", "A\r\n1\r\nB|C\r\n2\r\n", {"A           "}, {1}},
    };
    for (const auto& c : cases) {
        auto h = read_import_header(bytes_of(c.bytes));
        ASSERT_TRUE(h) << c.what;
        EXPECT_EQ(h->names, c.names) << c.what;
        EXPECT_EQ(h->lengths, c.lengths) << c.what;
        // The record size is one byte more than the field lengths together: the first case gives 1
        // + 14 + 12 = 27.
        int sum = 1;
        for (int l : c.lengths)
            sum += l;
        EXPECT_EQ(h->record_size, sum) << c.what;
    }
    // The first 70 definitions go into one string and the 71st into another. Seventy alone read
    // back as 70 names, while the two strings together make the whole read fail rather than
    // cutting at the limit.
    std::string seventy, seventy_one;
    for (int i = 0; i < 71; ++i)
        (i < 70 ? seventy : seventy_one) += "F" + std::to_string(i) + "\r\n1\r\n";
    EXPECT_EQ(read_import_header(bytes_of(seventy))->names.size(), 70u);
    EXPECT_FALSE(read_import_header(bytes_of(seventy + seventy_one)));
    // A header whose end mark comes before any definition, or which holds only empty lines, gives
    // no header at all rather than an empty one.
    EXPECT_FALSE(read_import_header(bytes_of("|\r\nA\r\n1\r\n")));
    EXPECT_FALSE(read_import_header(bytes_of("\r\n\r\n")));
}

TEST(ImportMatch, IndexAndRecordIgnoreCase) {
    const auto h = *read_import_header(bytes_of("LAST\r\n6\r\nFIRST\r\n4\r\n"));
    // The index entry is four letters and two bytes. entry_record_number reads 263 from the bytes,
    // which is 7 + 1 × 256 with the low byte first.
    const std::string entry = std::string("SMJO") + '\x07' + '\x01';
    // Laid out by the header above: LAST in 6 bytes, FIRST in 4, then the one extra byte, 11 bytes
    // in all.
    const std::string record = "SMYTHEJohn ";
    struct Case {
        std::vector<MatchValue> matches;
        bool entry, record;
    };
    // An empty match list passes both tests. Lower-case values pass, so case is ignored. The entry
    // test is only a first filter: SMITH gets past the entry's letters but fails against SMYTHE in
    // the record. When a value fails the entry, every later case fails too, so all values must
    // match.
    const Case cases[] = {
        {{}, true, true},
        {{{0, "sm"}}, true, true},
        {{{0, "s"}}, true, true},
        {{{0, "SMYTH"}, {1, "jo"}}, true, true},
        {{{0, "SMITH"}}, true, false},
        {{{0, "sa"}}, false, false},
        {{{1, "JOHNNY"}}, true, false},  // longer than the field
        {{{1, "j"}, {0, "x"}}, false, false},
    };
    for (const auto& c : cases) {
        // Neither test takes the other's result; each case checks them separately.
        EXPECT_EQ(entry_may_match(bytes_of(entry), c.matches), c.entry);
        EXPECT_EQ(record_matches(h, bytes_of(record), c.matches), c.record);
    }
    // The record number is read from the entry alone, with no header needed.
    EXPECT_EQ(entry_record_number(bytes_of(entry)), 263);
}

TEST(ImportLines, FieldsBecomeLinesBetweenTheMargins) {
    // Fields of 12, 5 and 8 bytes; with the extra byte the record below is 26 bytes, and its
    // middle field is all spaces.
    const auto h = *read_import_header(bytes_of("N\r\n12\r\nM\r\n5\r\nC\r\n8\r\n"));
    const std::string record = std::string("Smith~John  ") + "     " + "Springfi" + " ";
    // One flag per field: 1 imports the field, 0 leaves it out unless keep is set.
    const std::vector<std::uint8_t> all{1, 1, 1}, not_city{1, 1, 0};
    struct Case {
        const char* what;
        std::vector<std::uint8_t> flags;
        bool keep;
        int left, capacity;
        std::vector<std::string> lines;
    };
    // In the last case each line starts with left − 1 = 2 spaces and carries capacity − left = 4
    // characters of the value. "John Smith" is cut into "John", " Smi" and "th", the middle piece
    // keeping its own leading space.
    const Case cases[] = {
        {"Y leaves out the blank field", all, false, 1, 100, {"John Smith", "Springfi"}},
        {"K keeps it and imports unflagged fields",
         not_city,
         true,
         1,
         100,
         {"John Smith", "", "Springfi"}},
        {"unflagged field left out", not_city, false, 1, 100, {"John Smith"}},
        {"left margin's spaces; long values go on",
         all,
         false,
         3,
         7,
         {"  John", "   Smi", "  th", "  Spri", "  ngfi"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(import_lines(h, bytes_of(record), c.flags, c.keep, c.left, c.capacity), c.lines)
            << c.what;
    // The part after the first tilde moves in front, joined by one space, and trailing spaces go.
    // Later tildes stay where they are, and a value with no tilde is only trimmed.
    EXPECT_EQ(rotate_at_tilde("Smith~John   "), "John Smith");
    EXPECT_EQ(rotate_at_tilde("a~b~c"), "b~c a");
    EXPECT_EQ(rotate_at_tilde("plain  "), "plain");
}

// The label tests' address database in the current directory; an editor on its screen with
// the cursor on the first of two lines.
class ImportDialog : public ::testing::Test {
  protected:
    // Copies the three PEOPLE files from the source tree into the temporary directory. The dir
    // member has already made that directory current, so the dialog's empty path finds them there.
    void SetUp() override {
        for (const char* ext : {".HDR", ".DTA", ".INX"})
            std::filesystem::copy_file(std::filesystem::path(KALMIR_SOURCE_DIR) /
                                           "tests/labels/data" / ("PEOPLE" + std::string(ext)),
                                       dir.path() / ("PEOPLE" + std::string(ext)));
    }
    // The ruler puts L at column 1 and R at column 62. The database path is emptied so the dialog
    // starts in the current directory, as its first prompt says a null field does.
    static void prepare(EditorHarness& h) {
        h.add_file("T.TXT", {"above", "below"});
        h.set_ruler("L" + std::string(60, ' ') + "R");
        init_screen(*h.ed);
        open_edit_screen(*h.ed);
        h.ed->defaults.set_text(dflt::db_path, "");
    }
    // The keys run through the dialog until they are used up; the message line then.
    static std::string run(EditorHarness& h, void (*dialog)(Editor&), std::string_view keys) {
        // Only a harness with no files is prepared, so a second run on the same harness goes on
        // with the editor and defaults the first run left.
        if (h.ed->files.empty()) prepare(h);
        h.type(keys);
        // The dialog throws when it waits for a key beyond those typed. Catching the throw leaves
        // the screen as the dialog last drew it, and the message line is read from that.
        try {
            dialog(*h.ed);
        } catch (const platform::InputExhausted&) {
        }
        std::string m = h.message();
        // Trailing spaces are cut. A line of spaces only gives npos + 1, which wraps to 0 and so
        // yields an empty string.
        return m.substr(0, m.find_last_not_of(' ') + 1);
    }

    // Constructed before SetUp runs, so the copied files land in the directory this member
    // entered.
    TempDir dir{TempDir::Cwd::enter};
};

TEST_F(ImportDialog, Messages) {
    struct Case {
        const char* keys;
        const char* message;
    };
    const Case cases[] = {
        {"", "Enter Path for FOLIARK data and press F10 (Null field=Current Dir) (Esc=exit)"},
        {"F10", "Select by tabbing to desired file - then press F10 (or press Esc to Exit)"},
        {"F10 F10",
         "Enter data to match as desired. Press F10 when done. (Null field not imported)"},
        {"F10 F10 Del \"sm\" F10",
         "Is this the record? - Y/N - (or K = yes and keep blank fields) (Esc=quit)"},
        {"F10 F10 Del \"zz\" F10", "At end of Index file - Press a letter key to continue."},
        {"\"nodir\" F10", "No .HDR files found.  Press a letter key to continue.."},
    };
    // A fresh harness for each case, so no key sequence sees another's state.
    for (const auto& c : cases) {
        EditorHarness h;
        EXPECT_EQ(run(h, import_database, c.keys), c.message) << c.keys;
    }
}

TEST_F(ImportDialog, MatchConfirmInsert) {
    struct Case {
        const char* what;
        const char* keys;
        std::vector<std::string> lines;
    };
    const std::vector<std::string> below{"above", "below"};
    auto with = [&](std::vector<std::string> lines) {
        lines.insert(lines.begin(), "");  // the cursor line split at column 1
        lines.insert(lines.end(), below.begin(), below.end());
        return lines;
    };
    // Tab moves to the second form field, FIRST. Blanked with Del, that field no longer restricts
    // the match, and under Y it is left out of the inserted lines, while K inserts it anyway.
    // Typing "ja" there narrows the match to the JANE record.
    const Case cases[] = {
        {"Y on the first match", "F10 F10 Del \"sm\" F10 y",
         with({"SMITH", "JOHN", "BOSTON", "02101", "120"})},
        {"N passes to the next, letters in either case", "F10 F10 Del \"sm\" F10 n Y",
         with({"Smyth", "Anna", "TONAWANDA", "14150", "5"})},
        {"a blanked entry is not imported", "F10 F10 Del \"sm\" Tab Del F10 y",
         with({"SMITH", "BOSTON", "02101", "120"})},
        {"K imports every field", "F10 F10 Del \"sm\" Tab Del F10 k",
         with({"SMITH", "JOHN", "BOSTON", "02101", "120"})},
        {"two values must both match", "F10 F10 Del \"sm\" Tab Del \"ja\" F10 y",
         with({"SMITH", "JANE", "SALEM", "01970", "30"})},
        {"Esc at the question", "F10 F10 Del \"sm\" F10 Esc", below},
        {"Esc in the form", "F10 F10 Esc", below},
    };
    for (const auto& c : cases) {
        EditorHarness h;
        run(h, import_database, c.keys);
        EXPECT_EQ(h.file_lines(), c.lines) << c.what;
        // An import that inserted lines, or one left by Esc, leaves no block marked.
        EXPECT_FALSE(h.ed->mark.active()) << c.what;
    }
}

// choose_import_fields stops after the field form and inserts nothing. "Tab Tab Del" blanks the
// third field, CITY, which is why only flag 2 reads 0 below.
TEST_F(ImportDialog, FromTheDefaultsPanelOnlyTheFieldsAreRecorded) {
    EditorHarness h;
    EXPECT_EQ(run(h, choose_import_fields, "F10 F10"),
              "Blank out the fields not to be imported.  Press F10 when done.");
    EditorHarness fields;
    run(fields, choose_import_fields, "F10 F10 Tab Tab Del F10");
    EXPECT_EQ(fields.file_lines(), (std::vector<std::string>{"above", "below"}));
    EXPECT_EQ(fields.ed->defaults.db_name(), "PEOPLE");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(fields.ed->defaults.db_import_flag(i), i == 2 ? 0 : 1) << i;
    // the same database chosen again keeps the flags: the form shows CITY blank
    run(fields, import_database, "F10 F10 Del \"sm\" F10 y");
    // The same harness is run again without preparing it, so the inserted record lacks BOSTON, the
    // CITY value.
    EXPECT_EQ(fields.file_lines(),
              (std::vector<std::string>{"", "SMITH", "JOHN", "02101", "120", "above", "below"}));
}

}  // namespace
}  // namespace kalmir
