// Saving under a name: backups, the question before replacing a file, every failure with
// its message and the old file and the text left as they were, permissions and links, the
// counts report, and the save of the current file or its marked area.
#include "editor/files/save_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "editor/files/stream_file.h"
#include "save_test_support.h"

namespace kalmir {
namespace {

using testing::records_of;
using testing::ScriptedDialog;
using testing::TempDir;
using Names = std::vector<std::string>;

// The old file's contents before each save; tests compare against it to see that a file was left
// alone or moved whole to a backup.
const std::string old_text = "the old file\r\n";

constexpr auto none = BackupPolicy::none;
constexpr auto ask = BackupPolicy::ask;
constexpr auto automatic = BackupPolicy::automatic;
// Short names for the save modes, used in the table of the replace question; ctrl_f9 writes only
// the marked area.
constexpr auto f9 = SaveMode::save_and_remove;
constexpr auto shift_f9 = SaveMode::save_and_edit;
constexpr auto ctrl_f9 = SaveMode::marked_area;

// Sets only the backup fields. made_before means a backup was already made since loading, which
// stops a second one (the "made since loading" case).
SaveRequest with_backup(BackupPolicy p, bool made_before = false) {
    SaveRequest r;
    r.backup_policy = p;
    r.backup_made_before = made_before;
    return r;
}

// A new instance enters its own temporary directory as the working directory, so relative targets
// and the checks of which names exist start from an empty directory each time.
struct SaveFixture {
    TempDir dir{TempDir::Cwd::enter};
    Geometry g = Geometry::make(100, 6);
    LineArea area;
    // The drive table sends Q to a path that does not exist; the "q:x.txt" failure case relies on
    // it.
    platform::DosFileSystem files{platform::DriveTable{"Q=/no/such/place"}};

    explicit SaveFixture(std::string_view stream = "New text. Two words.\r\nline two\r\n")
        : area(testing::area_of_stream(stream, g)) {}

