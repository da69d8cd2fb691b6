// The detailed help files: the ones shipped in help/ are DOS-named text files that fit the
// text window and read back line for line; the build puts the same files beside the
// program; and the help directory is found by the path typed, or beside the program when
// that path names no help files on a drive that is not mapped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "editor/commands/help_files.h"
#include "tests/support/editor_harness.h"

namespace kalmir {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

const fs::path source_help = fs::path(KALMIR_SOURCE_DIR) / "help";

std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::set<std::string> help_names(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".HLP") names.insert(e.path().filename().string());
    return names;
}

TEST(HelpFiles, ShippedFilesAreDosNamedTextThatFitsTheWindow) {
    const auto names = help_names(source_help);
    ASSERT_GE(names.size(), 8u);
    const std::string index = contents(source_help / "KALMIR.HLP");
    for (const auto& name : names) {
        EXPECT_TRUE(std::regex_match(name, std::regex("[A-Z0-9_]{1,8}\\.HLP"))) << name;
        EXPECT_NE(index.find(name), std::string::npos) << "KALMIR.HLP lists " << name;
        std::istringstream in(contents(source_help / name));
        std::string line;
        int lines = 0;
        while (std::getline(in, line)) {
            ++lines;
            EXPECT_LE(line.size(), 78u) << name << " line " << lines;
            for (char c : line)
                EXPECT_TRUE(c >= 0x20 && c < 0x7F) << name << " line " << lines;
        }
        EXPECT_GT(lines, 20) << name;
    }
}

TEST(HelpFiles, EachReadsBackLineForLine) {
    for (const auto& name : help_names(source_help)) {
        testing::EditorHarness h;
        LoadRequest req;
        req.name = (source_help / name).string();
        ASSERT_EQ(load_file(*h.ed, req).status, LoadStatus::ok) << name;
        std::vector<std::string> expected;
        std::istringstream in(contents(source_help / name));
        for (std::string line; std::getline(in, line);) {
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            expected.push_back(line);
        }
        EXPECT_EQ(h.file_lines(), expected) << name;
    }
}

TEST(HelpFiles, TheBuildPutsThemBesideTheProgram) {
    const fs::path installed = fs::path(KALMIR_BINARY_DIR) / installed_help_folder;
    ASSERT_TRUE(fs::is_regular_file(fs::path(KALMIR_BINARY_DIR) / "kalmir") ||
                fs::is_directory(installed));
    EXPECT_EQ(help_names(installed), help_names(source_help));
    for (const auto& name : help_names(source_help))
        EXPECT_EQ(contents(installed / name), contents(source_help / name)) << name;
}

TEST(HelpFiles, TheFolderTypedOrTheOneBesideTheProgram) {
    TempDir dir(TempDir::Cwd::enter);
    dir.write("prog/klm_help/KALMIR.HLP", "overview\n");
    dir.write("prog/klm_help/EDITING.HLP", "keys\n");
    dir.write("mine/notes.hlp", "my own\n");
    dir.write("mine/other.txt", "not help\n");
    dir.write("empty/readme.txt", "nothing\n");
    const std::string program = (dir.path() / "prog").string();

    platform::DosFileSystem unmapped{platform::DriveTable{}};
    // the folder typed holds help files (any case of the extension)
    HelpListing mine = list_help_files(unmapped, "a:\\mine", program);
    EXPECT_EQ(mine.folder, "a:\\mine");
    EXPECT_EQ(mine.files, std::vector<std::string>{"notes.hlp"});
    EXPECT_EQ(mine.path_of("notes.hlp"), "a:\\mine\\notes.hlp");
    // the shipped path, with no klm_help in the current folder: the installed files
    HelpListing shipped = list_help_files(unmapped, "a:\\klm_help", program);
    EXPECT_EQ(shipped.files, (std::vector<std::string>{"EDITING.HLP", "KALMIR.HLP"}));
    EXPECT_EQ(unmapped.host_path(shipped.path_of("KALMIR.HLP")),
              (dir.path() / "prog/klm_help/KALMIR.HLP").string());
    EXPECT_EQ(list_help_files(unmapped, "  empty  ", program).files.size(), 2u);
    // a mapped drive says where help is: no other folder is tried
    platform::DosFileSystem mapped{platform::DriveTable{"A=" + (dir.path() / "empty").string()}};
    HelpListing none = list_help_files(mapped, "a:", program);
    EXPECT_TRUE(none.files.empty());
    EXPECT_EQ(none.folder, "a:");
    EXPECT_EQ(list_help_files(mapped, "a:\\", program).files.size(), 0u);
    // no program folder known: only the folder typed
    EXPECT_TRUE(list_help_files(unmapped, "a:\\klm_help", "").files.empty());
}

}  // namespace
}  // namespace kalmir
