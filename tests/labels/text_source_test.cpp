// Text label sources: cutting files into records, and the label lines and comma fields
// of a record, malformed ones included.
#include <gtest/gtest.h>

#include "labels/label_lines.h"
#include "labels/text_source.h"
#include "tests/foliark/database_test_support.h"

namespace marquet {
namespace {

using testing::TempDir;

// One record as the tests compare it: the byte offset where it starts in the file and its text.
struct Read {
    std::int64_t position;
    std::string text;
    friend bool operator==(const Read&, const Read&) = default;
};

// Lets gtest print a Read as offset:"text" when an expectation fails.
std::ostream& operator<<(std::ostream& out, const Read& r) {
    return out << r.position << ":\"" << r.text << "\"";
}

class TextSourceTest : public ::testing::Test {
  protected:
    // Writes the bytes to SRC.TXT in the temporary directory and opens it read-only as a source of
    // the given kind.
    TextSource open(const std::string& bytes, SourceKind kind) {
        dir.write("SRC.TXT", bytes);
        auto file = files.open(dir.base("SRC.TXT"), platform::OpenMode::read);
        EXPECT_TRUE(file);
        return TextSource(std::move(file.value), kind);
    }
    // Calls next() until it returns nothing, collecting the offset and text of each record.
    std::vector<Read> all(const std::string& bytes, SourceKind kind) {
        TextSource source = open(bytes, kind);
        std::vector<Read> out;
        while (auto r = source.next())
            out.push_back({r->position, r->text});
        return out;
    }