    // Saves the whole area; unless the request says otherwise, `target` is the file's own name
    // and no backup is made.
    SaveResult save(std::string_view target, ScriptedDialog& dialog,
                    SaveRequest r = with_backup(BackupPolicy::none)) {
        r.target = target;
        // A request that names no current file counts as a save under the file's own name. The
        // replace tests set current_name to "doc.txt" themselves, so their other targets count as
        // another name.
        if (r.current_name.empty()) r.current_name = target;
        return save_records(area, RecordIndex{0}, area.end(), files, r, dialog);
    }
    std::string written_stream() const {
        auto s = stream_of_records(area, RecordIndex{0}, area.end());
        return std::string(s.begin(), s.end());
    }
    // the file as a save writes it: the stream, then Ctrl Z to the next 128-byte block
    std::string saved_file() const {
        std::string s = written_stream();
        // Worked example: the default stream is 22 + 10 = 32 bytes, so 96 Ctrl Z bytes bring it to
        // 128.
        return s + std::string(padded_length(s.size()) - s.size(), '\x1A');
    }
};

// Backup name cases: the extension is replaced only in the last path part ("v1.2/letter.txt" gives
// "v1.2/letter.BAK"). A name with more than one dot is cut at its first dot ("notes.a.b" gives
// "notes.BAK"). A name without a dot just gains ".BAK". A "~" name gets no backup.
TEST(SaveBackup, EachPolicy) {
    struct Case {
        const char* name;
        const char* target;
        BackupPolicy policy;
        bool made_before;
        std::deque<bool> answers;
        const char* backup;  // where the old file goes, or nullptr
    };
    const Case cases[] = {
        {"no backups", "doc.txt", none, false, {}, nullptr},
        {"asked, yes", "doc.txt", ask, false, {true}, "doc.BAK"},
        {"asked, no", "doc.txt", ask, false, {false}, nullptr},
        {"automatic", "doc.txt", automatic, false, {}, "doc.BAK"},
        {"made since loading", "doc.txt", automatic, true, {}, nullptr},
        {"working file", "~doc.txt", automatic, false, {}, nullptr},
        {"dotted directory", "v1.2/letter.txt", automatic, false, {}, "v1.2/letter.BAK"},
        {"dot directory", "./letter.txt", automatic, false, {}, "letter.BAK"},
        {"name without a dot", "README", automatic, false, {}, "README.BAK"},
        {"backslashes", "v1.2\\notes.a.b", automatic, false, {}, "v1.2/notes.BAK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFixture t;
        // The target is mapped to its host path, so the backslash case writes its old file where
        // the save will look for it.
        std::string host = t.files.host_path(c.target);
        t.dir.write(host, old_text);
        // An older doc.BAK is present in every case. It must be replaced by old_text when doc.BAK
        // is the backup, and stay as it is when no backup is made.
        t.dir.write("doc.BAK", "an older backup\r\n");
        ScriptedDialog d(c.answers);
        SaveRequest req = with_backup(c.policy, c.made_before);
        auto r = t.save(c.target, d, req);
        ASSERT_TRUE(r.ok()) << r.message;
        EXPECT_EQ(t.dir.read(host), t.saved_file());
        EXPECT_EQ(r.backup_made, c.backup != nullptr);
        // The save beeps only when it is about to ask about the backup, which the "ask" policy
        // does unless a backup was already made.
        EXPECT_EQ(d.beeps, c.policy == ask && !c.made_before ? 1 : 0);
        if (c.backup) {
            EXPECT_EQ(t.dir.read(c.backup), old_text);
        } else {
            EXPECT_EQ(t.dir.read("doc.BAK"), "an older backup\r\n") << "no backup touched";
        }
        // Every scripted answer is used up. ScriptedDialog records a failure for any question
        // beyond them.
        EXPECT_TRUE(d.asked.size() == c.answers.size());
    }
}

TEST(SaveBackup, NewFilesAndTheBackupItselfAreNotBackedUp) {
    SaveFixture t;
    ScriptedDialog d;
    auto r = t.save("fresh.txt", d, with_backup(BackupPolicy::ask));
    EXPECT_TRUE(r.ok());
    EXPECT_FALSE(r.backup_made) << "nothing to back up, nothing asked";
    // Only the new file is there: no backup and no temporary file.
    EXPECT_EQ(testing::names_in(t.dir.path()), (Names{"fresh.txt"}));

    // saving to the backup's own name: the file would be its own backup
    t.dir.write("doc.BAK", old_text);
    ScriptedDialog d2;
    // Saving to "doc.BAK" under the automatic policy makes no backup, because the file would be
    // its own backup.
    r = t.save("doc.BAK", d2, with_backup(BackupPolicy::automatic));
    EXPECT_TRUE(r.ok()) << r.message;
    EXPECT_FALSE(r.backup_made);
    EXPECT_EQ(t.dir.read("doc.BAK"), t.saved_file());
}

// The question comes only when another existing file would be replaced, and for any marked-area
// save, even under the file's own name. It does not come when confirmation is off, or when the
// automatic policy backs up the old file first. On a case-sensitive host, "DOC.txt" counts as
// another name.
TEST(SaveReplace, TheQuestionBeforeReplacingAnotherFile) {
    struct Case {
        const char* name;
        SaveMode mode;
        const char* target;
        bool confirm;
        BackupPolicy policy;
        std::deque<bool> answers;
        bool saved;
    };
    const Case cases[] = {
        {"same name: no question", shift_f9, "doc.txt", true, none, {}, true},
        {"other name, yes", shift_f9, "other.txt", true, none, {true}, true},
        {"other name, no", shift_f9, "other.txt", true, none, {false}, false},
        {"F9 to another name, no", f9, "other.txt", true, none, {false}, false},
        {"marked area, same name", ctrl_f9, "doc.txt", true, none, {false}, false},
        {"confirmation off", ctrl_f9, "other.txt", false, none, {}, true},
        {"backed up first", shift_f9, "other.txt", true, automatic, {}, true},
        {"case differs", shift_f9, "DOC.txt", true, none, {false}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFixture t;
        t.dir.write("doc.txt", old_text);
        t.dir.write("other.txt", old_text);
        // "DOC.txt" is a separate file here, so the "case differs" case has an existing file to be
        // asked about.
        t.dir.write("DOC.txt", old_text);
        ScriptedDialog d(c.answers);
        SaveRequest req = with_backup(c.policy);
        req.current_name = "doc.txt";
        req.mode = c.mode;
        req.confirm_replace = c.confirm;
        auto r = t.save(c.target, d, req);
        EXPECT_EQ(d.asked.size(), c.answers.size());
        for (const auto& q : d.asked)
            EXPECT_EQ(q, "File Already Exists - Save Anyway? Y/N");
        EXPECT_EQ(r.ok(), c.saved);
        // A refused save must leave the target holding old_text.
        EXPECT_EQ(t.dir.read(c.target), c.saved ? t.saved_file() : old_text);
        if (!c.saved) {
            EXPECT_EQ(r.status, SaveStatus::refused);
            EXPECT_EQ(r.message, "Enter different name and/or path");
        }
    }
}

// Cases: an empty name, a character not allowed in names, and a name with a blank are all refused
// with "Access denied". "1:" is not a drive letter. "q:" is a drive whose path is missing. "nodir"
// is a missing directory. "sub" exists but is a directory.
TEST(SaveFailures, NamesDrivesAndDirectories) {
    struct Case {
        const char* target;
        const char* message;
    };
    const Case cases[] = {
        {"", "Access denied. Check specification."},
        {"a<b.txt", "Access denied. Check specification."},
        {"two words", "Access denied. Check specification."},
        {"1:x.txt", "Illegal drive specified"},
        {"q:x.txt", "Cannot access disk Q ...."},
        {"nodir/x.txt", "Specified path not found"},
        {"sub", "Access denied. Check specification."},
    };
    for (const auto& c : cases) {
        SaveFixture t;
        std::filesystem::create_directory(t.dir.path() / "sub");
        ScriptedDialog d;
        auto r = t.save(c.target, d);
        EXPECT_FALSE(r.ok()) << c.target;
        EXPECT_EQ(r.message, c.message) << c.target;
        // Nothing is created by any failure; only the prepared "sub" directory remains.
        EXPECT_EQ(testing::names_in(t.dir.path()), (Names{"sub"})) << c.target;
    }
}

// A write that fails part way: the old file, the backup and the text in memory stay as they
// were, and no temporary file is left.
TEST(SaveFailures, AFullDiskLosesNothing) {
    // Each line is 34 to 37 bytes, so the stream is over 70,000 bytes, far past the 8192-byte
    // limit set below.
    std::string big;
    for (int i = 0; i < 2000; ++i)
        big += "line " + std::to_string(i) + " of a long enough document\r\n";
    SaveFixture t(big);
    t.dir.write("doc.txt", old_text);
    auto before = records_of(t.area);
    ScriptedDialog d;
    SaveResult r;
    {
        // The limit is scoped so that it ends before the checks read the files back. Writes past
        // 8192 bytes fail while it lives.
        testing::FileSizeLimit limit(8192);
        r = t.save("doc.txt", d, with_backup(BackupPolicy::automatic));
    }
    EXPECT_EQ(r.status, SaveStatus::dos_error);
    EXPECT_EQ(r.message, "Not enough room on this disk for file");
    // The automatic policy would have made doc.BAK, but after the failed write no backup is left
    // (see the directory check below).
    EXPECT_FALSE(r.backup_made);
    EXPECT_EQ(t.dir.read("doc.txt"), old_text);
    EXPECT_EQ(testing::names_in(t.dir.path()), (Names{"doc.txt"}));
    EXPECT_EQ(records_of(t.area), before);
}

TEST(SaveFailures, ASmallDisk) {
    // Room for the new file only if the old one's blocks were free: the check lets it
    // through, the write itself runs out of room.
    std::string text;
    // 800 lines of 50 bytes make exactly 40000 bytes, padded to 40064. That fits the 64k disk only
    // if the 40000-byte old file's space is counted as free.
    while (text.size() < 40000)
        text += "a line of the document that is about to be saved\r\n";
    SaveFixture t(text);
    const std::string disk = (t.dir.path() / "disk").string();
    std::filesystem::create_directory(disk);
    // Mounting needs root and mount namespaces, so the test is skipped where it cannot have its
    // own small disk.
    if (!testing::mount_private_tmpfs(disk, "size=64k")) GTEST_SKIP() << "no private tmpfs here";
    // The mount is detached when the test ends, including after a failed ASSERT.
    struct Unmount {
        std::string at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{disk};
    const std::string old(40000, 'o');
    t.dir.write("disk/doc.txt", old);
    ScriptedDialog d;
    auto r = t.save("disk/doc.txt", d);
    EXPECT_EQ(r.message, "Not enough room on this disk for file");
    EXPECT_EQ(t.dir.read("disk/doc.txt"), old);
    EXPECT_EQ(testing::names_in(disk), (Names{"doc.txt"}));

    // More than the disk holds at all: refused before anything is written.
    LineArea huge = testing::area_of_stream(text + text, t.g);
    ScriptedDialog d2;
    SaveRequest req = with_backup(BackupPolicy::none);
    req.target = "disk/new.txt";
    r = save_records(huge, RecordIndex{0}, huge.end(), t.files, req, d2);
    EXPECT_EQ(r.message, "Not enough room on this disk for file");
    EXPECT_EQ(testing::names_in(disk), (Names{"doc.txt"}));
    EXPECT_EQ(d2.shown,
              (Names{std::string(spec_accepted_message), std::string(checking_space_message)}));

    // The disk made read-only.
    ASSERT_EQ(::mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    ScriptedDialog d3;
    r = t.save("disk/doc.txt", d3);
    EXPECT_EQ(r.message, "Disk is Write-Protected!!!");
    r = t.save("disk/other.txt", d3);
    EXPECT_EQ(r.message, "Disk is Write-Protected!!!");
    EXPECT_EQ(t.dir.read("disk/doc.txt"), old);
}

TEST(SaveFailures, AReadOnlyDirectoryOrFile) {
    SaveFixture t;
    // The temporary directory is opened to others so that the unprivileged child can reach the
    // files in it.
    std::filesystem::permissions(t.dir.path(), std::filesystem::perms(0755));
    std::filesystem::create_directory("locked");
    t.dir.write("locked/doc.txt", old_text);
    t.dir.write("mine.txt", old_text);
    // The file in "locked" is itself writable, so the refusal there comes from the 0555 directory
    // alone.
    std::filesystem::permissions("locked/doc.txt", std::filesystem::perms(0666));
    std::filesystem::permissions("locked", std::filesystem::perms(0555));
    std::filesystem::permissions("mine.txt", std::filesystem::perms(0444));
    // 1: wrong message for the directory, 2: for the file, 3: a file changed
    int result = testing::run_unprivileged([&] {
        ScriptedDialog d;
        auto r = t.save("locked/doc.txt", d);
        if (r.message != "Access denied. Check specification.") return 1;
        r = t.save("mine.txt", d);
        if (r.message != "Access denied. Check specification.") return 2;
        if (t.dir.read("locked/doc.txt") != old_text || t.dir.read("mine.txt") != old_text)
            return 3;
        return 0;
    });
    // Write permission is given back so that the temporary directory can be removed.
    std::filesystem::permissions("locked", std::filesystem::perms(0755));
    if (result == -1) GTEST_SKIP() << "no unprivileged user to run as";
    EXPECT_EQ(result, 0);
    EXPECT_EQ(testing::names_in(t.dir.path() / "locked"), (Names{"doc.txt"}));
}

// (write_stream itself: the sanitizers' own checks of a virtual call need descriptors too)
TEST(SaveFailures, TooManyOpenFiles) {
    SaveFixture t;
    rlimit old{};
    ::getrlimit(RLIMIT_NOFILE, &old);
    // Opening and closing a file finds the lowest free descriptor number. Setting the soft limit
    // to it (for example 3 when 0 to 2 are open) leaves no number for the save to open.
    int lowest_free = ::open("/dev/null", O_RDONLY);
    ::close(lowest_free);
    rlimit low = old;
    low.rlim_cur = static_cast<rlim_t>(lowest_free);
    ::setrlimit(RLIMIT_NOFILE, &low);
    auto r = write_stream(t.area, RecordIndex{0}, t.area.end(), t.files, "doc.txt");
    ::setrlimit(RLIMIT_NOFILE, &old);
    EXPECT_EQ(dos_error_message(r.error), "Too many open files");
    // The failed write leaves no file behind, not even a partly written one.
    EXPECT_EQ(testing::names_in(t.dir.path()), Names{});
}

TEST(SaveKeeps, PermissionsAndLinks) {
    SaveFixture t;
    t.dir.write("private.txt", old_text);
    std::filesystem::permissions("private.txt", std::filesystem::perms(0640));
    ScriptedDialog d;
    ASSERT_TRUE(t.save("private.txt", d).ok());
    struct stat st {};
    ::stat("private.txt", &st);
    // The existing file's mode 0640 survives the save.
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    t.dir.write("real.txt", old_text);
    std::filesystem::create_symlink("real.txt", "link.txt");
    ASSERT_TRUE(t.save("link.txt", d).ok());
    EXPECT_TRUE(std::filesystem::is_symlink("link.txt")) << "the link stays a link";
    // Saving through the link writes the file it points to.
    EXPECT_EQ(t.dir.read("real.txt"), t.saved_file());

    mode_t mask = ::umask(022);
    ASSERT_TRUE(t.save("new.txt", d).ok());
    ::umask(mask);
    ::stat("new.txt", &st);
    // With the umask set to 022, the test expects 0644, which is 0666 with the 022 bits cleared.
    EXPECT_EQ(st.st_mode & 07777, 0644u) << "a new file as the umask says";
}

TEST(SaveProgress, MessagesInOrder) {
    SaveFixture t;
    ScriptedDialog d;
    auto r = t.save("doc.txt", d);
    ASSERT_TRUE(r.ok());
    // The three progress messages, shown in this order for a save that succeeds.
    EXPECT_EQ(d.shown, (Names{"File Specification accepted.....",
                              ".... Checking if sufficient disk space for file ....",
                              ".... Writing File to Disk ...."}));
}

// Each case gives {words, sentences} under testing::sentence_rule. For example, "a . b" has 3
// words, and its period follows a blank, so it ends no sentence. "3.14" ends none because a digit
// follows the period. In the quote case, both '"' after "stop." and ')' after "left." end a
// sentence, which gives 2.
TEST(SaveCounts, WordsAndSentences) {
    struct Case {
        const char* text;
        TextCounts counts;
    };
    const Case cases[] = {
        {"One two three.\r\n", {3, 1}},
        {"Is it? Yes! It is.\r\n", {5, 3}},
        {"He said \"stop.\" Then (he left.)\r\n", {6, 2}},
        {"a . b\r\n", {3, 0}},                    // a period alone after a blank
        {"3.14 and 2.5 ok\r\n", {4, 0}},          // no blank after the period
        {"soft\xFA period\r\n", {2, 0}},          // the soft period never ends one
        {"end.\r\nnext line.\r\n", {3, 2}},       // the line end follows the period
        {"  \r\n\x0C\xFF\x17word\r\n", {1, 0}},   // special lines hold no words
        {"bo\xFF\x01ld.\xFF\x02 x\r\n", {2, 1}},  // markers split nothing
        {"hard\x16space\r\n", {2, 0}},            // the hard space is below blank
    };
    const Geometry g = Geometry::make(100, 6);
    for (const auto& c : cases) {
        LineArea area = testing::area_of_stream(c.text, g);
        EXPECT_EQ(count_words(area, RecordIndex{0}, area.end(), testing::sentence_rule), c.counts)
            << c.text;
    }
    LineArea area = testing::area_of_stream("Some words.\r\n", g);
    // With a null sentence rule, even the words are not counted.
    EXPECT_EQ(count_words(area, RecordIndex{0}, area.end(), nullptr), TextCounts{})
        << "no sentence rule, no counts";
}

// Figures are right-aligned in six places and widen beyond that. The word and sentence lines
// appear only with at least one sentence and fewer than 40 words a sentence: 80 over 2 drops them,
// 79 over 2 keeps them.
TEST(SaveCounts, ReportLines) {
    EXPECT_EQ(save_report_lines(256, 384, {12, 2}),
              (Names{"  Bytes read from disk----:    256", "  Bytes written to disk---:    384",
                     "          words to disk---:     12", "      sentences to disk---:      2"}));
    EXPECT_EQ(save_report_lines(0, 128, {5, 0}),
              (Names{"  Bytes read from disk----:      0", "  Bytes written to disk---:    128"}))
        << "no sentence: no counts";
    EXPECT_EQ(save_report_lines(0, 128, {80, 2}).size(), 2u) << "40 words a sentence: no counts";
    EXPECT_EQ(save_report_lines(0, 128, {79, 2}).size(), 4u);
    EXPECT_EQ(save_report_lines(52428800, 52428928, {1234567, 98765}),
              (Names{"  Bytes read from disk----: 52428800", "  Bytes written to disk---: 52428928",
                     "          words to disk---: 1234567", "      sentences to disk---:  98765"}))
        << "large figures widen";
}

TEST(SaveCounts, TheSaveCountsWhatItWrites) {
    SaveFixture t("First one. Second one.\r\nThird\r\n");
    ScriptedDialog d;
    SaveRequest req = with_backup(BackupPolicy::none);
    req.sentence_test = testing::sentence_rule;
    auto r = t.save("doc.txt", d, req);
    ASSERT_TRUE(r.ok());
    // "First one. Second one." and "Third" make 5 words. The two periods followed by blanks make 2
    // sentences, and the 31-byte stream pads to 128.
    EXPECT_EQ(r.counts, (TextCounts{5, 2}));
    EXPECT_EQ(r.bytes_written, 128u);
}

// The current file of the editor: its lines, or the whole lines of its marked area, and
// what a save changes in the file's state.
TEST(SaveCurrentFile, WholeFileOrMarkedLines) {
    TempDir dir{TempDir::Cwd::enter};
    testing::EditorHarness h;
    auto& ed = h.ed;
    ed->defaults.set_byte(dflt::backup_mode, 2);
    dir.write("doc.txt", "one\r\ntwo\r\nthree\r\n");
    ASSERT_EQ(testing::load(*ed, "doc.txt"), LoadStatus::ok);
    FileState& f = ed->cur();
    // The file is flagged modified so that the save under its own name can be seen to clear the
    // flag.
    f.modified = true;

    ed->mark.type = MarkType::string;
    ed->mark.complete = true;
    // The mark starts inside a line, yet the marked-area save below writes the whole lines it
    // covers.
    ed->mark.start = {f.first + 2, TextColumn{2}};  // "two" from its second column
    ed->mark.end = {f.first + 3, TextColumn{1}};
    ScriptedDialog d;
    auto r = save_current_file(*ed, SaveMode::marked_area, "part.txt", d, nullptr);
    ASSERT_TRUE(r.ok()) << r.message;
    // "two\r\nthree\r\n" is 12 bytes, and 116 Ctrl Z bytes pad it to 128.
    EXPECT_EQ(dir.read("part.txt"), "two\r\nthree\r\n" + std::string(116, '\x1A'));
    EXPECT_EQ(f.name, "doc.txt") << "the marked area leaves the file's name alone";
    EXPECT_TRUE(f.modified);

    // Saving under the file's own name backs up the old file without a question (this dialog holds
    // no answers). It sets the file's backup flag and clears modified.
    r = save_current_file(*ed, SaveMode::save_and_edit, "doc.txt", d, nullptr);
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_TRUE(r.backup_made);
    EXPECT_TRUE(f.backup_made);
    EXPECT_FALSE(f.modified);
    EXPECT_EQ(dir.read("doc.BAK"), "one\r\ntwo\r\nthree\r\n");
    // 17 is the loaded file's size (5 + 5 + 7). No word lines appear because no sentence rule was
    // given, so the counts stay zero.
    EXPECT_EQ(save_report(*ed, r),
              (Names{"  Bytes read from disk----:     17", "  Bytes written to disk---:    128"}))
        << "the bytes of the file as read";

    // part.txt now exists and is not the file's name, so the replace question comes and is
    // answered yes.
    ScriptedDialog yes({true});
    r = save_current_file(*ed, SaveMode::save_and_edit, "part.txt", yes, nullptr);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(f.name, "part.txt") << "saved under a new name, the file takes it";

    ed->mark.clear();
    r = save_current_file(*ed, SaveMode::marked_area, "x.txt", d, nullptr);
    // With no mark, a marked-area save fails before writing anything.
    EXPECT_EQ(r.message, "Block not defined");
}

}  // namespace
}  // namespace kalmir
