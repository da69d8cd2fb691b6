// Several files in memory through the real edit loop: adding up to ten, switching, removing
// with F4 and F9, the save panel's failures, a command run through the shell, and the
// changed files kept when the editor is told to end.
#include "editor/files/several_files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include "editor/core/edit_loop.h"
#include "editor/state/abort.h"
#include "editor/state/line_ops.h"
#include "platform/end_request.h"
#include "save_test_support.h"

namespace kalmir {
namespace {

using testing::TempDir;
using Names = std::vector<std::string>;

class SeveralFiles : public ::testing::Test {
  protected:
    // dir is declared before h, so the temporary directory is already the working directory when
    // the harness is built. Each of the three files holds two CR LF lines.
    SeveralFiles() : dir(TempDir::Cwd::enter) {
        init_screen(ed());
        for (const char* name : {"one.txt", "two.txt", "three.txt"})
            dir.write(name, std::string(name) + " first line\r\nsecond line\r\n");
    }

    Editor& ed() { return *h.ed; }
    // Runs a command the way the edit loop does: a refusal becomes the message.
    void run(const std::function<void()>& command) {
        try {
            command();
        } catch (const AbortToLoop& abort) {
            report_abort(ed(), abort);
        }
    }
    void add(const std::string& name) {
        run([&] { add_file(ed(), AddFileRequest{name}); });
        // Only the first successful add opens the edit screen; later adds find it already active.
        if (!ed().screen.active && count() > 0) open_edit_screen(ed());
    }
    // Keys through the edit loop until they run out or the session ends.
    void keys(std::string_view k) {
        h.type(k);
        try {
            edit_loop(ed(), h.commands);
        } catch (const platform::InputExhausted&) {
        }
    }
    // Record first + 1 holds the file's first text line.
    std::string first_line_of(int index) {
        const FileState& f = ed().files.files.at(static_cast<std::size_t>(index));
        return std::string(ed().lines[f.first + 1].text_view());
    }
    int count() const { return static_cast<int>(h.ed->files.files.size()); }

