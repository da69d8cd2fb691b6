// The save and recall dialogs of the defaults record, driven by keys: each message once, the
// files written, and the record afterwards.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>

#include "editor/screen/screen.h"
#include "editor/storage/storage_dialogs.h"
#include "tests/support/editor_harness.h"

namespace kalmir {
namespace {

using testing::EditorHarness;
using testing::TempDir;

// Copies the first n bytes of the record into a string. The tests compare saved files with the
// first 4633 bytes, which is the size each full-set file is expected to have.
std::string image(const DefaultsRecord& r, std::size_t n) {
    return {r.bytes().begin(), r.bytes().begin() + static_cast<std::ptrdiff_t>(n)};
}

std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// file names a path under the temporary directory that must exist afterwards; "" skips the file
// checks.
struct DialogCase {
    const char* what;
    void (*dialog)(Editor&);
    const char* keys;
    std::string message;  // on the message line when the keys have run out
    const char* file;     // a file expected afterwards ("" none)
    std::size_t file_size;
};

class DefaultsDialogs : public ::testing::Test {
  protected:
    // Points XDG_CONFIG_HOME into the temporary directory, so the program's own record is written
    // at conf/kalmir/kalmire.klm there. TearDown puts back the earlier value, or unsets it when
    // there was none.
    void SetUp() override {
        old_config_ = getenv("XDG_CONFIG_HOME") ? getenv("XDG_CONFIG_HOME") : "";
        setenv("XDG_CONFIG_HOME", dir_.file("conf").c_str(), 1);
    }
    void TearDown() override {
        if (old_config_.empty())
            unsetenv("XDG_CONFIG_HOME");
        else
            setenv("XDG_CONFIG_HOME", old_config_.c_str(), 1);
    }
    // An editor on its screen, in the current directory, with no defaults file chosen before.
    static void prepare(EditorHarness& h) {
        h.add_file("T.TXT");
        init_screen(*h.ed);
        open_edit_screen(*h.ed);
        // With both names empty, the dialogs start in the current directory and no file is
        // preselected in the picker.
        h.ed->defaults.set_text(dflt::defaults_path, "");
        h.ed->defaults.set_text(dflt::defaults_name, "");
    }
    // Runs the dialog until it waits for a key that is not there; the message line then.
    static std::string run(EditorHarness& h, void (*dialog)(Editor&), const char* keys) {
        // Only a harness without files is prepared, so running twice on one harness carries the
        // editor's state over.
        if (h.ed->files.empty()) prepare(h);
        h.type(keys);
        try {
            // The dialog throws once it waits for a key that was not typed; the message line is
            // read as it then stands.
            dialog(*h.ed);
        } catch (const platform::InputExhausted&) {
        }
        return trimmed(h.message());
    }

