// Starting the editor: what it says on the console before the screen exists, and how it ends
// on bad input.
#include "editor/core/startup.h"

#include <gtest/gtest.h>

#include "tests/support/editor_harness.h"

namespace kalmir {
namespace {

using testing::EditorHarness;
using testing::TempDir;

struct Run {
    int rc;
    std::string console;
};

Run start(EditorHarness& h, std::vector<std::string> args) {
    int rc = 0;
    try {
        rc = run_kalmir(args, h.sys, h.commands);
    } catch (const platform::InputExhausted&) {
    }
    return {rc, h.console.stdout_bytes()};
}

TEST(Startup, ConsoleMessages) {
    TempDir dir(TempDir::Cwd::enter);
    dir.write("letter.txt", "Dear reader\r\n");
    dir.write("sub/x.txt", "x\r\n");
    struct Case {
        std::vector<std::string> args;
        std::string console;
    };
    const Case cases[] = {
        {{}, "... New File ...\r\n\r\n.... Reading File ....\r\n"},
        {{"letter.txt"}, "\r\n.... Reading File ....\r\n"},
        {{"new.txt"}, "... New File ...\r\n\r\n.... Reading File ....\r\n"},
        {{"nodir/x.txt"}, "Specified path not found\r\n"},
        {{"1:x.txt"}, "Illegal drive specified\r\n"},
        {{"/zz"}, "\r\n\r\n\r\nInput parameter error...\r\n"},
        {{"/wi-77"}, "\r\n\r\n\r\nInput parameter error...\r\n"},
        {{"a*.txt"}, "\r\n\r\n\r\nInput parameter error...\r\n"},
        {{"/ad-nothere"}, "\r\n\r\n\r\nInput parameter error...\r\n"},
        {{"letter.txt/bios"}, "\r\n.... Reading File ....\r\n"},
        {{"letter.txt", "5"}, "\r\n.... Reading File ....\r\nStart line past end of file\r\n"},
        {{"sub"}, "Access denied. Check specification.\r\n"},
    };
    for (const auto& c : cases) {
        EditorHarness h;
        auto run = start(h, c.args);
        EXPECT_EQ(run.console, c.console) << (c.args.empty() ? "(none)" : c.args[0]);
        EXPECT_EQ(run.rc, 0);
    }
    EXPECT_EQ(dir.read("letter.txt"), "Dear reader\r\n") << "nothing is written";
}

TEST(Startup, DefaultsFilesAreFoundWhateverTheCaseTheirNamesAreTypedIn) {
    TempDir dir(TempDir::Cwd::enter);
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
    EXPECT_EQ(start(h, {"/ad-NOTHERE"}).console, "\r\n\r\n\r\nInput parameter error...\r\n");
}

TEST(Startup, MemorySettings) {
    TempDir dir(TempDir::Cwd::enter);
    struct Case {
        const char* memory;
        int rc;
        std::string console;
    };
    const Case cases[] = {
        {"16K", 2, "not enough memory\r\n"},
        {"100K", 0, "\r\nInsufficient buffer space to process file\r\n\r\n"},
        {"lots", 2, "KALMIR_MEMORY must be a size such as 640K, 64M or 1G\r\n"},
        {"640K", 0, "... New File ...\r\n\r\n.... Reading File ....\r\n"},
    };
    for (const auto& c : cases) {
        ::setenv("KALMIR_MEMORY", c.memory, 1);
        EditorHarness h;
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
    h.type("a");
    auto run = start(h, {"big.txt"});
    ::unsetenv("KALMIR_MEMORY");
    EXPECT_NE(
        run.console.find("File too large for buffer .....\r\nOnly reading part of file .....\r\n"
                         "Press a letter key to continue."),
        std::string::npos);
    EXPECT_EQ(h.console.keys_left(), 0u) << "the key was taken";
}

}  // namespace
}  // namespace kalmir
