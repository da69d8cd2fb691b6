// Scenarios of saving (F3) and loading (F2) label setup files.
#include <gtest/gtest.h>

#include "labels/label_setup_file.h"
#include "marquet_scenario.h"

namespace marquet {
namespace {

class SetupFiles : public testing::MarquetScenario {
  protected:
    // Leading spaces that centre text on an 80-column line, rounded down: a 44-character text gets
    // 18.
    static std::string centred(const std::string& text) {
        return std::string((80 - text.size()) / 2, ' ') + text;
    }
    // The setup a fresh run starts with in the test directory.
    LabelSetup start_setup() const {
        // Both directories and the output file start as the test directory and the temporary drive
        // as C; an expected saved setup is this plus what the keys change.
        LabelSetup s;
        s.data_dir = s.setup_dir = s.output_file = dir().string();
        s.temp_drive = 'C';
        return s;
    }
    void write_setup(const std::string& name, const LabelSetup& s) const {
        auto bytes = label_setup_bytes(s);
        write_file(name, std::string(bytes.begin(), bytes.end()));
    }
    std::string bytes_of(const LabelSetup& s) const {
        auto bytes = label_setup_bytes(s);
        return {bytes.begin(), bytes.end()};
    }
};

TEST_F(SetupFiles, SavingANewFile) {
    keys = "Space F7 \"CODES\" Enter F3";
    // keys grows and run() is called again before each set of checks, so each result is the screen
    // after every key so far.
    auto r = run();
    EXPECT_EQ(r.text_at(0, 24), "MARQUETO DEFAULT FILE DEFINITION");
    EXPECT_EQ(r.screen.at(0, 24).attr, 0x1F);
    EXPECT_EQ(r.line(12), centred("Enter the path to the MARQUETO default files"));
    EXPECT_EQ(r.text_at(13, 15), dir().string());
    EXPECT_EQ(r.text_at(20, 21), "Press Enter when your path is complete");

    keys += " Enter";
    r = run();
    // The save list offers New_File as a choice.
    EXPECT_TRUE(r.shows("New_File"));
    EXPECT_EQ(r.line(24),
              centred("Select default file with Arrow keys -- then press F10 or Enter"));

    keys += " Enter";
    r = run();
    EXPECT_EQ(r.line(12), centred("Enter the MARQUETO  default file name."));
    EXPECT_EQ(r.line(20), centred("Press Enter when your name is complete"));

    // The file is saved under the name myset, as myset.lbl, and the whole sequence gives one beep.
    keys += " Enter \"my.set\" Enter";  // an empty name is asked again; "." is refused
    r = run();
    EXPECT_TRUE(r.shows("MARQUETO Function Selection Menu"));
    EXPECT_EQ(r.beeps, 1);

    keys += " F4";
    r = run();
    EXPECT_EQ(r.exit_code, 0);
    LabelSetup expected = start_setup();
    expected.printer_setup_codes = "CODES";
    expected.setup_name = "myset";
    // The file must match byte for byte: the start setup plus the codes typed under F7 and the
    // name.
    EXPECT_EQ(read_file("myset.lbl"), bytes_of(expected));
}

TEST_F(SetupFiles, SavingOverAnExistingFileKeepsItsName) {
    write_setup("OLD.LBL", LabelSetup{});
    // Right moves past New_File to OLD.LBL, which is written over under its own name with no
    // lowercase twin beside it.
    keys = "Space F3 Enter Right Enter F4";
    auto r = run();
    EXPECT_EQ(r.exit_code, 0);
    LabelSetup expected = start_setup();
    expected.setup_name = "OLD";
    EXPECT_EQ(read_file("OLD.LBL"), bytes_of(expected));
    EXPECT_FALSE(file_exists("OLD.lbl"));
}

TEST_F(SetupFiles, AFileThatCannotBeCreated) {
    // A directory with the target name makes creating the file fail.
    std::filesystem::create_directory(dir() / "X.lbl");
    keys = "Space F3 Enter Enter \"X\" Enter";
    auto r = run();
    EXPECT_EQ(r.text_at(20, 19), "Cannot open file specified.  Press a key and try again.");
    EXPECT_EQ(r.beeps, 1);
}

TEST_F(SetupFiles, RefusedPathsAreAskedAgain) {
    keys = "Space F3 Home F6 \"nosuch\" Enter";
    auto r = run();
    // A path that is not an existing directory is refused; after a key the field comes back
    // holding the refused text.
    EXPECT_EQ(r.line(20), centred("Subdirectory not found .. Press a key to continue .."));
    keys += " Space";
    r = run();
    EXPECT_EQ(r.text_at(20, 21), "Press Enter when your path is complete");
    EXPECT_EQ(r.text_at(13, 15), "nosuch");

    // A period in the path is refused with a message of its own.
    keys = R"(Space F3 Home F6 "C:\\DATA.OLD" Enter)";
    r = run();
    EXPECT_EQ(r.line(20), centred("Period in Path Spec .. Press a key to continue .."));

    // Esc at the path question goes back to the function menu.
    keys = "Space F3 Esc";
    r = run();
    EXPECT_TRUE(r.shows("MARQUETO Function Selection Menu"));
}

TEST_F(SetupFiles, AnAcceptedPathBecomesTheSetupDirectory) {
    std::filesystem::create_directory(dir() / "LBL");
    // The typed path ends in a backslash; the stored setup_dir has none.
    keys = R"(Space F3 Home F6 "C:\\LBL\\" Enter Enter "IN_SUB" Enter F4)";
    auto r = run();
    ASSERT_EQ(r.exit_code, 0);
    LabelSetup saved;
    auto text = read_file("LBL/IN_SUB.lbl");
    ASSERT_EQ(read_label_setup(std::vector<std::uint8_t>(text.begin(), text.end()), saved), 0);
    EXPECT_EQ(saved.setup_dir, "C:\\LBL");
}

TEST_F(SetupFiles, PathsAndNamesTypedInAnotherCaseFindTheirFiles) {
    std::filesystem::create_directory(dir() / "lbl");
    LabelSetup old;
    old.printer_setup_codes = "OLD CODES";
    write_setup("lbl/OLD.LBL", old);
    // On disk the names are lbl and OLD.LBL while the typed ones are LBL and old; the save writes
    // over the existing file, but the name stored in the setup is the one typed.
    keys = R"(Space F3 Home F6 "C:\\LBL" Enter Enter "old" Enter F4)";
    auto r = run();
    ASSERT_EQ(r.exit_code, 0);
    LabelSetup saved;
    auto text = read_file("lbl/OLD.LBL");
    ASSERT_EQ(read_label_setup(std::vector<std::uint8_t>(text.begin(), text.end()), saved), 0);
    EXPECT_EQ(saved.setup_name, "old");
    EXPECT_FALSE(file_exists("lbl/old.lbl")) << "written over, not beside";

    write_setup("lbl/OLD.LBL", old);
    // Loading from the same path finds the file whatever the case; F7 showing its codes proves it
    // was read.
    keys = R"(Space F2 Home F6 "C:\\LBL" Enter Enter F7)";
    r = run();
    EXPECT_EQ(r.text_at(17, 5), "OLD CODES");
}

TEST_F(SetupFiles, LoadingAChosenFile) {
    LabelSetup a;
    a.printer_setup_codes = "FROM A";
    LabelSetup b;
    b.printer_setup_codes = "FROM B";
    b.labels_across = 3;
    write_setup("A.LBL", a);
    write_setup("b.lbl", b);
    keys = "Space F2";
    auto r = run();
    EXPECT_EQ(r.text_at(0, 27), "LOAD MARQUETO DEFAULT FILE");
    keys += " Enter";
    r = run();
    EXPECT_FALSE(r.shows("New_File"));
    // The load list has no New_File, so Right moves from A.LBL to b.lbl.
    keys += " Right Enter F7";
    r = run();
    EXPECT_EQ(r.text_at(17, 5), "FROM B");
}

TEST_F(SetupFiles, NoFilesToLoad) {
    keys = "Space F2 Enter";
    auto r = run();
    EXPECT_EQ(r.text_at(20, 17), "No .LBL files found.  Press a key to continue.");
    EXPECT_EQ(r.beeps, 1);
    keys += " Space";
    r = run();
    EXPECT_TRUE(r.shows("MARQUETO Function Selection Menu"));
}

TEST_F(SetupFiles, ADamagedFileLeavesTheSetupAsItWas) {
    LabelSetup good;
    good.printer_setup_codes = "GOOD";
    auto bytes = label_setup_bytes(good);
    // Three bytes short of a valid file.
    write_file("BAD.LBL", std::string(bytes.begin(), bytes.end() - 3));
    // KEEP is set before the load, so F7 after the failed load must still show it.
    keys = "Space F7 \"KEEP\" Enter F2 Enter Enter";
    auto r = run();
    EXPECT_EQ(r.text_at(24, 7),
              "Bad or damaged .LBL file.  Cannot read.  Press a key to continue.");
    EXPECT_EQ(r.beeps, 1);
    keys += " Space F7";
    r = run();
    EXPECT_EQ(r.text_at(17, 5), "KEEP");
}

}  // namespace
}  // namespace marquet
