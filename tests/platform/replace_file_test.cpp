// Replacing a file: the new contents take the name only when committed, with the old
// file's permissions and an optional backup; a replacement given up leaves nothing behind.
// Both kinds of temporary file, unnamed and named, go through the same cases.
#include "platform/replace_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace platform {
namespace {

namespace fs = std::filesystem;
using Temporary = ReplacementFile::Temporary;

// Each test runs once for each kind of temporary file, in a fresh directory that is made current,
// so bare names refer to it and names() sees only what the test and the replacement left. TearDown
// leaves the directory before removing it.
class ReplaceFile : public ::testing::TestWithParam<Temporary> {
  protected:
    void SetUp() override {
        old_ = fs::current_path();
        std::string tmpl = (fs::temp_directory_path() / "replace-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place, which is why it is given the writable buffer of
        // tmpl.
        dir_ = ::mkdtemp(tmpl.data());
        fs::current_path(dir_);
    }
    void TearDown() override {
        fs::current_path(old_);
        fs::remove_all(dir_);
    }
    static void write(const std::string& name, const std::string& text) {
        std::ofstream(name, std::ios::binary) << text;
    }
    static std::string read(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator("."))
            out.push_back(e.path().filename().string());
        // Sorting makes the comparison with an expected list independent of the order of directory
        // entries.
        std::sort(out.begin(), out.end());
        return out;
    }
    DosResult<ReplacementFile> begin(std::string_view name) {
        return ReplacementFile::begin(files_, name, GetParam());
    }
    static std::span<const std::uint8_t> bytes(std::string_view s) {
        return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
    }

    DosFileSystem files_{DriveTable{}};
    fs::path old_, dir_;
};

TEST_P(ReplaceFile, CommitPutsTheNewContentsInPlace) {
    write("doc.txt", "old");
    // An unusual mode, so the check below shows that the old file's permissions were carried over
    // and not merely the defaults.
    fs::permissions("doc.txt", fs::perms(0604));
    {
        auto r = begin("doc.txt");
        ASSERT_TRUE(r.ok());
        EXPECT_TRUE(r.value.target_exists());
        // The 3 bytes of "old".
        EXPECT_EQ(r.value.target_size(), 3u);
        ASSERT_EQ(r.value.write(bytes("new ")), DosError::none);
        ASSERT_EQ(r.value.write(bytes("text")), DosError::none);
        EXPECT_EQ(read("doc.txt"), "old") << "nothing changes before the commit";
        bool backup = false;
        // Committing with a backup name keeps the old contents under that name and reports through
        // the flag that a backup was made.
        ASSERT_EQ(r.value.commit("doc.BAK", &backup), DosError::none);
        EXPECT_TRUE(backup);
    }
    EXPECT_EQ(read("doc.txt"), "new text");
    EXPECT_EQ(read("doc.BAK"), "old");
    struct stat st {};
    ::stat("doc.txt", &st);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    // No temporary file may remain next to the result.
    EXPECT_EQ(names(), (std::vector<std::string>{"doc.BAK", "doc.txt"}));
}

TEST_P(ReplaceFile, GivingUpLeavesNothingBehind) {
    write("doc.txt", "old");
    {
        auto r = begin("doc.txt");
        ASSERT_TRUE(r.ok());
        ASSERT_EQ(r.value.write(bytes("half of it")), DosError::none);
        ReplacementFile moved = std::move(r.value);  // the temporary file goes with the move
    }
    // The moved-to object was destroyed without a commit, so the replacement was given up: the old
    // file is unchanged and nothing else is left in the directory.
    EXPECT_EQ(read("doc.txt"), "old");
    EXPECT_EQ(names(), (std::vector<std::string>{"doc.txt"}));
}

TEST_P(ReplaceFile, TargetsThatAreNotFiles) {
    fs::create_directory("dir");
    // A directory is refused with or without a trailing slash, a missing parent gives
    // path_not_found, and a device is refused; a name not yet taken is accepted and, committed
    // with no writes, becomes an empty file.
    EXPECT_EQ(begin("dir").error, DosError::access_denied);
    EXPECT_EQ(begin("dir/").error, DosError::access_denied);
    EXPECT_EQ(begin("missing/x.txt").error, DosError::path_not_found);
    EXPECT_EQ(begin("/dev/null").error, DosError::access_denied) << "a device is not replaced";
    auto r = begin("new.txt");
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r.value.target_exists());
    ASSERT_EQ(r.value.commit(), DosError::none);
    EXPECT_EQ(read("new.txt"), "");
}

INSTANTIATE_TEST_SUITE_P(BothKinds, ReplaceFile,
                         ::testing::Values(Temporary::unnamed_where_possible, Temporary::named));

TEST(CreateNew, NeverOverAnything) {
    DosFileSystem files{DriveTable{}};
    // The process id in the name keeps concurrent runs apart, and the remove first clears what an
    // earlier run may have left.
    std::string name =
        (fs::temp_directory_path() / ("create-new-" + std::to_string(::getpid()))).string();
    fs::remove(name);
    auto made = create_new(files, name);
    ASSERT_TRUE(made.ok());
    EXPECT_TRUE(name_taken(files, name));
    EXPECT_FALSE(create_new(files, name).ok());
    fs::remove(name);
    // A symbolic link to nowhere still takes the name, so create_new must refuse it instead of
    // following it.
    fs::create_symlink("/nowhere/at/all", name);
    EXPECT_TRUE(name_taken(files, name)) << "a dangling link counts";
    EXPECT_FALSE(create_new(files, name).ok());
    fs::remove(name);
}

}  // namespace
}  // namespace platform
