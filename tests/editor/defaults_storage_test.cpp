// Defaults files and the program's own record: the bytes written, what a recall takes from
// a file, the user's record read at every start, and the save and recall dialogs with their
// messages.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>

#include "editor/config/defaults_file.h"
#include "editor/core/startup.h"
#include "editor/storage/file_picker.h"
#include "editor/storage/storage_dialogs.h"
#include "platform/program_location.h"
#include "tests/support/editor_harness.h"

namespace kalmir {
namespace {

using testing::EditorHarness;
using testing::TempDir;

// Returns the first n bytes of the record image as a string, so images and file contents can be
// compared and joined. n must not exceed the image size.
std::string bytes_of(const DefaultsRecord& r, std::size_t n) {
    return {r.bytes().begin(), r.bytes().begin() + static_cast<std::ptrdiff_t>(n)};
}

// An environment variable set for one test and put back afterwards.
class ScopedEnv {
  public:
    // Saves the variable's current value, if it has one, and then sets the variable to value, or
    // removes it when value is empty.
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // Puts back the saved value, or removes the variable if it was unset before.
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // Copying is disabled so that only one destructor restores the variable.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    // Only the pointer is kept, so the name passed in must outlive the object. The tests pass
    // string literals.
    const char* name_;
    // Empty when the variable was not set at construction.
    std::optional<std::string> old_;
};

// A record whose fields at both ends of the image differ from the factory values.
DefaultsRecord marked_record() {
    auto r = DefaultsRecord::factory();
    r.set_text(dflt::defaults_name, "OFFICE");
    r.set_screen_attr(0x1E);
    // The third argument is the index within the field, so 'X' lands at image offset 6 + 'a'.
    r.set_byte(dflt::translate_table, 'X', 'a');
    // temp_drive is the image's last byte, at 4632, so a file cut short loses this change.
    r.set_byte(dflt::temp_drive, 'D');
    return r;
}

TEST(DefaultsFile, WrittenBytesAreTheRecordImageOfTheChosenPart) {
    TempDir dir;
    platform::DosFileSystem files;
    const auto record = marked_record();
    struct Case {
        DefaultsPart part;
        const char* name;
        std::size_t size;
    };
    for (const Case& c : {Case{DefaultsPart::full, "all.klm", 4633},
                          Case{DefaultsPart::printer, "prn.prn", 1443}}) {
        // an older, longer file of the name is replaced whole
        dir.write(c.name, std::string(5000, 'z'));
        // The file already holds 5000 bytes, so getting exactly c.size back shows that the old
        // content was truncated, not overlaid.
        ASSERT_EQ(write_defaults_file(files, dir.file(c.name), c.part, record),
                  TransferStatus::done);
        const std::string got = dir.read(c.name);
        ASSERT_EQ(got.size(), c.size) << c.name;
        EXPECT_EQ(got, bytes_of(record, c.size)) << c.name;
        EXPECT_EQ(got.substr(0, 6), std::string("DFLTS\0", 6));
        // The translate table lies inside the printer part, so both files carry the changed entry.
        EXPECT_EQ(static_cast<unsigned char>(got[6 + 'a']), 'X');
    }
    const std::string all = dir.read("all.klm");
    EXPECT_EQ(all.substr(1443, 7), std::string("ENDPRT\0", 7));
    EXPECT_EQ(all.substr(4345, 7), std::string("OFFICE\0", 7));
    // The word 0x1E is stored low byte first.
    EXPECT_EQ(all.substr(2060, 2), std::string("\x1E\0", 2));
    EXPECT_EQ(all.back(), 'D');
    // A file in a directory that does not exist cannot be opened, and the status reports it.
    EXPECT_EQ(write_defaults_file(files, dir.file("nodir/x.klm"), DefaultsPart::full, record),
              TransferStatus::cannot_open);
}

TEST(DefaultsFile, RecallTakesWhatTheFileHoldsAfterItsSignature) {
    TempDir dir;
    platform::DosFileSystem files;
    const auto source = marked_record();
    const auto factory = DefaultsRecord::factory();
    dir.write("short.klm", bytes_of(source, 1443));  // a printer part under the full set's name
    dir.write("whole.klm", bytes_of(source, 4633));
    // This file has the full length of 4633 bytes (5 + 4628), but its first five bytes are not the
    // signature.
    dir.write("alien.klm", "DFLTZ" + std::string(4628, '\0'));
    // This file is shorter than the six-byte signature.
    dir.write("tiny.klm", "DFL");
    dir.write("empty.klm", "");
    struct Case {
        const char* name;
        DefaultsPart part;
        TransferStatus status;
        std::size_t changed;  // bytes taken from the source record
    };
    const Case cases[] = {
        {"whole.klm", DefaultsPart::full, TransferStatus::done, 4633},
        {"whole.klm", DefaultsPart::printer, TransferStatus::done, 1443},
        {"short.klm", DefaultsPart::full, TransferStatus::done, 1443},
        {"alien.klm", DefaultsPart::full, TransferStatus::no_signature, 0},
        {"tiny.klm", DefaultsPart::full, TransferStatus::no_signature, 0},
        {"empty.klm", DefaultsPart::printer, TransferStatus::no_signature, 0},
        {"missing.klm", DefaultsPart::full, TransferStatus::cannot_open, 0},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh copy of the factory record, so only that case's recall
        // shows.
        auto record = factory;
        EXPECT_EQ(recall_defaults_file(files, dir.file(c.name), c.part, record), c.status)
            << c.name;
        // The record must be the first c.changed bytes of the source followed by the factory's
        // remaining bytes. For short.klm that is 1443 bytes from the file and 3190 from the
        // factory. Every status other than done leaves the factory record unchanged.
        EXPECT_EQ(bytes_of(record, 4633),
                  bytes_of(source, c.changed) + bytes_of(factory, 4633).substr(c.changed))
            << c.name;
    }
}

TEST(DefaultsFile, ProgramRecordKeepsWhatThePartDoesNotCover) {
    TempDir dir;
    platform::DosFileSystem files;
    // The directories on this path do not exist yet. The first save must create them.
    const std::string own = dir.file("config/kalmir/kalmire.klm");
    const auto factory = DefaultsRecord::factory();
    const auto record = marked_record();

    // none yet: the delivered record with the printer part over it, in a new directory
    ASSERT_EQ(save_program_record(files, own, DefaultsPart::printer, record), TransferStatus::done);
    EXPECT_EQ(dir.read("config/kalmir/kalmire.klm"),
              bytes_of(record, 1443) + bytes_of(factory, 4633).substr(1443));
    // A full save replaces all 4633 bytes.
    ASSERT_EQ(save_program_record(files, own, DefaultsPart::full, record), TransferStatus::done);
    EXPECT_EQ(dir.read("config/kalmir/kalmire.klm"), bytes_of(record, 4633));
    // a printer part saved later changes its 1443 bytes and nothing else
    auto other = factory;
    other.set_byte(dflt::translate_table, 'Q', 'b');
    // other differs from the factory only in the translate entry for 'b'. After this save, bytes
    // from 1443 on must still be those of the full save before it.
    ASSERT_EQ(save_program_record(files, own, DefaultsPart::printer, other), TransferStatus::done);
    EXPECT_EQ(dir.read("config/kalmir/kalmire.klm"),
              bytes_of(other, 1443) + bytes_of(record, 4633).substr(1443));
    // a file of another kind is left untouched
    dir.write("config/kalmir/kalmire.klm", "not a record");
    // Contents without the signature are reported and not overwritten.
    EXPECT_EQ(save_program_record(files, own, DefaultsPart::full, record),
              TransferStatus::no_signature);
    EXPECT_EQ(dir.read("config/kalmir/kalmire.klm"), "not a record");
}

TEST(DefaultsFile, UserRecordLivesInTheConfigDirectory) {
    struct Case {
        std::optional<std::string> xdg, home;
        std::string file;
    };
    // An absolute XDG_CONFIG_HOME is used as it stands. An unset or relative one falls back to
    // HOME/.config, and with neither variable set the name is empty.
    const Case cases[] = {
        {"/x/conf", "/home/u", "/x/conf/kalmir/kalmire.klm"},
        {std::nullopt, "/home/u", "/home/u/.config/kalmir/kalmire.klm"},
        {"relative", "/home/u", "/home/u/.config/kalmir/kalmire.klm"},
        {std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        // Both objects are destroyed at the end of each iteration, so every case starts from the
        // environment the test found.
        ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(platform::user_defaults_file(), c.file);
    }
}

TEST(DefaultsFile, PickedNamesJoinThePathAsDosDoes) {
    EXPECT_EQ(picked_file_name("", "OFFICE", "KLM"), "OFFICE.KLM");
    // A path ending in ':' or a backslash is joined directly. Any other non-empty path gets a
    // backslash inserted before the name.
    EXPECT_EQ(picked_file_name("A:", "X", "PRN"), "A:X.PRN");
    EXPECT_EQ(picked_file_name("C:\\DFL\\", "X", "PRN"), "C:\\DFL\\X.PRN");
    EXPECT_EQ(picked_file_name("sub", "X", "HDR"), "sub\\X.HDR");
    EXPECT_EQ(no_files_message("KLM"), "No .KLM files found.  Press a letter key to continue..");
}

TEST(DefaultsFile, PickerListsTheFilesOfOneExtensionCutToEightCharacters) {
    TempDir dir;
    platform::DosFileSystem files;
    // The three .klm names differ in case and length. The .prn file and the .klm.bak file must not
    // be listed.
    for (const char* name : {"b.klm", "A.KLM", "longername.klm", "c.prn", "d.klm.bak"})
        dir.write(std::string("sub/") + name, "x");
    const auto entries = picker_entries(files, dir.file("sub"), "KLM");
    std::vector<std::string> shown, file;
    for (const auto& e : entries) {
        shown.push_back(e.shown);
        file.push_back(std::filesystem::path(e.file).filename().string());
    }
    // Shown names are cut to eight characters, as "longername" becomes "longerna".
    EXPECT_EQ(shown, (std::vector<std::string>{"A", "b", "longerna"}));
    // the whole name on the disk is the one opened
    EXPECT_EQ(file, (std::vector<std::string>{"sub\\A.KLM", "sub\\b.klm", "sub\\longername.klm"}));
    // A directory that does not exist yields an empty list, not an error.
    EXPECT_TRUE(picker_entries(files, dir.file("nodir"), "KLM").empty());
}

// The user's record is read at every start, before the options: its ruler is the one shown.
TEST(DefaultsFile, UserRecordIsReadAtStartBeforeTheOptions) {
    // The working directory is the temporary one, so the relative name "plain.klm" in the argument
    // list is found there.
    TempDir dir(TempDir::Cwd::enter);
    // The user record is then looked for at conf/kalmir/kalmire.klm inside the temporary
    // directory.
    ScopedEnv xdg("XDG_CONFIG_HOME", dir.file("conf"));
    auto own = DefaultsRecord::factory();
    // field returns a writable view of the ruler bytes, so filling and copying into it changes
    // own.
    auto ruler = own.field(dflt::tab_ruler);
    std::fill(ruler.begin(), ruler.end(), std::uint8_t{' '});
    const std::string_view letters = "L....T....R";
    std::copy(letters.begin(), letters.end(), ruler.begin());
    // The user record is written only when bytes are given. Otherwise the file from an earlier
    // call stays on disk, and the first call runs before any write.
    auto ruler_row = [&](std::optional<std::string> own_bytes, std::vector<std::string> args) {
        if (own_bytes) dir.write("conf/kalmir/kalmire.klm", *own_bytes);
        EditorHarness h;
        // The run goes on until the harness has no input left, which throws InputExhausted.
        // Catching it lets the screen be read afterwards.
        try {
            run_kalmir(args, h.sys, h.commands);
        } catch (const platform::InputExhausted&) {
        }
        return h.row(screen_row::ruler);
    };
    const std::string factory_row = ruler_row(std::nullopt, {});
    const std::string own_row = ruler_row(bytes_of(own, 4633), {});
    EXPECT_NE(own_row, factory_row);
    // an adefault- file wins over the user's record; one without the signature is ignored
    dir.write("plain.klm", bytes_of(DefaultsRecord::factory(), 4633));
    // plain.klm holds factory bytes, so the ruler matches the factory row even though the user
    // record holds the marked ruler.
    EXPECT_EQ(ruler_row(bytes_of(own, 4633), {"/ad-plain"}), factory_row);
    // A user record without the signature is ignored, and the factory ruler is shown.
    EXPECT_EQ(ruler_row(std::string("junk"), {}), factory_row);
}

}  // namespace
}  // namespace kalmir
