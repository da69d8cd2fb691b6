/*
 * Tests the DOS-style file layer over the host file system. DriveTable turns drive letters and
 * backslash paths into host paths, and DosFileSystem opens, creates, finds, renames and removes
 * files with DOS error codes. It also matches typed names against names on disk without regard to
 * case and reports free space per drive. Most tests run in a fresh temporary directory that is
 * made current, so relative names land there. Results are tested as booleans and carry either a
 * value or a DosError. The last tests cover the errno mapping and reading memory sizes from text
 * and environment variables.
 */
#include "platform/dos_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "platform/memory_setting.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

class InTempDir : public ::testing::Test {
  protected:
    void write(const std::string& name, const std::string& text) { temp_.write(name, text); }
    // Cwd::enter makes the temporary directory current while the fixture lives. dir_ can use temp_
    // because members are initialised in declaration order.
    test_support::TempDir temp_{test_support::TempDir::Cwd::enter, "dosfiles"};
    std::filesystem::path dir_ = temp_.path();
};

TEST(DriveTable, MapsLettersAndSeparators) {
    // Entries are separated by semicolons, and lower-case c is still mapped. The ",bad" after C's
    // directory does not become part of its path.
    DriveTable t("A=/media/floppy;c=/home/me,bad;Z=");
    struct Case {
        const char* dos;
        const char* host;
    };
    const Case cases[] = {
        {"a:letter.txt", "/media/floppy/letter.txt"},
        {"A:\\docs\\letter.txt", "/media/floppy/docs/letter.txt"},
        {"C:/x", "/home/me/x"},
        {"b:\\klm_help", "./klm_help"},  // not mapped: the current directory
        {"docs\\new.txt", "docs/new.txt"},
        {"/abs/path", "/abs/path"},
        {"Mixed.Case", "Mixed.Case"},
    };
    // Backslashes become slashes, and a mapped letter is replaced by its directory. An unmapped
    // letter means the current directory, and names without a drive pass through unchanged, case
    // included.
    for (const auto& c : cases)
        EXPECT_EQ(t.host_path(c.dos), c.host) << c.dos;
    EXPECT_TRUE(t.is_mapped('a'));
    EXPECT_FALSE(t.is_mapped('B'));
    EXPECT_EQ(drive_letter_of("q:x"), 'Q');
    // Letters are returned in upper case, and a digit is no drive letter.
    EXPECT_EQ(drive_letter_of("1:x"), std::nullopt);
}

TEST_F(InTempDir, OpenReadWriteAndErrors) {
    DosFileSystem fs{DriveTable{}};
    auto created = fs.create("a.txt");
    ASSERT_TRUE(created);
    const std::uint8_t bytes[] = {'h', 'i'};
    // write and read return the byte count in value.
    EXPECT_EQ(created.value.write(bytes).value, 2u);
    created.value.close();
    auto opened = fs.open("a.txt", OpenMode::read);
    ASSERT_TRUE(opened);
    std::uint8_t buf[8];
    EXPECT_EQ(opened.value.read(buf).value, 2u);
    EXPECT_EQ(opened.value.size().value, 2u);

    EXPECT_EQ(fs.open("missing.txt", OpenMode::read).error, DosError::file_not_found);
    // A missing directory in the path gives path_not_found, not file_not_found, for both open and
    // create.
    EXPECT_EQ(fs.open("nodir/x.txt", OpenMode::read).error, DosError::path_not_found);
    EXPECT_EQ(fs.create("nodir/x.txt").error, DosError::path_not_found);
    std::filesystem::create_directory("sub");
    // A directory cannot be opened as a file, but find still reports it with the directory
    // attribute.
    EXPECT_EQ(fs.open("sub", OpenMode::read).error, DosError::access_denied);
    EXPECT_EQ(fs.find("sub").value.attributes & dos_attr::directory, dos_attr::directory);
}

