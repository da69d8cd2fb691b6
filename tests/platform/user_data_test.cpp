/*
 * Checks how the per-user data directory is chosen from an XDG_DATA_HOME value and a home
 * directory, and that make_private_directories creates missing directories readable by the owner
 * alone.
 */
#include "platform/user_data.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/temp_dir.h"

namespace platform {
namespace {

TEST(UserData, DirectoryFromXdgDataHomeElseHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* directory;
    };
    // A trailing slash is dropped; an empty or relative XDG value falls back to home plus
    // .local/share; a home of "/" gives no double slash; and an empty or relative home gives an
    // empty result.
    const Case cases[] = {
        {"/data", "/home/ann", "/data/kalmir"},
        {"/data/", "/home/ann", "/data/kalmir"},
        {"", "/home/ann", "/home/ann/.local/share/kalmir"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/kalmir"},  // not absolute: unset
        {"", "/", "/.local/share/kalmir"},
        {"", "", ""},
        {"", "home", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(user_data_directory("kalmir", c.xdg, c.home), c.directory)
            << c.xdg << " | " << c.home;
}

mode_t mode_of(const std::filesystem::path& p) {
    struct stat st {};
    // A path that cannot be stat'ed gives 0, which matches no expected mode, so a missing
    // directory fails the check.
    if (::stat(p.c_str(), &st) != 0) return 0;
    return st.st_mode & 0777;
}

TEST(UserData, DirectoriesMadeForTheUserAlone) {
    test_support::TempDir dir;
    const auto home = dir.path() / "home";
    std::filesystem::create_directory(home);
    ::chmod(home.c_str(), 0755);
    const auto data = home / ".local/share/kalmir";

    ASSERT_TRUE(make_private_directories(data.string()));
    EXPECT_EQ(mode_of(data), 0700u);
    EXPECT_EQ(mode_of(home / ".local"), 0700u) << "the missing parents too";
    EXPECT_EQ(mode_of(home), 0755u) << "a directory already there is left as it is";
    EXPECT_TRUE(make_private_directories(data.string())) << "there already";

    dir.write("file", "x");
    // A file in the way, a path below a file and an empty path must all fail.
    EXPECT_FALSE(make_private_directories(dir.file("file")));
    EXPECT_FALSE(make_private_directories(dir.file("file/below")));
    EXPECT_FALSE(make_private_directories(""));
}

}  // namespace
}  // namespace platform
