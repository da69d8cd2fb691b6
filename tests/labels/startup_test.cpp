/*
 * Tests the label program's start-up: how option arguments such as /ansi, /bios and /green set the
 * display options, which names count as setup files, and how bad arguments, a damaged setup file
 * or too little memory end the run with exit code 1 and a message framed by CR LF. It also checks
 * what the title screen and menu look like with and without /ansi. The scenario fixture runs the
 * program with the args, keys, memory and colour_adapter fields set before run(). It then inspects
 * the returned exit code, standard-output bytes and screen. A second group checks which directory
 * string becomes the default data, setup and output location and the temporary drive, depending on
 * path length, a period in the path and drive mappings.
 */
#include "labels/startup.h"

#include <gtest/gtest.h>

#include "labels/label_setup_file.h"
#include "labels/path_check.h"
#include "marquet_scenario.h"

namespace marquet {
namespace {

// One row of the option table: the argument, whether apply_option_argument accepts it, and the
// mode and green-screen flag a fresh DisplayOptions must hold afterwards. Rejected rows expect the
// defaults, direct and false.
struct OptionCase {
    const char* arg;
    bool accepted;
    OutputMode mode;
    bool green;
};

// Options match without regard to case and by prefix: /an and /gr pass while /a fails, so a single
// letter is not enough. Several options may follow one another in one argument.
TEST(CommandLine, OptionArguments) {
    const OptionCase cases[] = {
        {"/an", true, OutputMode::ansi, false},
        {"/AN", true, OutputMode::ansi, false},
        {"/ANSI", true, OutputMode::ansi, false},
        {"/ansi/green", true, OutputMode::ansi, true},
        {"/Bios", true, OutputMode::bios, false},
        {"/gr", true, OutputMode::direct, true},
        {"/greenish", true, OutputMode::direct, true},  // the rest of the word is ignored
        {"/bios/ANSI", true, OutputMode::ansi, false},  // the last mode wins
        {"/ax", false, OutputMode::direct, false},
        {"/a", false, OutputMode::direct, false},
        {"/", false, OutputMode::direct, false},
        {"/ansi/", false, OutputMode::direct, false},
        {"/ansi/xx", false, OutputMode::direct, false},  // a wrong part leaves all as it was
        {"ansi", false, OutputMode::direct, false},
    };
    for (const auto& c : cases) {
        // A fresh options object for each case, so a rejected argument is checked against the
        // defaults and not against what the previous case left.
        DisplayOptions options;
        EXPECT_EQ(apply_option_argument(c.arg, options), c.accepted) << c.arg;
        EXPECT_EQ(options.mode, c.mode) << c.arg;
        EXPECT_EQ(options.green_screen, c.green) << c.arg;
    }
}

// A setup file name needs a non-empty base and a three-character extension. The extension need not
// be LBL, a drive prefix is allowed, and a two-character extension is refused.
TEST(CommandLine, SetupFileNames) {
    EXPECT_TRUE(is_setup_file_name("LABELS.LBL"));
    EXPECT_TRUE(is_setup_file_name("a:klm.lbl"));
    EXPECT_TRUE(is_setup_file_name("A.XYZ"));
    EXPECT_FALSE(is_setup_file_name("LABELS"));
    EXPECT_FALSE(is_setup_file_name(".LBL"));
    EXPECT_FALSE(is_setup_file_name("LABELS.LB"));
}

class StartUp : public testing::MarquetScenario {};

TEST_F(StartUp, WrongArgumentsEndTheProgramWithTheirMessage) {
    // Each argument fails for a different reason: no extension, an unknown option, and a setup
    // file that was never written. Each gives exit code 1 and the same message naming the
    // argument, even though a valid /bios comes first.
    for (const char* arg : {"LABELS", "/ax", "MISSING.LBL"}) {
        args = {"/bios", arg};
        auto r = run();
        EXPECT_EQ(r.exit_code, 1) << arg;
        EXPECT_EQ(r.stdout_bytes, std::string("\r\nInput parameter error: ") + arg + "\r\n");
    }
}

TEST_F(StartUp, ADamagedSetupFileEndsTheProgram) {
    // A file with a setup name but content that is not a setup ends the run, and the damage
    // message is the only standard output.
    write_file("BAD.LBL", "\x7E junk");
    args = {"BAD.LBL"};
    auto r = run();
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.stdout_bytes, "\r\nBad or damaged default file.\r\n");
}

TEST_F(StartUp, NotEnoughMemory) {
    // With only 4096 bytes the program stops at once with the insufficient-memory message.
    memory = 4096;
    auto r = run();
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.stdout_bytes, "\r\nInsufficient memory available to run MARQUETO ...\r\n");
}

TEST_F(StartUp, TitleScreenThenMenu) {
    // With no keys queued, the run stops while waiting at the title, and run() reports that as
    // exit code -1, so the screen can be inspected mid-run.
    keys = "";  // the program waits at the title
    auto r = run();
    EXPECT_EQ(r.exit_code, -1);
    EXPECT_EQ(r.text_at(20, 25), "Press any key to continue ...");
    EXPECT_NE(r.row(4).find("██   ██"), std::string::npos);
    EXPECT_EQ(r.text_at(2, 2, 3), "╔══");
    EXPECT_EQ(r.text_at(13, 75), "══╝");
    // The title in the default mode also sets the border and hides the cursor, neither of which
    // happens with /ansi in the test below.
    EXPECT_EQ(r.border, 0x71);  // the colour of the reverse attribute
    EXPECT_TRUE(r.screen.cursor_shape.hidden());
}