TEST_F(InTempDir, OnlyRegularFilesOpenOrAreCreated) {
    DosFileSystem fs{DriveTable{}};
    ASSERT_EQ(::mkfifo("pipe.klm", 0600), 0);
    // A writer holds the FIFO open, so that even an open that waits for one returns.
    int writer = ::open("pipe.klm", O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    // The link points at /dev/zero, a device rather than a regular file, and must be refused like
    // the FIFO.
    std::filesystem::create_symlink("/dev/zero", "zero.hdr");
    for (const char* name : {"pipe.klm", "zero.hdr"}) {
        for (auto mode : {OpenMode::read, OpenMode::write, OpenMode::read_write})
            EXPECT_EQ(fs.open(name, mode).error, DosError::access_denied) << name;
        EXPECT_EQ(fs.create(name).error, DosError::access_denied) << name;
    }
    ::close(writer);
    // Without a writer (or reader) nothing waits either.
    EXPECT_EQ(fs.open("pipe.klm", OpenMode::read).error, DosError::access_denied);
    EXPECT_EQ(fs.create("pipe.klm").error, DosError::access_denied);
    // The refused create left the FIFO in place.
    EXPECT_TRUE(std::filesystem::is_fifo("pipe.klm")) << "nothing was replaced";

    // Regular files, also through a link, open as before.
    write("real.txt", "abc");
    std::filesystem::create_symlink("real.txt", "link.txt");
    auto opened = fs.open("link.txt", OpenMode::read);
    ASSERT_TRUE(opened);
    std::uint8_t buf[8];
    EXPECT_EQ(opened.value.read(buf).value, 3u);
    // create through a link to a regular file succeeds.
    EXPECT_TRUE(fs.create("link.txt"));
}

TEST_F(InTempDir, NamesTypedInAnotherCaseFindTheFileOnDisk) {
    write("myset.lbl", "1");
    write("Data/People.HDR", "2");
    write("twice/a.txt", "3");
    write("twice/A.TXT", "4");
    write("exact/Note.txt", "5");
    write("exact/NOTE.TXT", "6");
    std::filesystem::create_directory("drive_e");
    write("drive_e/Sub/Deep.txt", "7");
    // E maps drive_e, so E: paths are matched inside it.
    DosFileSystem fs{DriveTable{"E=" + (dir_ / "drive_e").string()}};
    // Each component takes its on-disk spelling when it matches one name without regard to case.
    // An exact match wins, and several case-only candidates keep the typed form. A missing
    // component and all after it keep the typed case, and separators, wildcards, .. and the drive
    // prefix stay as typed.
    const std::pair<const char*, const char*> cases[] = {
        {"MYSET.LBL", "myset.lbl"},
        {"myset.lbl", "myset.lbl"},
        {"DATA\\PEOPLE.hdr", "Data\\People.HDR"},
        {"data/people.hdr", "Data/People.HDR"},
        {"e:\\SUB\\DEEP.TXT", "e:\\Sub\\Deep.txt"},
        {"E:sub\\deep.txt", "E:Sub\\Deep.txt"},
        {"TWICE\\A.txt", "twice\\A.txt"},        // two candidates: kept as typed
        {"EXACT\\NOTE.TXT", "exact\\NOTE.TXT"},  // the exact name comes first
        {"NEW.LBL", "NEW.LBL"},                  // a new file keeps its case
        {"DATA\\NEW.HDR", "Data\\NEW.HDR"},
        {"NODIR\\PEOPLE.HDR", "NODIR\\PEOPLE.HDR"},
        {"DATA\\*.HDR", "Data\\*.HDR"},
        {"DATA\\..\\MYSET.LBL", "Data\\..\\myset.lbl"},
        {"", ""},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(fs.match_case(typed), expected) << typed;
    std::string absolute = (dir_ / "DATA" / "PEOPLE.HDR").string();
    // Absolute host paths are matched component by component as well.
    EXPECT_EQ(fs.match_case(absolute), (dir_ / "Data" / "People.HDR").string());
    EXPECT_TRUE(fs.open(fs.match_case("DATA\\PEOPLE.HDR"), OpenMode::read));
}

TEST_F(InTempDir, RenameRemoveAndFindAll) {
    DosFileSystem fs{DriveTable{}};
    write("one.LBL", "1");
    write("two.lbl", "2");
    write("three.txt", "3");
    // The *.LBL pattern finds both the .LBL and the .lbl file but not the .txt.
    auto found = fs.find_all("*.LBL");
    ASSERT_TRUE(found);
    ASSERT_EQ(found.value.size(), 2u);
    EXPECT_EQ(found.value[0].name, "one.LBL");
    EXPECT_EQ(found.value[1].name, "two.lbl");
    EXPECT_EQ(fs.find_all("nodir\\*.*").error, DosError::path_not_found);
    EXPECT_EQ(fs.rename("one.LBL", "two.lbl"), DosError::access_denied)
        << "never over an existing name";
    EXPECT_EQ(fs.rename("one.LBL", "one.BAK"), DosError::none);
    EXPECT_EQ(fs.remove("one.BAK"), DosError::none);
    // Removing a name a second time reports file_not_found.
    EXPECT_EQ(fs.remove("one.BAK"), DosError::file_not_found);
}

TEST_F(InTempDir, FreeSpaceOfAMissingDriveIsAnInvalidDrive) {
    DosFileSystem fs{DriveTable{"Q=/no/such/dir"}};
    // A drive mapped to a directory that does not exist is an invalid drive, while a name without
    // a drive uses the current directory.
    EXPECT_EQ(fs.free_space("q:x").error, DosError::invalid_drive);
    EXPECT_TRUE(fs.free_space("x.txt"));
}

TEST(DosErrors, FromErrno) {
    // ENOSPC and EDQUOT both become disk_full.
    const std::pair<int, DosError> cases[] = {
        {ENOENT, DosError::file_not_found},      {ENOTDIR, DosError::path_not_found},
        {EMFILE, DosError::too_many_open_files}, {EACCES, DosError::access_denied},
        {EROFS, DosError::write_protect},        {ENOSPC, DosError::disk_full},
        {EDQUOT, DosError::disk_full},
    };
    for (auto [err, dos] : cases)
        EXPECT_EQ(dos_error_from_errno(err), dos) << err;
}

TEST(MemorySetting, Parses) {
    // K, M and G in either case multiply by 1024, 2^20 and 2^30, and a trailing B, as in 2MB, is
    // accepted. A bare number is bytes. Text, an unknown suffix or a value that overflows is
    // refused.
    EXPECT_EQ(parse_memory_size("640K"), 640u * 1024);
    EXPECT_EQ(parse_memory_size("64M"), 64u << 20);
    EXPECT_EQ(parse_memory_size("1g"), 1ull << 30);
    EXPECT_EQ(parse_memory_size("2MB"), 2u << 20);
    EXPECT_EQ(parse_memory_size("1000"), 1000u);
    EXPECT_EQ(parse_memory_size("lots"), std::nullopt);
    EXPECT_EQ(parse_memory_size("12Q"), std::nullopt);
    EXPECT_EQ(parse_memory_size("99999999999999999999G"), std::nullopt);
}

TEST(MemorySetting, UnsetMeansTheFallbackAndEverythingElseMustBeASize) {
    const char* variable = "KALMIR_TEST_MEMORY";
    ::unsetenv(variable);
    // An unset variable yields the fallback 4096 and counts as ok.
    auto unset = memory_setting(variable, 4096);
    EXPECT_TRUE(unset.ok());
    EXPECT_EQ(unset.bytes, 4096u);
    ::setenv(variable, "64K", 1);
    EXPECT_EQ(memory_setting(variable, 4096).bytes, 64u << 10);
    // A negative number, text, an overflowing size, an empty value and a trailing space are all
    // refused with the same message naming the variable.
    for (const char* bad : {"-1", "garbage", "99999999999G", "", "64K "}) {
        ::setenv(variable, bad, 1);
        auto refused = memory_setting(variable, 4096);
        EXPECT_FALSE(refused.ok()) << bad;
        EXPECT_EQ(refused.error, "KALMIR_TEST_MEMORY must be a size such as 640K, 64M or 1G")
            << bad;
    }
    ::unsetenv(variable);
}

}  // namespace
}  // namespace platform