    TempDir dir;
    platform::DosFileSystem files{platform::DriveTable()};
};

TEST_F(TextSourceTest, LinesAreRecords) {
    using V = std::vector<Read>;
    auto k = SourceKind::comma_delimited;
    // CR LF and bare LF both end a line and are left out of the text. Positions count the
    // terminator bytes, so bb starts at 3, after a, CR and LF. A last line without a terminator is
    // still a record.
    EXPECT_EQ(all("a\r\nbb\nc", k), (V{{0, "a"}, {3, "bb"}, {6, "c"}}));
    // A Ctrl-Z byte ends the file. Nothing after it is read, and one at the very start gives no
    // records at all.
    EXPECT_EQ(all("a\r\n\r\nb\x1A"
                  "after",
                  k),
              (V{{0, "a"}, {3, ""}, {5, "b"}}));
    EXPECT_EQ(all("", k), V{});
    EXPECT_EQ(all("\x1A"
                  "x\n",
                  k),
              V{});
    // A line longer than the record buffer is cut; the rest of it is passed over.
    auto long_line = all(std::string(1500, 'x') + "\nnext\n", SourceKind::kalmire_labels);
    ASSERT_EQ(long_line.size(), 2u);
    EXPECT_EQ(long_line[0].text, std::string(1000, 'x'));
    // The next record starts at 1501, just after the 1500 x's and the newline, so the skipped part
    // still counts toward offsets.
    EXPECT_EQ(long_line[1], (Read{1501, "next"}));
}

TEST_F(TextSourceTest, BlocksAreRecordsOfAPureAsciiFile) {
    using V = std::vector<Read>;
    auto k = SourceKind::ascii;
    // Three blank lines between two labels give exactly two labels.
    EXPECT_EQ(all("\n\nJOHN\r\n  1 MAIN\r\n\r\n\n\nMARY\nX\n", k),
              (V{{2, "JOHN\n  1 MAIN"}, {22, "MARY\nX"}}));
    EXPECT_EQ(all("A\n   \nB\n \t\n", k), (V{{0, "A"}, {6, "B"}}));
    EXPECT_EQ(all("A\nB\x1A\nC\n", k), (V{{0, "A\nB"}}));
    EXPECT_EQ(all("\n \n", k), V{});
    // A block longer than the buffer is cut to 1000 bytes. Z starts at 1403, which is 700 + 1 +
    // 700 + 1 + 1.
    auto big = all(std::string(700, 'x') + "\n" + std::string(700, 'y') + "\n\nZ", k);
    ASSERT_EQ(big.size(), 2u);
    EXPECT_EQ(big[0].text.size(), 1000u);
    EXPECT_EQ(big[1], (Read{1403, "Z"}));
}

TEST_F(TextSourceTest, GoesBackToAPosition) {
    TextSource s = open("one\ntwo\nthree\n", SourceKind::kalmire_labels);
    ASSERT_TRUE(s.next());
    // read_at reads the record at a byte offset, here the start of "two", and next() then
    // continues with the record after it. rewind returns to the start of the file.
    auto again = s.read_at(4);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->text, "two");
    EXPECT_EQ(s.next()->text, "three");
    EXPECT_FALSE(s.next());
    s.rewind();
    EXPECT_EQ(s.next()->text, "one");
}

// Each comma-separated field becomes a label line. Quotes are removed but inner ones kept, and
// bare fields are trimmed of spaces and line breaks. An unclosed quote runs to the end, and an
// empty record gives no lines. At most ten lines are kept, each cut to 80 characters.
TEST(LabelLines, EditorLabelsFileRecords) {
    using L = std::vector<std::string>;
    struct Case {
        std::string record;
        L lines;
    } cases[] = {
        {"\"John Smith\",,\"Boston\"", {"John Smith", "", "Boston"}},
        {"\"He said \"hi\"\",\"x\"", {"He said \"hi\"", "x"}},
        {"\"A\xFF\x01"
         "B\x16"
         "C\xFA"
         "D\"",
         {"AB C.D"}},
        {"  Smith , \n Boston", {"Smith", "Boston"}},
        {"\"open", {"open"}},
        {"\"a\",", {"a"}},
        {"", {}},
        {"1,2,3,4,5,6,7,8,9,10,11,12", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {std::string(100, 'w'), {std::string(80, 'w')}},
    };
    for (const auto& c : cases) {
        LabelLines label = label_lines_from_record(SourceKind::kalmire_labels, c.record);
        EXPECT_EQ(label.lines, c.lines) << c.record;
        std::size_t longest = 0;
        for (const auto& l : c.lines)
            longest = std::max(longest, l.size());
        // longest must equal the length of the longest line kept, computed here from the expected
        // lines.
        EXPECT_EQ(label.longest, longest) << c.record;
    }
    LabelLines label = label_lines_from_record(SourceKind::kalmire_labels, "\"Jo\",,\"Bob\"");
    // compress drops empty lines, so the blank middle field disappears.
    label.compress();
    EXPECT_EQ(label.lines, (L{"Jo", "Bob"}));
}

TEST(LabelLines, PureAsciiBlocks) {
    // In a block, each line is trimmed, blank lines are dropped, and the CR of CR LF is removed.
    // The ten-line limit applies here too.
    LabelLines label = label_lines_from_record(SourceKind::ascii, "  JOHN  \n\n  1 MAIN\r\nX");
    EXPECT_EQ(label.lines, (std::vector<std::string>{"JOHN", "1 MAIN", "X"}));
    EXPECT_EQ(label.longest, 6u);
    std::string twelve;
    for (int i = 0; i < 12; ++i)
        twelve += "L" + std::to_string(i) + "\n";
    EXPECT_EQ(label_lines_from_record(SourceKind::ascii, twelve).lines.size(), 10u);
}

// Unlike label lines, empty fields are kept here. Quoted fields may hold commas, a trailing comma
// adds an empty field, and an empty record is one empty field.
TEST(LabelLines, CommaDelimitedFields) {
    using F = std::vector<std::string>;
    struct Case {
        std::string record;
        F fields;
    } cases[] = {
        {"\"Smith, John\",Boston,,\"\",  MA  ,\"x\"", {"Smith, John", "Boston", "", "", "MA", "x"}},
        {"a,\"\",b", {"a", "", "b"}},  // an empty quoted field does not shift the rest
        {"\"\",\"\",c", {"", "", "c"}},
        {"\"open,x", {"open,x"}},
        {"a,", {"a", ""}},
        {"", {""}},
        {"a\"\" ,b", {"a", "b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(split_comma_record(c.record), c.fields) << c.record;
    std::string fifty;
    for (int i = 0; i < 50; ++i)
        fifty += (i ? "," : "") + std::to_string(i);
    auto fields = split_comma_record(fifty);
    // Fifty fields are present, but only the first 43 are returned, numbered 0 to 42.
    ASSERT_EQ(fields.size(), 43u);
    EXPECT_EQ(fields.back(), "42");
}

}  // namespace
}  // namespace marquet
