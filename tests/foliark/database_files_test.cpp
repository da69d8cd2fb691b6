/*
 * Tests reading DOS text lines with TextLineReader and opening database files whose names differ
 * in case. read_lines writes the given bytes to T.HDR in a temporary directory, opens it through a
 * DosFileSystem and collects every line the reader returns, each cut to keep characters.
 */
#include "foliark/database_files.h"

#include <gtest/gtest.h>

#include "tests/foliark/database_test_support.h"

namespace marquet {
namespace {

using testing::TempDir;

std::vector<std::string> read_lines(const TempDir& dir, const std::string& bytes,
                                    std::size_t keep) {
    dir.write("T.HDR", bytes);
    platform::DosFileSystem files{platform::DriveTable()};
    auto file = files.open(dir.base("T.HDR"), platform::OpenMode::read);
    EXPECT_TRUE(file.ok());
    TextLineReader reader(file.value, keep);
    std::vector<std::string> lines;
    std::string line;
    while (reader.next(line))
        lines.push_back(line);
    return lines;
}

TEST(TextLineReader, ReadsDosTextLines) {
    TempDir dir;
    using L = std::vector<std::string>;
    // Both CR LF and a lone LF end a line, and no empty line follows a final line end.
    EXPECT_EQ(read_lines(dir, "A\r\n12\r\n|\r\n", 65), (L{"A", "12", "|"}));
    EXPECT_EQ(read_lines(dir, "A\n12", 65), (L{"A", "12"}));
    // A CR that no LF follows stays in the line's text.
    EXPECT_EQ(read_lines(dir, "A\r\n\r\nB\rC\n", 65), (L{"A", "", "B\rC"}));
    // Ctrl-Z ends a DOS text file.
    EXPECT_EQ(read_lines(dir,
                         "A\r\n5\r\n\x1a"
                         "B\r\n6\r\n",
                         65),
              (L{"A", "5"}));
    EXPECT_EQ(read_lines(dir, "", 65), L{});
}

TEST(TextLineReader, LongLinesAreCutWithoutRunningIntoTheNext) {
    TempDir dir;
    std::string long_line(5000, 'x');
    // The 5000-character line is cut to 65 and the rest up to its line end is skipped, so "12" is
    // still read as the next line.
    auto lines = read_lines(dir, "NAME\r\n" + long_line + "\r\n12\r\n", 65);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], std::string(65, 'x'));
    EXPECT_EQ(lines[2], "12");
    // A CR LF right after the kept part is still a line end, not text.
    lines = read_lines(dir, std::string(65, 'y') + "\r\nZ\r\n", 65);
    EXPECT_EQ(lines, (std::vector<std::string>{std::string(65, 'y'), "Z"}));
}

TEST(OpenDatabaseFile, FindsTheFileInAnyCase) {
    TempDir dir;
    dir.write("people.hdr", "x");
    dir.write("MIXED.Dta", "y");
    platform::DosFileSystem files{platform::DriveTable()};
    using platform::OpenMode;
    EXPECT_TRUE(open_database_file(files, dir.base("PEOPLE"), ".HDR", OpenMode::read).ok());
    EXPECT_TRUE(open_database_file(files, dir.base("mixed"), ".DTA", OpenMode::read).ok());
    auto missing = open_database_file(files, dir.base("PEOPLE"), ".INX", OpenMode::read);
    EXPECT_EQ(missing.error, platform::DosError::file_not_found);
    // DOS separators in the base name work as well.
    std::string dos_base = dir.base("PEOPLE");
    // Turns every '/' into '\\' to give a DOS-style base name.
    for (char& c : dos_base)
        c = c == '/' ? '\\' : c;
    EXPECT_TRUE(open_database_file(files, dos_base, ".hdr", OpenMode::read).ok());
}

}  // namespace
}  // namespace marquet
