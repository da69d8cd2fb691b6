// Starting the editor: what it says on the console before the screen exists, and how it ends
// on bad input.
#include "editor/core/startup.h"

#include <gtest/gtest.h>

#include "editor/files/loader.h"
#include "tests/support/editor_harness.h"

namespace kalmir {
namespace {

using testing::EditorHarness;
using testing::TempDir;

struct Run {
    int rc;
    std::string console;
};

// Runs the editor with the harness's system and command set, then returns the exit value and all
// standard output. If run_kalmir throws platform::InputExhausted, the throw is swallowed and rc
// stays 0, so the console is still captured. Any harness with sys, commands and console members
// fits, including BasicEditorHarness over another console type.
template <class Harness>
Run start(Harness& h, std::vector<std::string> args) {
    int rc = 0;
    try {
        rc = run_kalmir(args, h.sys, h.commands);
    } catch (const platform::InputExhausted&) {
    }
    return {rc, h.console.stdout_bytes()};
}

TEST(Startup, ConsoleMessages) {
    // The cases use relative names, so they are resolved in this directory, which Cwd::enter makes
    // current.
    TempDir dir(TempDir::Cwd::enter);
    dir.write("letter.txt", "Dear reader\r\n");
    dir.write("sub/x.txt", "x\r\n");
    // a start that ends without editing is a failure to whoever started the program
    constexpr int edits = 0, refused = 1;
    struct Case {
        std::vector<std::string> args;
        std::string console;
        int rc;
    };
    // No arguments and an unknown name both show the New File banner before reading. An unknown
    // option, a negative option value, a wildcard, an unknown defaults name and a directory are
    // all refused. An option glued to the file name, as in letter.txt/bios, still opens the file,
    // and a start line of 5 in a one-line file reads the file and then refuses.
    const Case cases[] = {
        {{}, "... New File ...\r\n\r\n.... Reading File ....\r\n", edits},
        {{"letter.txt"}, "\r\n.... Reading File ....\r\n", edits},
        {{"new.txt"}, "... New File ...\r\n\r\n.... Reading File ....\r\n", edits},
        {{"nodir/x.txt"}, "Specified path not found\r\n", refused},
        {{"1:x.txt"}, "Illegal drive specified\r\n", refused},
        {{"/zz"}, "\r\n\r\n\r\nInput parameter error...\r\n", refused},
        {{"/wi-77"}, "\r\n\r\n\r\nInput parameter error...\r\n", refused},
        {{"a*.txt"}, "\r\n\r\n\r\nInput parameter error...\r\n", refused},
        {{"/ad-nothere"}, "\r\n\r\n\r\nInput parameter error...\r\n", refused},
        {{"letter.txt/bios"}, "\r\n.... Reading File ....\r\n", edits},
        {{"letter.txt", "5"},
         "\r\n.... Reading File ....\r\nStart line past end of file\r\n",
         refused},
        {{"sub"}, "Access denied. Check specification.\r\n", refused},
    };
    for (const auto& c : cases) {
        // A new harness for each case, so no console bytes or queued input carry over from one
        // case to the next.
        EditorHarness h;
        auto run = start(h, c.args);
        // Failures are labelled by the first argument, or (none) for an empty argument list.
        const std::string what = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(run.console, c.console) << what;
        EXPECT_EQ(run.rc, c.rc) << what;
    }
    // Some of the starts read this file, but none of them may write it back.
    EXPECT_EQ(dir.read("letter.txt"), "Dear reader\r\n") << "nothing is written";
}

TEST(Startup, DefaultsFilesAreFoundWhateverTheCaseTheirNamesAreTypedIn) {
    TempDir dir(TempDir::Cwd::enter);
    // The factory defaults record is written under two mixed-case names. Each short and long
    // option spelling, in any case, must find its file and start a new document as usual.
    auto record = DefaultsRecord::factory();
    std::string bytes(record.bytes().begin(), record.bytes().end());
    dir.write("test.klm", bytes);
    dir.write("Office.PRN", bytes);
    for (const char* option : {"/ad-TEST", "/adefault-Test", "/pd-OFFICE", "/pdefault-office"}) {
        EditorHarness h;
        auto run = start(h, {option});
        EXPECT_EQ(run.console, "... New File ...\r\n\r\n.... Reading File ....\r\n") << option;
    }
    EditorHarness h;
    // An unknown defaults name is still a parameter error, so matching without regard to case does
    // not accept every name.
    EXPECT_EQ(start(h, {"/ad-NOTHERE"}).console, "\r\n\r\n\r\nInput parameter error...\r\n");
}

// The file the command line names, on a real disk: in any letter case, whole when its name
// holds a blank (and then refused), never a directory in an option's place.
TEST(Startup, TheNamedFileIsTheOneOpened) {
    TempDir dir(TempDir::Cwd::enter);
    dir.write("letter.txt", "Dear reader\r\n");
    dir.write("my file.txt", "blank in the name\r\n");
    dir.write("Docs/Report.Txt", "the report\r\n");
    dir.write("twin.txt", "lower\r\n");
    dir.write("TWIN.TXT", "upper\r\n");
    const std::string reading = "\r\n.... Reading File ....\r\n";
    // A new file prints its banner and then the same reading text as an existing file.
    const std::string new_file = "... New File ...\r\n" + reading;
    const std::string refused = "\r\n\r\n\r\nInput parameter error...\r\n";
    struct Case {
        std::vector<std::string> args;
        std::string console;
        std::string title;  // the current file's name; empty when the program ends
        std::string first_line;
    };
    // Twin.txt matches neither twin exactly, and the two differ only in case, so it starts as a
    // new file. TWIN.TXT matches one name exactly and opens that file. A name with a blank is
    // refused, with or without a leading ./.
    const Case cases[] = {
        {{"LETTER.TXT"}, reading, "letter.txt", "Dear reader"},
        {{"docs/REPORT.TXT"}, reading, "Docs/Report.Txt", "the report"},
        {{"DOCS\\report.txt"}, reading, "Docs\\Report.Txt", "the report"},
        {{"Twin.txt"}, new_file, "Twin.txt", ""},      // two that differ in case: neither
        {{"TWIN.TXT"}, reading, "TWIN.TXT", "upper"},  // the exact name comes first
        {{"NEW.TXT"}, new_file, "NEW.TXT", ""},
        {{"my file.txt"}, refused, "", ""},
        {{"./my file.txt"}, refused, "", ""},
        {{"letter.txt", "/bin"}, reading, "letter.txt", "Dear reader"},
        {{"letter.txt", "/"}, refused, "", ""},
    };
    for (const auto& c : cases) {
        // The trace shows up to two arguments, so the /bin and / cases can be told apart.
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
        EditorHarness h;
        auto run = start(h, c.args);
        EXPECT_EQ(run.console, c.console);
        // An empty title marks a refused start, and the frame bytes used for the title below must
        // not appear anywhere on screen.
        if (c.title.empty()) {
            EXPECT_FALSE(h.on_screen("\xB5 ")) << "no editing screen";
            continue;
        }
        // The title is framed with a blank on each side and uses the case found on disk, such as
        // Docs/Report.Txt for docs/REPORT.TXT.
        EXPECT_TRUE(h.on_screen("\xB5 " + c.title + " \xC6"));
        if (!c.first_line.empty()) {
            // The first text line is found on screen after its left frame byte.
            EXPECT_TRUE(h.on_screen("\xBA" + c.first_line));
        }
    }
    // The refused name with a blank must not create a file named after its first word.
    EXPECT_FALSE(dir.exists("my")) << "no other file is made";
}

TEST(Startup, MemorySettings) {
    TempDir dir(TempDir::Cwd::enter);
    struct Case {
        const char* memory;
        int rc;
        std::string console;
    };
    // 16K and a value that is not a size end with rc 2 before anything is read. 100K starts but
    // lacks buffer space and returns 1. 640K starts normally with 0.
    const Case cases[] = {
        {"16K", 2, "not enough memory\r\n"},
        {"100K", 1, "\r\nInsufficient buffer space to process file\r\n\r\n"},
        {"lots", 2, "KALMIR_MEMORY must be a size such as 640K, 64M or 1G\r\n"},
        {"640K", 0, "... New File ...\r\n\r\n.... Reading File ....\r\n"},
    };
    for (const auto& c : cases) {
        ::setenv("KALMIR_MEMORY", c.memory, 1);
        EditorHarness h;
        // Each setting is read when the editor starts, so setenv must come before this call.
        auto run = start(h, {});
        EXPECT_EQ(run.rc, c.rc) << c.memory;
        EXPECT_EQ(run.console, c.console) << c.memory;
    }
    ::unsetenv("KALMIR_MEMORY");
}

TEST(Startup, TooLargeFileIsReadInPartAfterAKey) {
    TempDir dir(TempDir::Cwd::enter);
    std::string big;
    for (int i = 0; i < 5000; ++i)
        big += "line " + std::to_string(i) + "\r\n";
    dir.write("big.txt", big);
    ::setenv("KALMIR_MEMORY", "200K", 1);
    EditorHarness h;
    // The key is queued before the start so the prompt can take it, and keys_left then proves it
    // was taken.
    h.type("a");
    auto run = start(h, {"big.txt"});
    ::unsetenv("KALMIR_MEMORY");
    EXPECT_NE(
        run.console.find("File too large for buffer .....\r\nOnly reading part of file .....\r\n"
                         "Press a letter key to continue."),
        std::string::npos);
    EXPECT_EQ(h.console.keys_left(), 0u) << "the key was taken";
}

// The screen as the console was first asked to show it.
struct FirstScreenConsole : platform::VirtualConsole {
    // The 25 row texts from the first full-screen present, and empty until then.
    std::vector<std::string> first_rows;
    // How many stdout bytes had been written when first_rows was filled, so later console output
    // can be cut out.
    std::size_t console_bytes_then = 0;
    void present() override {
        VirtualConsole::present();
        // Presents made before the screen is full are skipped, and once rows are kept, later
        // presents leave them alone.
        if (!first_rows.empty() || !full_screen()) return;
        for (int r = 0; r < 25; ++r)
            first_rows.push_back(screen().row_text(r));
        console_bytes_then = stdout_bytes().size();
    }
};

// A long file shows its first screen before the rest is read; what it showed is what the
// editing screen shows once the load has ended. When the load then has something to say,
// it is said on the console as ever, and editing starts after the key.
TEST(Startup, ALongFileShowsItsFirstScreenEarlyAndRightly) {
    TempDir dir(TempDir::Cwd::enter);
    std::string text;
    // The text grows one line at a time until it is at least long_load_bytes long.
    for (int i = 0; text.size() < long_load_bytes; ++i)
        text += "line " + std::to_string(i) + " of a long letter\r\n";
    dir.write("long.txt", text);
    {
        testing::BasicEditorHarness<FirstScreenConsole> h;
        start(h, {"long.txt"});
        ASSERT_EQ(h.console.first_rows.size(), 25u);
        // The first text line is on row 2 of the early screen.
        EXPECT_NE(h.console.first_rows[2].find("line 0 of a long letter"), std::string::npos);
        for (int r = 0; r < 25; ++r)
            EXPECT_EQ(h.console.first_rows[static_cast<std::size_t>(r)], h.row(r)) << "row " << r;
    }
    ::setenv("KALMIR_MEMORY", "1M", 1);
    testing::BasicEditorHarness<FirstScreenConsole> h;
    // The key answers the too-large prompt that the 1M setting is expected to bring up.
    h.type("a");
    auto run = start(h, {"long.txt"});
    ::unsetenv("KALMIR_MEMORY");
    EXPECT_FALSE(h.console.first_rows.empty()) << "shown early";
    // Only bytes written after the early screen are compared, so the warning and prompt must
    // follow it.
    EXPECT_EQ(run.console.substr(h.console.console_bytes_then),
              "File too large for buffer .....\r\nOnly reading part of file .....\r\n"
              "Press a letter key to continue.\r\n")
        << "said on the console after the early screen";
    EXPECT_EQ(h.console.keys_left(), 0u) << "the key was taken";
    EXPECT_TRUE(h.console.full_screen()) << "editing goes on";
    EXPECT_NE(h.row(2).find("line 0 of a long letter"), std::string::npos);
}

}  // namespace
}  // namespace kalmir