    TempDir dir;
    testing::EditorHarness h;
};

TEST_F(SeveralFiles, TheEleventhFileIsRefusedUntilOneIsRemoved) {
    for (int i = 1; i <= 10; ++i) {
        dir.write("f" + std::to_string(i) + ".txt", "file " + std::to_string(i) + "\r\n");
        add("f" + std::to_string(i) + ".txt");
    }
    ASSERT_EQ(count(), 10);
    // Each add reports its position in a message like this one, with the current file's number and
    // the total.
    EXPECT_EQ(h.message().substr(0, 42), "In File 10 of 10 File(s) currently active.");
    dir.write("f11.txt", "file 11\r\n");
    add("f11.txt");
    // The eleventh add is refused with must_delete_a_file, and the current file, index 9, is kept.
    // Removing it frees a slot, so f11.txt then takes index 9 and f9.txt stays at index 8.
    EXPECT_EQ(count(), 10);
    EXPECT_EQ(h.message().substr(0, must_delete_a_file.size()), must_delete_a_file);
    EXPECT_EQ(ed().files.current, 9) << "the current file stays";

    run([&] { remove_current_file(ed()); });
    add("f11.txt");
    ASSERT_EQ(count(), 10);
    EXPECT_EQ(first_line_of(9), "file 11");
    EXPECT_EQ(first_line_of(8), "file 9");
}

TEST_F(SeveralFiles, EditingTheFirstOfThreeLeavesTheThirdAsItWas) {
    for (const char* name : {"one.txt", "two.txt", "three.txt"})
        add(name);
    ed().files.current = 0;
    // Five lines are inserted below the first line of file one.
    for (int i = 0; i < 5; ++i)
        insert_line_below(ed(), ed().cur().first + 1);
    run([&] { previous_file(ed()); });  // from the first back round to the third
    EXPECT_EQ(ed().files.current, 2);
    EXPECT_EQ(h.file_lines(), (std::vector<std::string>{"three.txt first line", "second line"}));
    EXPECT_EQ(h.message().substr(0, 42), "In File  3 of  3 File(s) currently active.");
    EXPECT_TRUE(h.on_screen("three.txt first line"));
    // Worked: 2 loaded lines, 5 inserted lines and 2 further records give a record_count of 9. The
    // later files' first records are moved so that each begins right after the previous file's
    // end.
    EXPECT_EQ(ed().files.files[0].record_count(), 9u);
    EXPECT_EQ(ed().files.files[1].first, ed().files.files[0].end + 1);
    EXPECT_EQ(ed().files.files[2].first, ed().files.files[1].end + 1);
}

TEST_F(SeveralFiles, SwitchingGoesRoundBothWays) {
    for (const char* name : {"one.txt", "two.txt", "three.txt"})
        add(name);
    struct Case {
        int from;
        bool next;
        int to;
    };
    // Both directions wrap: next from 2 goes to 0, and previous from 0 goes to 2.
    for (const Case& c :
         {Case{0, true, 1}, Case{2, true, 0}, Case{0, false, 2}, Case{1, false, 0}}) {
        ed().files.current = c.from;
        run([&] { c.next ? next_file(ed()) : previous_file(ed()); });
        EXPECT_EQ(ed().files.current, c.to) << c.from << (c.next ? " next" : " previous");
    }
    // While a header or footer is being edited, switching is refused with not_while_header_footer.
    ed().keyboard.editing_header_footer = true;
    run([&] { next_file(ed()); });
    EXPECT_EQ(h.message().substr(0, not_while_header_footer.size()), not_while_header_footer);
}

TEST_F(SeveralFiles, AddingAFileThatIsMissingEmptyOrAlreadyIn) {
    add("one.txt");
    // A missing file is still added, as a new file under its name, with a message.
    add("absent.txt");
    ASSERT_EQ(count(), 2);
    EXPECT_EQ(h.message().substr(0, 30), "Cannot find specified file ...");
    EXPECT_EQ(ed().cur().name, "absent.txt");
    EXPECT_EQ(ed().cur().origin, FileOrigin::new_file);

    dir.write("empty.txt", "");
    add("empty.txt");
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(h.message().substr(0, 11), "Empty file.");

    // An invalid name and a missing directory are refused with their messages, and the count stays
    // at 3.
    add("bad|name.txt");
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(h.message().substr(0, 35), "Access denied. Check specification.");
    add("nodir/x.txt");
    EXPECT_EQ(h.message().substr(0, 24), "Specified path not found");

    // The same name again: a beep and a question; only Y adds the copy.
    h.type("n");
    add("one.txt");
    EXPECT_EQ(count(), 3);
    h.type("y");
    add("one.txt");
    EXPECT_EQ(count(), 4);
    EXPECT_EQ(first_line_of(3), "one.txt first line");
}

TEST_F(SeveralFiles, RemovingAFileKeepsAMarkInALaterFileOnItsText) {
    for (const char* name : {"one.txt", "two.txt", "three.txt"})
        add(name);
    const FileState& third = ed().files.files[2];
    ed().mark.type = MarkType::lines;
    ed().mark.complete = true;
    // The mark sits on the third file's first + 2 record, which holds "second line".
    ed().mark.start = {third.first + 2, TextColumn{1}};
    ed().mark.end = ed().mark.start;
    ed().files.current = 1;
    // Removing file 1 moves the third file's records down. The mark start moves with them and
    // still points at "second line", now first + 2 of the file at index 1.
    run([&] { remove_current_file(ed()); });
    ASSERT_EQ(count(), 2);
    EXPECT_EQ(ed().files.current, 1) << "the file that took its place";
    EXPECT_EQ(ed().lines[ed().mark.start.record].text_view(), "second line");
    EXPECT_EQ(ed().mark.start.record, ed().cur().first + 2);
}

TEST_F(SeveralFiles, F4AndF9LeaveOneFileAndShowTheNext) {
    add("one.txt");
    add("two.txt");
    // F4 on an unchanged file: no question; a key after "Press a letter key", then file 1.
    keys("F4 a");
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(ed().cur().name, "one.txt");
    EXPECT_EQ(h.message().substr(0, 42), "In File  1 of  1 File(s) currently active.");

    add("two.txt");
    // F9: saved under its own name (no backup), then removed.
    keys("\"X\" F9 Enter n a");
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(dir.read("two.txt").substr(0, 22), "two.Xxt first line\r\nse");
    EXPECT_EQ(dir.read("two.txt").size(), 128u);
}

TEST_F(SeveralFiles, AFullDiskKeepsThePanelAndTheText) {
    std::string big;
    for (int i = 0; i < 300; ++i)
        big += "line " + std::to_string(i) + " of a document too big for the disk\r\n";
    dir.write("big.txt", big);
    add("big.txt");
    const auto before = h.file_lines();
    {
        // The size limit covers only the Shift-F9 save, inside this block.
        testing::FileSizeLimit limit(4096);
        keys("\"X\" Shift-F9 Enter n");
    }
    // After the failed save the file is still marked modified, big.txt on disk is unchanged, and
    // no other file is left in the directory.
    EXPECT_EQ(h.message().substr(0, 37), "Not enough room on this disk for file");
    EXPECT_TRUE(ed().cur().modified);
    EXPECT_EQ(dir.read("big.txt"), big);
    EXPECT_EQ(testing::names_in(dir.path()), (Names{"big.txt", "one.txt", "three.txt", "two.txt"}));
    // Esc leaves the panel, and the edited text and the editing screen are both still there.
    keys("Esc");
    EXPECT_EQ(h.text_of(1), "lineX0 of a document too big for the disk");
    EXPECT_TRUE(h.on_screen("lineX0 of a document")) << "the editing screen is back";
}

// The console of a terminal that is told to end once the scripted keys are used up.
struct EndingConsole : platform::VirtualConsole {
    // Once no scripted keys remain, a SIGTERM end request is noted before delegating. The edit
    // loop then meets an end request, not exhausted input.
    std::optional<platform::KeyEvent> wait_key(std::chrono::milliseconds timeout) override {
        if (keys_left() == 0) platform::note_end_request(SIGTERM);
        return VirtualConsole::wait_key(timeout);
    }
};

TEST(EndRequest, ChangedFilesAreKeptBesideThemAndTheEditorEnds) {
    TempDir dir{TempDir::Cwd::enter};
    dir.write("a.txt", "alpha\r\n");
    dir.write("b.txt", "beta\r\n");
    testing::BasicEditorHarness<EndingConsole> h;
    // b.txt is loaded last, so it is the file the typed B goes into.
    ASSERT_EQ(testing::load(*h.ed, "a.txt"), LoadStatus::ok);
    ASSERT_EQ(testing::load(*h.ed, "b.txt"), LoadStatus::ok);
    init_screen(*h.ed);
    h.type("\"B\"");
    std::string report;
    try {
        edit_loop(*h.ed, h.commands);
    } catch (const platform::SessionEnding& ending) {
        report = ending.what();
    }
    platform::take_end_requests(false);
    // Only the changed file gets a .save copy. It holds the edited line padded to 128 bytes (7 +
    // 121), while b.txt and a.txt stay as they were.
    EXPECT_EQ(report, "KALMIR: changes to b.txt kept in b.txt.save\n");
    EXPECT_EQ(dir.read("b.txt.save"), "betaB\r\n" + std::string(121, '\x1A'));
    EXPECT_EQ(dir.read("b.txt"), "beta\r\n");
    EXPECT_EQ(testing::names_in(dir.path()), (Names{"a.txt", "b.txt", "b.txt.save"}));
}

}  // namespace
}  // namespace kalmir
