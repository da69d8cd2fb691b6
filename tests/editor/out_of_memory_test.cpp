// A system that gives less memory than the setting: loading keeps what fits ("File too large
// for buffer", or "Insufficient buffer space" when not even one line fits), and a command
// that runs out of memory comes back to the edit loop with its message and the text as it
// was, the session going on.
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/command_table.h"
#include "editor/core/edit_loop.h"
#include "editor/files/loader.h"
#include "editor/state/abort.h"
#include "tests/support/editor_harness.h"

namespace kalmir {
namespace {

using testing::EditorHarness;
using testing::TempDir;

constexpr std::size_t record_bytes = 128;  // Geometry::make(100, 6)

std::string numbered_lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    return text;
}

TEST(LoadWithLittleMemory, KeepsWhatTheSystemGives) {
    struct Case {
        const char* what;
        std::size_t system_records;  // the records' worth of memory the system gives
        int file_lines;
        LoadStatus status;
        std::size_t lines_kept;  // text lines of the file in memory afterwards
    };
    const Case cases[] = {
        // Start and End take a record each; one more is always kept free for the End line
        {"all of a small file", 100, 20, LoadStatus::ok, 20},
        {"a file larger than the memory", 100, 500, LoadStatus::too_large, 98},
        {"as much as fits", 100, 98, LoadStatus::ok, 98},
        {"the last line did not fit", 100, 99, LoadStatus::too_large, 98},
        {"room for one line only", 3, 10, LoadStatus::too_large, 1},
        {"not even one line", 2, 10, LoadStatus::no_room, 0},
        {"no memory at all", 0, 10, LoadStatus::no_room, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir(TempDir::Cwd::enter);
        dir.write("f.txt", numbered_lines(c.file_lines));
        // the setting allows far more than the system gives
        EditorHarness h({.records = 100000, .system_bytes = c.system_records * record_bytes});
        LoadRequest req;
        req.name = "f.txt";
        const LoadResult r = load_file(*h.ed, req);
        EXPECT_EQ(r.status, c.status);
        if (c.status == LoadStatus::no_room) {
            EXPECT_TRUE(h.ed->files.empty());
            EXPECT_EQ(h.ed->lines.size(), 0u);
            EXPECT_EQ(load_status_message(r), "Insufficient buffer space to process file");
            continue;
        }
        ASSERT_FALSE(h.ed->files.empty());
        const auto lines = h.file_lines();
        ASSERT_EQ(lines.size(), c.lines_kept);
        EXPECT_EQ(lines.back(), "line " + std::to_string(c.lines_kept));
        EXPECT_EQ(h.ed->lines[h.ed->cur().end].type(), SpecialLineType::end);
        EXPECT_EQ(h.ed->cur().partial, c.status == LoadStatus::too_large);
    }
}

TEST(LoadWithLittleMemory, ASecondFileKeepsTheFirstWhole) {
    TempDir dir(TempDir::Cwd::enter);
    dir.write("a.txt", numbered_lines(30));
    dir.write("b.txt", numbered_lines(300));
    EditorHarness h({.records = 100000, .system_bytes = 100 * record_bytes});
    LoadRequest req;
    req.name = "a.txt";
    ASSERT_EQ(load_file(*h.ed, req).status, LoadStatus::ok);
    req.name = "b.txt";
    EXPECT_EQ(load_file(*h.ed, req).status, LoadStatus::too_large);
    ASSERT_EQ(h.ed->files.files.size(), 2u);
    EXPECT_EQ(h.file_lines().size(), 100u - 32 - 2);
    h.ed->files.current = 0;
    EXPECT_EQ(h.file_lines().size(), 30u);
    EXPECT_EQ(h.file_lines().back(), "line 30");
}

// A command that needs more lines than the system gives, and one that fails in an
// allocation of its own.
class OutOfMemoryInACommand : public ::testing::Test {
  protected:
    void run(std::string_view keys) {
        h.add_file("T.TXT", {"one", "two"});
        init_screen(*h.ed);
        h.type(keys);
        try {
            edit_loop(*h.ed, commands);
        } catch (const platform::InputExhausted&) {
        }
    }
    EditorHarness h{{.records = 100000, .system_bytes = 64 * record_bytes}};
    CommandTable commands = [] {
        CommandTable table = build_command_table();
        // F5 and F6 stand for commands that run out of memory
        table.add("delete_line", [](Editor& ed) {
            ed.lines.insert_blank(ed.cur().first + 1, 1000);
            ed.cur().end += 1000;
        });
        table.add("erase_to_end_of_line", [](Editor&) { throw std::bad_alloc(); });
        return table;
    }();
};

TEST_F(OutOfMemoryInACommand, ComesBackToTheLoopWithTheTextUnchanged) {
    for (const char* key : {"F5", "F6"}) {
        SCOPED_TRACE(key);
        h.ed->files.files.clear();
        h.ed->lines.erase(RecordIndex{0}, h.ed->lines.size());
        run(key);
        EXPECT_EQ(h.message().substr(0, not_enough_memory_remaining.size()),
                  not_enough_memory_remaining);
        EXPECT_EQ(h.file_lines(), (std::vector<std::string>{"one", "two"}));
    }
    // the session goes on: the next key is read and done
    run("F6 F1");
    EXPECT_TRUE(h.on_screen("PRESS INDICATED LETTER FOR DESCRIPTION"));
}

}  // namespace
}  // namespace kalmir
