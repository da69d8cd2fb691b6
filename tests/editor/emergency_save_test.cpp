// Changed files kept beside the originals when the editor must end without the user: new
// names only, never over anything, the text readable as it was.
#include "editor/files/emergency_save.h"

#include <gtest/gtest.h>

#include "save_test_support.h"

namespace kalmir {
namespace {

using testing::TempDir;

TEST(EmergencySave, ChangedFilesGoToNewNamesBesideThem) {
    TempDir dir{TempDir::Cwd::enter};
    testing::EditorHarness h;
    auto& ed = h.ed;
    dir.write("a.txt", "first file\r\n");
    dir.write("sub/b.txt", "second file\r\n");
    dir.write("c.txt", "third file\r\n");
    // An existing a.txt.save takes the plain name, so a.txt's copy must go to a.txt.save.1 and
    // this file must come through untouched.
    dir.write("a.txt.save", "an earlier keeping\r\n");
    for (const char* name : {"a.txt", "sub/b.txt", "c.txt"})
        ASSERT_EQ(testing::load(*ed, name), LoadStatus::ok);
    create_empty_file(*ed, "New File", FileOrigin::no_name);
    auto& files = ed->files.files;
    // The record after files[0].first holds a.txt's first line, as the expected "First file"
    // shows; only the saved copy carries the change.
    ed->lines[files[0].first + 1].at(TextColumn{1}) = 'F';
    files[0].modified = true;
    files[1].modified = true;
    files[3].modified = true;  // the unnamed file

    auto saves = save_changed_files(ed->lines, ed->files, h.files);
    ASSERT_EQ(saves.size(), 3u) << "the unchanged file is passed over";
    EXPECT_EQ(saves[0].written_to, "a.txt.save.1");
    EXPECT_EQ(saves[1].written_to, "sub/b.txt.save");
    EXPECT_EQ(saves[2].written_to, "NEWFILE.save");
    // Each copy is padded with the byte '\x1A' to 128 bytes: 12 bytes of text plus 116 here, and
    // 13 plus 115 for sub/b.txt.
    EXPECT_EQ(dir.read("a.txt.save.1"), "First file\r\n" + std::string(116, '\x1A'));
    EXPECT_EQ(dir.read("sub/b.txt.save"), "second file\r\n" + std::string(115, '\x1A'));
    EXPECT_EQ(dir.read("a.txt"), "first file\r\n") << "the originals stay";
    EXPECT_EQ(dir.read("a.txt.save"), "an earlier keeping\r\n");
    EXPECT_EQ(emergency_report(saves),
              "KALMIR: changes to a.txt kept in a.txt.save.1\n"
              "KALMIR: changes to sub/b.txt kept in sub/b.txt.save\n"
              "KALMIR: changes to New File kept in NEWFILE.save\n");
}

TEST(EmergencySave, SaysWhatCouldNotBeKept) {
    TempDir dir{TempDir::Cwd::enter};
    testing::EditorHarness h;
    auto& ed = h.ed;
    dir.write("gone/x.txt", "text\r\n");
    ASSERT_EQ(testing::load(*ed, "gone/x.txt"), LoadStatus::ok);
    ed->cur().modified = true;
    // Removing the directory after loading leaves the save nowhere to write; the entry still comes
    // back, with an empty written_to and the error text in the report.
    std::filesystem::remove_all(dir.path() / "gone");
    auto saves = save_changed_files(ed->lines, ed->files, h.files);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_TRUE(saves[0].written_to.empty());
    EXPECT_EQ(emergency_report(saves),
              "KALMIR: changes to gone/x.txt could not be kept: Access denied. Check "
              "specification.\n");
}

}  // namespace
}  // namespace kalmir