TEST_F(StartUp, ASetupFileNamedOnTheCommandLineIsLoaded) {
    LabelSetup s;
    s.printer_setup_codes = "FROM-FILE";
    // label_setup_bytes gives the on-disk form of a setup, so the file holds a valid setup whose
    // printer codes can be recognised on screen.
    auto bytes = label_setup_bytes(s);
    write_file("LABELS.LBL", std::string(bytes.begin(), bytes.end()));
    args = {"/ansi", "LABELS.LBL"};
    // After F7, row 17 shows the printer setup codes indented five columns, which proves they came
    // from the file.
    keys = "F7";
    auto r = run();
    EXPECT_EQ(r.line(17), "     FROM-FILE");
}

TEST_F(StartUp, TheSetupFileIsFoundWhateverTheCaseItIsTypedIn) {
    LabelSetup s;
    s.printer_setup_codes = "LOWER-CASE-FILE";
    auto bytes = label_setup_bytes(s);
    // The file on disk is lower case while the argument is upper case, so loading depends on the
    // name being matched without regard to case.
    write_file("myset.lbl", std::string(bytes.begin(), bytes.end()));
    args = {"/ansi", "MYSET.LBL"};
    keys = "F7";
    auto r = run();
    EXPECT_EQ(r.line(17), "     LOWER-CASE-FILE");
}

TEST_F(StartUp, AnsiModeHasNoTitleBorderOrCursorShape) {
    // ANSI mode skips the title screen and leaves the border and cursor shape untouched. Green
    // mode draws white on black, so the clear is sent as the 0;37;40 attribute followed by a
    // clear-screen sequence.
    args = {"/ansi/green"};
    keys = "";
    auto r = run();
    EXPECT_TRUE(r.shows("MARQUETO Function Selection Menu"));
    EXPECT_FALSE(r.shows("Press any key to continue"));
    EXPECT_EQ(r.border, 0);
    EXPECT_FALSE(r.screen.cursor_shape.hidden());
    EXPECT_EQ(r.screen.at(10, 19).attr, 0x07);  // green screen: white on black
    EXPECT_NE(r.stdout_bytes.find("\x1b[0;37;40m\x1b[2J"), std::string::npos);
}

}  // namespace
}  // namespace marquet

namespace marquet {
namespace {

class StartDirectory : public testing::MarquetScenario {
  protected:
    // Creates a subdirectory of the scenario directory and makes it the process's current
    // directory, which default_directory then reads through the file system object.
    void enter(const std::filesystem::path& sub) {
        std::filesystem::create_directories(dir() / sub);
        std::filesystem::current_path(dir() / sub);
    }
};

TEST_F(StartDirectory, AShortPathIsUsedAsItIs) {
    // With no drives mapped, the short scenario directory is used as its host path for all three
    // directories, and the temporary drive falls back to C.
    platform::DosFileSystem files{platform::DriveTable()};
    EXPECT_EQ(default_directory(files), dir().string());
    LabelSetup s;
    apply_start_defaults(s, default_directory(files), files);
    EXPECT_EQ(s.data_dir, dir().string());
    EXPECT_EQ(s.setup_dir, dir().string());
    EXPECT_EQ(s.output_file, dir().string());
    EXPECT_EQ(s.temp_drive, 'C');
}

TEST_F(StartDirectory, ALongPathOrOneWithAPeriodBecomesTheDriveLetter) {
    // A deep path, and then a path with a period in it, both give the bare drive C: as the
    // default.
    enter("a_rather_long_directory_name/and_another_long_one/x");
    platform::DosFileSystem files{platform::DriveTable()};
    EXPECT_EQ(default_directory(files), "C:");
    std::filesystem::current_path(dir());
    enter("v1.2");
    EXPECT_EQ(default_directory(files), "C:");
    // the drive-letter form names the same directory
    std::filesystem::create_directory("INSIDE");
    // C:INSIDE is resolved against the current directory, so the drive-letter form reaches a
    // directory created inside v1.2.
    EXPECT_EQ(check_directory(files, "C:INSIDE").message, 0);
}

TEST_F(StartDirectory, InsideAMappedDriveALongPathTakesAnUnmappedLetter) {
    enter("a_rather_long_directory_name/and_another_long_one/x");
    // Drive C maps the scenario directory, so the current directory gets a DOS form. That form is
    // too long, so D, the first letter not in the table, is used instead.
    platform::DosFileSystem files{platform::DriveTable("C=" + dir().string())};
    EXPECT_EQ(files.current_directory(),
              "C:\\a_rather_long_directory_name\\and_another_long_one\\x");
    EXPECT_EQ(default_directory(files), "D:");
}

TEST_F(StartDirectory, InsideAMappedDriveAShortPathIsItsDosName) {
    enter("LBL");
    // E maps the scenario directory, so the short subdirectory is named E:\LBL, and the temporary
    // drive follows the drive of that default.
    platform::DosFileSystem files{platform::DriveTable("E=" + dir().string())};
    EXPECT_EQ(default_directory(files), "E:\\LBL");
    LabelSetup s;
    apply_start_defaults(s, default_directory(files), files);
    EXPECT_EQ(s.temp_drive, 'E');
}

class Monochrome : public testing::MarquetScenario {};

TEST_F(Monochrome, PlainAttributeAndMonochromeCursor) {
    colour_adapter = false;
    keys = "Space F7";
    auto r = run();
    EXPECT_EQ(r.screen.at(0, 25).attr, 0x0F);
    EXPECT_EQ(r.screen.at(17, 5).attr, 0x70);
    EXPECT_EQ(r.border, 0x70);
    EXPECT_EQ(r.screen.cursor_shape, (platform::CursorShape{12, 13}));
}

}  // namespace
}  // namespace marquet