    TempDir dir_{TempDir::Cwd::enter};
    std::string old_config_;
};

TEST_F(DefaultsDialogs, EachMessageOfTheDialogs) {
    const std::string own = "conf/kalmir/kalmire.klm";
    auto signed_record = image(DefaultsRecord::factory(), 4633);
    // OLD.PRN gives a file to overwrite, and BAD.KLM is a .KLM file without the signature recall
    // needs. sub holds no .KLM file at all.
    dir_.write("OLD.PRN", "old");
    dir_.write("BAD.KLM", "no signature here");
    dir_.write("sub/keep.txt", "");
    // Every case shares this one directory and the cases run in order, so a file written by an
    // earlier case (OFFICE.KLM, the overwritten OLD.PRN) is present for the later ones.
    const DialogCase cases[] = {
        {"part question", save_defaults, "",
         "Save Printer defaults or All defaults? (press P or A)", "", 0},
        {"other keys are ignored", save_defaults, "x Enter",
         "Save Printer defaults or All defaults? (press P or A)", "", 0},
        {"destination question", save_defaults, "a", "Save to File or to KALMIRE? (press F or P)",
         "", 0},
        {"save path prompt", save_defaults, "A f",
         "Enter Save-Defaults Path - then press F10 (Null field=Current Dir) (Esc=exit)", "", 0},
        {"picker prompt", save_defaults, "a F F10",
         "Select by tabbing to desired file - then press F10 (or press Esc to Exit)", "", 0},
        {"new file name", save_defaults, "a f F10 F10", "Enter new File Name", "", 0},
        {"full set to a new file", save_defaults, "a f F10 F10 \"OFFICE\" Enter",
         "Defaults have been moved.  Press a letter key to continue", "OFFICE.KLM", 4633},
        {"printer part over an old file", save_defaults, "p f F10 Tab F10",
         "Defaults have been moved.  Press a letter key to continue", "OLD.PRN", 1443},
        {"a directory that is not there", save_defaults, "p f \"nodir\" F10 F10 \"X\" Enter",
         "Cannot open file as specified.  Press a letter key to continue", "", 0},
        {"to the program's own record", save_defaults, "a p",
         "Defaults have been moved.  Press a letter key to continue", own.c_str(), 4633},
        {"recall question", recall_defaults, "",
         "Read Printer defaults or All defaults? (press P or A)", "", 0},
        {"recall path prompt", recall_defaults, "a",
         "Enter Read-Defaults Path - then press F10 (Null field=Current Dir) (Esc=exit)", "", 0},
        {"no files", recall_defaults, "a \"sub\" F10",
         "No .KLM files found.  Press a letter key to continue..", "", 0},
        {"no files, path asked again", recall_defaults, "a \"sub\" F10 x",
         "Enter Read-Defaults Path - then press F10 (Null field=Current Dir) (Esc=exit)", "", 0},
        {"no signature", recall_defaults, "a F10 F10",
         "Cannot find data location. No data transferred.  Press letter key to continue.", "", 0},
        {"printer part read", recall_defaults, "p F10 F10",
         "Defaults have been moved.  Press a letter key to continue", "", 0},
    };
    // A new harness each time, but files persist between cases.
    for (const DialogCase& c : cases) {
        EditorHarness h;
        EXPECT_EQ(run(h, c.dialog, c.keys), c.message) << c.what;
        if (*c.file) {
            // Each file written must have the size given and begin with the six bytes "DFLTS" and
            // NUL.
            EXPECT_EQ(dir_.read(c.file).size(), c.file_size) << c.what;
            EXPECT_EQ(dir_.read(c.file).substr(0, 6), std::string("DFLTS\0", 6)) << c.what;
        }
    }
    // The recall that found no signature must have left the file as it was.
    EXPECT_EQ(dir_.read("BAD.KLM"), "no signature here");
}

TEST_F(DefaultsDialogs, TheChosenNamesStayInTheRecordAndArePreselected) {
    std::filesystem::create_directory(dir_.file("sub"));
    EditorHarness h;
    // The trailing x answers the "press a letter key" prompt after the save.
    run(h, save_defaults, "a f \"sub\" F10 F10 \"OFFICE\" Enter x");
    EXPECT_EQ(h.ed->defaults.defaults_path(), "sub");
    EXPECT_EQ(h.ed->defaults.defaults_name(), "OFFICE");
    EXPECT_EQ(dir_.read("sub/OFFICE.KLM"), image(h.ed->defaults, 4633));
    dir_.write("sub/AAA.KLM", "x");
    // the list is "New File", AAA, OFFICE: OFFICE is preselected, F10 takes it
    h.ed->defaults.set_screen_attr(0x4F);
    run(h, save_defaults, "a f F10 F10 x");
    EXPECT_EQ(dir_.read("sub/AAA.KLM"), "x");
    EXPECT_EQ(dir_.read("sub/OFFICE.KLM"), image(h.ed->defaults, 4633));
}

TEST_F(DefaultsDialogs, EscapeAnywhereLeavesWithoutAMessage) {
    // Each sequence stops one question further into the save dialog before Esc.
    for (const char* keys : {"Esc", "a Esc", "a f Esc", "a f F10 Esc", "a f F10 F10 Esc"}) {
        EditorHarness h;
        prepare(h);
        const auto before = h.ed->defaults;
        // The dialog closed, so the edit screen's own function-key line is back.
        EXPECT_EQ(run(h, save_defaults, keys).substr(0, 7), "FnKeys:") << keys;
        EXPECT_EQ(h.ed->defaults, before) << keys;
    }
    // No file was written and the conf directory was not made either.
    EXPECT_TRUE(std::filesystem::is_empty(dir_.path())) << "nothing written";
}

TEST_F(DefaultsDialogs, RecallOfAFullSetAsksToMakeItPermanent) {
    auto saved = DefaultsRecord::factory();
    saved.set_screen_attr(0x1E);
    saved.set_text(dflt::defaults_name, "TEAM");
    // TEAM.KLM is the only .KLM file in the directory, so "a F10 F10" reads it.
    dir_.write("TEAM.KLM", image(saved, 4633));
    {
        EditorHarness h;
        EXPECT_EQ(run(h, recall_defaults, "a F10 F10"),
                  "Defaults read in - Make them permanent? (Y/N)");
        EXPECT_EQ(h.ed->defaults, saved);
        // The new screen attribute reaches the screen state before the question is answered.
        EXPECT_EQ(h.ed->screen.text_attr, 0x1E) << "taken up at once";
    }
    {
        EditorHarness h;
        EXPECT_EQ(run(h, recall_defaults, "a F10 F10 n"), "Press a letter key to continue");
        // Answering N writes nothing, so the config directory is never created.
        EXPECT_FALSE(std::filesystem::exists(dir_.file("conf")));
    }
    {
        // Y: the save dialog from its first question, to the program's own record
        EditorHarness h;
        EXPECT_EQ(run(h, recall_defaults, "a F10 F10 y"),
                  "Save Printer defaults or All defaults? (press P or A)");
    }
    {
        EditorHarness h;
        // After Y, choosing A goes straight to the program's own record without the File or
        // KALMIRE question, and writes the record just read.
        EXPECT_EQ(run(h, recall_defaults, "a F10 F10 y a"),
                  "Defaults have been moved.  Press a letter key to continue");
        EXPECT_EQ(dir_.read("conf/kalmir/kalmire.klm"), image(saved, 4633));
    }
}

}  // namespace
}  // namespace kalmir
