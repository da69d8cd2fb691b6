/*
 * Tests of checking a file spec and of load_file reading a file into the editor's line records,
 * either as a new file slot or inserted into the current file. LoaderFixture enters a temporary
 * directory, writes the given bytes as f.txt and loads that name through an EditorHarness whose
 * record count and geometry each test can choose. The checks cover the status and its message, the
 * lines read, the counts and flags on the file state, and what is left behind when a load fails.
 */
#include "editor/files/loader.h"

#include <gtest/gtest.h>

#include "tests/support/editor_harness.h"

namespace kalmir {
namespace {

using namespace std::string_literals;
using testing::EditorHarness;
using testing::TempDir;
using Lines = std::vector<std::string>;

TEST(CheckFileSpec, TellsExistingNewAndMissing) {
    // Entering the directory makes the relative names below resolve inside it.
    TempDir dir(TempDir::Cwd::enter);
    dir.write("here.txt", "x");
    dir.write("sub/in.txt", "x");
    // Drive Q is mapped to a directory that does not exist, which gives cannot_access; a letter
    // missing from the table stands for the current directory.
    platform::DosFileSystem files{platform::DriveTable{"Q=/no/such/place"}};
    struct Case {
        const char* name;
        SpecCheck result;
    };
    const Case cases[] = {
        {"here.txt", SpecCheck::exists},
        {"sub/in.txt", SpecCheck::exists},
        {"sub\\in.txt", SpecCheck::exists},
        {"c:here.txt", SpecCheck::exists},  // an unmapped letter is the current directory
        {"new.txt", SpecCheck::new_file},
        {"sub/new.txt", SpecCheck::new_file},
        {"c:new.txt", SpecCheck::new_file},
        {"nodir/x.txt", SpecCheck::no_path},
        {"1:x.txt", SpecCheck::illegal_drive},
        {"q:x.txt", SpecCheck::cannot_access},
        {"sub", SpecCheck::directory},
    };
    // Each row streams its name so that a failing case can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(check_file_spec(files, c.name), c.result) << c.name;
    EXPECT_EQ(cannot_access_message(files, "q:x.txt"), "Cannot access disk Q ....");
}

struct LoaderFixture {
    TempDir dir{TempDir::Cwd::enter};
    EditorHarness h;
    std::unique_ptr<Editor>& ed = h.ed;
    // The harness gets the given geometry and number of line records, which bounds how many lines
    // one load can hold.
    explicit LoaderFixture(std::size_t records = 1000, Geometry g = Geometry::make(100, 6))
        : h({.geometry = g, .records = records}) {}
    std::vector<std::string> file_lines() const { return h.file_lines(); }
    // Writes the bytes as f.txt and loads that name, keeping the rest of the request as the caller
    // gave it.
    LoadResult load(const std::string& bytes, LoadRequest req = {}) {
        dir.write("f.txt", bytes);
        req.name = "f.txt";
        return load_file(*ed, req);
    }
};

TEST(LoadFile, ReadsAFileIntoANewSlot) {
    LoaderFixture t;
    auto r = t.load("first\r\nsecond\r\n");
    EXPECT_EQ(r.status, LoadStatus::ok);
    ASSERT_EQ(t.ed->files.files.size(), 1u);
    EXPECT_EQ(t.file_lines(), (Lines{"first", "second"}));
    const FileState& f = t.ed->cur();
    // The file's records are bracketed by a Start line at first and an End line at end, with the
    // text lines in between.
    EXPECT_EQ(t.ed->lines[f.first].type(), SpecialLineType::start);
    EXPECT_EQ(t.ed->lines[f.end].type(), SpecialLineType::end);
    EXPECT_EQ(f.name, "f.txt");
    EXPECT_FALSE(f.partial);
}

TEST(LoadFile, AnEmptyFileOpensAsANewFile) {
    LoaderFixture t;
    auto r = t.load("");
    EXPECT_EQ(r.status, LoadStatus::ok);
    // An empty file still gets one empty line to edit and is marked as a new file.
    EXPECT_EQ(t.file_lines(), (Lines{""}));
    EXPECT_EQ(t.ed->cur().origin, FileOrigin::new_file);
    EXPECT_EQ(r.paragraphs_read, 0u);
    EXPECT_EQ(t.ed->cur().bytes_read, 0u);
}

// The file's bytes as read, whole: a file shorter than 16 bytes, several read-buffer chunks,
// Ctrl Z padding (dropped from the text, yet read from the disk).
TEST(LoadFile, CountsTheBytesReadFromTheDisk) {
    // 3000 + 1 + 4000 + 2 = 7003 bytes, more than six reads of 1024 bytes.
    const std::string long_text = std::string(3000, 'x') + " " + std::string(4000, 'y') + "\r\n";
    struct Case {
        const char* what;
        std::string bytes;
    };
    // "Dear reader\r\n" is 13 bytes, "one\r\ntwo\r\nthree\r\n" is 17, one more than 16, and the
    // Ctrl Z case is 7 + 121 = 128.
    const Case cases[] = {
        {"13 bytes", "Dear reader\r\n"},
        {"one paragraph and a byte", "one\r\ntwo\r\nthree\r\n"},
        {"Ctrl Z padded", "saved\r\n" + std::string(121, '\x1A')},
        {"chunks of a 1 KB buffer", long_text},
    };
    for (const auto& c : cases) {
        LoaderFixture t;
        // A 1 KB read buffer makes the long case cross several chunk boundaries.
        t.ed->plan.read_buffer = 1024;
        auto r = t.load(c.bytes);
        ASSERT_EQ(r.status, LoadStatus::ok) << c.what;
        // Both the result and the file state count every byte of the file, padding included.
        EXPECT_EQ(r.bytes_read, c.bytes.size()) << c.what;
        EXPECT_EQ(t.ed->cur().bytes_read, c.bytes.size()) << c.what;
    }
}

TEST(LoadFile, TooLargeKeepsWhatFitsAndMarksThePartial) {
    LoaderFixture t(6);  // Start, four lines, End
    auto r = t.load("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
    EXPECT_EQ(r.status, LoadStatus::too_large);
    EXPECT_EQ(t.file_lines(), (Lines{"1", "2", "3", "4"}));
    EXPECT_TRUE(t.ed->cur().partial);
    EXPECT_EQ(load_status_message(r),
              "File too large for buffer .....\r\nOnly reading part of file .....\r\nPress a "
              "letter key to continue.");
}

TEST(LoadFile, FailuresLeaveNothingBehind) {
    LoaderFixture t;
    LoadRequest req;
    req.from = 9;
    auto r = t.load("1\r\n2\r\n", req);
    EXPECT_EQ(r.status, LoadStatus::start_past_end);
    EXPECT_EQ(load_status_message(r), "Start line past end of file");
    // Neither a file slot nor any line record remains after the failed load.
    EXPECT_TRUE(t.ed->files.empty());
    EXPECT_EQ(t.ed->lines.size(), 0u);

    LoadRequest missing;
    missing.name = "missing.txt";
    auto m = load_file(*t.ed, missing);
    EXPECT_EQ(m.status, LoadStatus::dos_error);
    EXPECT_EQ(load_status_message(m), "Enter different name and/or path");

    LoadRequest bad;
    // A name with a plus sign gets the access-denied message rather than the one for a missing
    // file.
    bad.name = "a+b.txt";
    EXPECT_EQ(load_status_message(load_file(*t.ed, bad)), "Access denied. Check specification.");
}

TEST(LoadFile, InsertsIntoTheCurrentFileInModeOne) {
    LoaderFixture t;
    t.load("a\r\nd\r\n");
    t.dir.write("part.txt", "b\r\nc\r\n");
    LoadRequest req;
    req.name = "part.txt";
    req.mode = LoadMode::insert;
    // first is the Start line and first + 1 holds "a", so the new lines go in at the record that
    // held "d".
    req.insert_at = t.ed->cur().first + 2;
    // room_records bounds how many records the insert may use.
    req.room_records = 100;
    auto r = load_file(*t.ed, req);
    EXPECT_EQ(r.status, LoadStatus::ok);
    EXPECT_EQ(r.records, 2u);
    // the caller owns the file's positions in mode 1
    t.ed->cur().end += static_cast<std::ptrdiff_t>(r.records);
    EXPECT_EQ(t.file_lines(), (Lines{"a", "b", "c", "d"}));
}

// A long file into a new slot: its first window of lines is handed over while the rest is
// still to be read; nothing for a short file or for lines inserted into a file.
TEST(LoadFile, ALongFileHandsOverItsFirstScreenWhileTheRestIsRead) {
    std::string long_text, short_text = "one\r\ntwo\r\n";
    int n = 0;
    // Each line is "line N", 50 dots and CR LF, added until the text reaches long_load_bytes; n
    // ends as the number of lines.
    while (long_text.size() < long_load_bytes)
        long_text += "line " + std::to_string(++n) + std::string(50, '.') + "\r\n";
    struct Case {
        const char* what;
        const std::string& text;
        LoadMode mode;
        int calls;
    };
    const Case cases[] = {
        {"long", long_text, LoadMode::new_file, 1},
        {"short", short_text, LoadMode::new_file, 0},
        {"long, inserted", long_text, LoadMode::insert, 0},
    };
    for (const auto& c : cases) {
        // A fresh editor for each case, with into.txt already open so insert mode has a current
        // file to go into.
        LoaderFixture t(100000);
        t.h.add_file("into.txt");
        int calls = 0;
        Lines seen;
        LoadRequest req;
        req.mode = c.mode;
        req.insert_at = t.ed->cur().first + 1;
        req.room_records = 50000;
        // Gets the file as read so far: its Start line at first and the lines up to end, before
        // the new file is put in the file table.
        req.first_screen = [&](const FileState& so_far) {
            ++calls;
            EXPECT_EQ(t.ed->lines[so_far.first].type(), SpecialLineType::start);
            for (RecordIndex i = so_far.first + 1; i < so_far.end; ++i)
                seen.emplace_back(t.ed->lines[i].text_view());
            EXPECT_EQ(t.ed->files.files.size(), 1u) << "not in the file table yet";
        };
        auto r = t.load(c.text, req);
        ASSERT_EQ(r.status, LoadStatus::ok) << c.what;
        EXPECT_EQ(calls, c.calls) << c.what;
        if (c.calls == 0) continue;
        ASSERT_EQ(seen.size(), 21u) << "a window's lines, the rest still to come";
        EXPECT_EQ(seen.front(), "line 1" + std::string(50, '.'));
        EXPECT_EQ(seen.back(), "line 21" + std::string(50, '.'));
        EXPECT_EQ(r.records, static_cast<std::size_t>(n));
    }
}

TEST(LoadFile, ReportsLostMarkers) {
    // A geometry with no marker slots, so a printer marker in the file has nowhere to go.
    LoaderFixture t(100, Geometry::make(100, 0));
    auto r = t.load(
        "a\xFF\x01"
        "b\r\n");
    // The two bytes between "a" and "b" are kept out of the text, and the load reports the lost
    // markers.
    EXPECT_TRUE(r.markers_lost);
    EXPECT_EQ(t.file_lines(), (Lines{"ab"}));
}

}  // namespace
}  // namespace kalmir
