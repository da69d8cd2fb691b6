/*
 * Tests directory checking, the path message table, path joining and the listing of setup files.
 * check_directory runs against a file system whose drive Q points at a host folder that does not
 * exist, in a working directory holding DATA\SUB and a plain file. Each case gives the expected
 * message number and cleaned path.
 */
#include "labels/path_check.h"

#include <gtest/gtest.h>

#include "labels/setup_files_dialog.h"
#include "marquet_scenario.h"

namespace marquet {
namespace {

class PathCheckTest : public testing::MarquetScenario {
  protected:
    PathCheckTest() {
        std::filesystem::create_directories(dir() / "DATA" / "SUB");
        write_file("PLAIN.TXT", "x");
    }
    // Q maps to a missing host folder, so any Q: path gives message 15.
    platform::DosFileSystem files{platform::DriveTable("Q=/no/such/place")};
};

struct PathCase {
    const char* text;
    int message;
    const char* path;
};

TEST_F(PathCheckTest, MessagesAndCleanedPaths) {
    // Surrounding blanks and trailing separators of either kind are dropped, except after a root.
    // A period anywhere gives 13; a missing name or a plain file gives 14.
    const PathCase cases[] = {
        {"DATA", 0, "DATA"},
        {"  DATA\\  ", 0, "DATA"},
        {"DATA\\SUB//", 0, "DATA\\SUB"},
        {"C:\\", 0, "C:\\"},  // a root keeps its backslash
        {"C:", 0, "C:"},
        {"C:DATA\\", 0, "C:DATA"},
        {"", 0, ""},  // the current directory
        {"DATA.OLD", 13, "DATA.OLD"},
        {"..\\DATA", 13, "..\\DATA"},
        {"NOSUCH", 14, "NOSUCH"},
        {"PLAIN", 14, "PLAIN"},
        {"Q:\\DATA", 15, "Q:\\DATA"},
    };
    for (const auto& c : cases) {
        PathCheck check = check_directory(files, c.text);
        EXPECT_EQ(check.message, c.message) << c.text;
        EXPECT_EQ(check.path, c.path) << c.text;
    }
    // A host absolute path with forward slashes and a trailing slash is also accepted.
    EXPECT_EQ(check_directory(files, (dir() / "DATA").string() + "/").message, 0);
}

TEST(PathMessages, Table) {
    EXPECT_EQ(path_message(2), "Drive not ready");
    EXPECT_EQ(path_message(7), "Uknown media type");
    EXPECT_EQ(path_message(13), "Period in Path Spec");
    EXPECT_EQ(path_message(14), "Subdirectory not found");
    EXPECT_EQ(path_message(15), "Invalid drive specified");
    EXPECT_EQ(path_message(16), "Write protected");
    EXPECT_EQ(path_message(17), "Failed path check");
    // A number with no entry in the table gives an empty string.
    EXPECT_EQ(path_message(18), "");
}

TEST(JoinDosPath, SeparatorOnlyWhereNeeded) {
    EXPECT_EQ(join_dos_path("C:\\LBL", "A.LBL"), "C:\\LBL\\A.LBL");
    EXPECT_EQ(join_dos_path("C:\\", "A.LBL"), "C:\\A.LBL");
    EXPECT_EQ(join_dos_path("C:", "A.LBL"), "C:A.LBL");
    EXPECT_EQ(join_dos_path("", "A.LBL"), "A.LBL");
    // The separator added is always a backslash, even after a host-style path.
    EXPECT_EQ(join_dos_path("/tmp/x", "A.LBL"), "/tmp/x\\A.LBL");
}

class SetupFileList : public testing::MarquetScenario {};

// Left out are the eleven-letter name, the name with an extra dot, the wrong extension and the
// directory. The rest sort regardless of case; name drops the extension while file keeps the name
// as on disk.
TEST_F(SetupFileList, SortedShortNamesAtMostTheLimit) {
    write_file("beta.lbl", "");
    write_file("ALPHA.LBL", "");
    write_file("Gamma.Lbl", "");
    write_file("toolongname.lbl", "");
    write_file("a.b.lbl", "");
    write_file("other.txt", "");
    std::filesystem::create_directory(dir() / "DIR.LBL");
    platform::DosFileSystem files{platform::DriveTable()};
    auto list = list_setup_files(files, "", 10);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].name, "ALPHA");
    EXPECT_EQ(list[1].name, "beta");
    EXPECT_EQ(list[2].name, "Gamma");
    EXPECT_EQ(list[2].file, "Gamma.Lbl");
    // The limit cuts the sorted list, keeping its first entries.
    EXPECT_EQ(list_setup_files(files, "", 2).size(), 2u);
}

}  // namespace
}  // namespace marquet
