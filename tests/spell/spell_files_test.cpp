// Where the checker finds its dictionary and keeps the add list: the spelling directory
// through the drive table, the machine's dictionary when the directory has none, missing
// and unreadable dictionaries, and the add list made, read, appended to and kept.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "editor/spell/add_list.h"
#include "editor/spell/dictionary_files.h"
#include "editor/spell/spell_checker.h"
#include "tests/spell/spell_test_support.h"

namespace kalmir::spell {
namespace {

using testing::ScratchDir;

// checker_with builds a checker on the fixture's file system, by default with no machine
// dictionaries so only the spelling directory is searched; tests needing a fallback pass their
// own.
class SpellFiles : public ::testing::Test {
  protected:
    SpellChecker checker_with(SystemDictionaries system = testing::no_system_dictionaries()) {
        return SpellChecker(files, std::move(system));
    }

    ScratchDir scratch;
    platform::DosFileSystem files{platform::DriveTable()};
    std::string dir = scratch.dictionary_copy("utf8", "dic");
    // The add list lives beside the dictionary in the spelling directory under the name
    // kalmir.add.
    std::string add_list = dir + "/kalmir.add";
};

// A backslash is added only when the path does not already end in a separator; a trailing slash is
// kept as it is, and an empty path yields the bare name.
TEST(SpellingFile, JoinsPathAndNameWithABackslash) {
    EXPECT_EQ(spelling_file("a:\\klm_dic", "kalmir.dic"), "a:\\klm_dic\\kalmir.dic");
    EXPECT_EQ(spelling_file("a:\\klm_dic\\", "kalmir.dic"), "a:\\klm_dic\\kalmir.dic");
    EXPECT_EQ(spelling_file("/usr/dic/", "kalmir.dic"), "/usr/dic/kalmir.dic");
    EXPECT_EQ(spelling_file("", "kalmir.dic"), "kalmir.dic");
}

// DICPATH is split on colons, the empty item between the two colons is skipped, and its
// directories lead the list in order, so at least two entries are expected.
TEST(SystemDictionaries, DicpathDirectoriesComeFirstInTheirOrder) {
    const char* old = std::getenv("DICPATH");
    const std::string saved = old ? old : "";
    ::setenv("DICPATH", "/first/dictionaries::/second/dictionaries", 1);
    // The environment is read once and restored straight away, before any assert can stop the
    // test, so later tests see DICPATH as it was.
    const auto system = SystemDictionaries::from_environment();
    if (old)
        ::setenv("DICPATH", saved.c_str(), 1);
    else
        ::unsetenv("DICPATH");
    ASSERT_GE(system.directories.size(), 2u);
    EXPECT_EQ(system.directories[0], "/first/dictionaries");
    EXPECT_EQ(system.directories[1], "/second/dictionaries");
}

// The encoding after a dot and the modifier after @ are dropped; C, POSIX, the empty string and
// any value holding a slash or path dots give an empty language, so no locale value can name a
// path.
TEST(LanguageOfLocale, TakesTheLanguageTagOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de_DE"},
        {"en_GB", "en_GB"},
        {"fr_FR@euro", "fr_FR"},
        {"nl", "nl"},
        {"C", ""},
        {"C.UTF-8", ""},
        {"POSIX", ""},
        {"../../etc/x", ""},
        {"de_DE/../x", ""},
        {"", ""},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(language_of_locale(locale), language) << locale;
}

// With drive A mapped to the scratch directory, the DOS path a:\klm_dic reaches scratch/klm_dic,
// the dictionary is found under an upper-case name, and opening creates the add list there.
TEST_F(SpellFiles, TheSpellingDirectoryThroughTheDriveTable) {
    // This local file system, with A mapped, replaces the fixture's unmapped one for this test.
    platform::DosFileSystem mapped{platform::DriveTable("A=" + scratch.str())};
    std::filesystem::rename(scratch.path() / "dic", scratch.path() / "klm_dic");
    std::filesystem::rename(scratch.path() / "klm_dic/kalmir.dic",
                            scratch.path() / "klm_dic/KALMIR.DIC");  // either case
    SpellChecker checker(mapped, testing::no_system_dictionaries());
    ASSERT_EQ(checker.open("a:\\klm_dic"), OpenStatus::ready);
    EXPECT_EQ(checker.dictionary_path(), scratch.str() + "/klm_dic/KALMIR.DIC");
    EXPECT_EQ(checker.check("hello"), CheckResult::accepted);
    EXPECT_TRUE(std::filesystem::exists(scratch.path() / "klm_dic/kalmir.add"));
}

// Opening another directory replaces both dictionary and add list: dog is unknown to the Latin-1
// copy, zorp stays in the first directory's list, and the new directory gets a freshly made list.
TEST_F(SpellFiles, AnotherSpellingDirectoryStartsAfresh) {
    auto checker = checker_with();
    ASSERT_EQ(checker.open(dir), OpenStatus::ready);
    ASSERT_EQ(checker.add("zorp"), AddStatus::added);
    auto other = scratch.dictionary_copy("latin1", "other");
    ASSERT_EQ(checker.open(other), OpenStatus::ready);
    EXPECT_EQ(checker.dictionary_path(), other + "/kalmir.dic");
    EXPECT_EQ(checker.check("dog"), CheckResult::not_found);
    EXPECT_EQ(checker.check("zorp"), CheckResult::not_found);  // added to the other list
    EXPECT_TRUE(checker.add_list_created());
}

// When the spelling directory has no dictionary, the machine directories are searched for one
// named after the language; the missing /nowhere is passed over.
TEST_F(SpellFiles, FallsBackToTheMachinesDictionaryForTheLanguage) {
    // A machine directory with a "de_DE" dictionary (the test dictionary under that name).
    auto machine = scratch.path() / "machine";
    std::filesystem::create_directories(machine);
    std::filesystem::copy_file(testing::fixture_dir("utf8") / "kalmir.aff", machine / "de_DE.aff");
    std::filesystem::copy_file(testing::fixture_dir("utf8") / "kalmir.dic", machine / "de_DE.dic");
    scratch.write("empty/readme", "");

    // Machine directories, the language, and no user directory.
    auto checker = checker_with({{"/nowhere", machine.string()}, "de_DE", {}});
    ASSERT_EQ(checker.open(scratch.str() + "/empty"), OpenStatus::ready);
    EXPECT_EQ(checker.dictionary_path(), (machine / "de_DE.dic").string());
    // The fallback is the UTF-8 test dictionary under another name, so PC-set words are converted
    // as before.
    EXPECT_EQ(checker.check("caf\x82"), CheckResult::accepted);
    // The add list still lives in the spelling directory.
    EXPECT_TRUE(checker.add_list_created());
    EXPECT_TRUE(std::filesystem::exists(scratch.path() / "empty/kalmir.add"));
}

// No xx_XX dictionary exists, so the machine's en_US is used; the test depends on the real system
// dictionary and skips when it is absent.
TEST_F(SpellFiles, FallsBackToEnglishOfTheMachine) {
    const std::string machine = "/usr/share/hunspell";
    if (!std::filesystem::exists(machine + "/en_US.dic")) GTEST_SKIP() << "no en_US dictionary";
    auto checker = checker_with({{machine}, "xx_XX", {}});
    // The spelling directory is not there at all: checking works, adding does not.
    ASSERT_EQ(checker.open(scratch.str() + "/absent"), OpenStatus::ready);
    EXPECT_EQ(checker.dictionary_path(), machine + "/en_US.dic");
    EXPECT_EQ(checker.check("encyclopedia"), CheckResult::accepted);
    EXPECT_EQ(checker.check("encyclopeadia"), CheckResult::not_found);
    // Opening does not create the missing spelling directory, so there is nowhere for an add list,
    // and the DOS error is kept for add_error to report.
    EXPECT_FALSE(checker.add_list_open());
    EXPECT_EQ(checker.add_error(), platform::DosError::path_not_found);
    EXPECT_EQ(checker.add("encyclopeadia"), AddStatus::no_add_list);
    EXPECT_FALSE(std::filesystem::exists(scratch.path() / "absent"));
}

// A spell path that does not exist gives way to the user's directory, except when its drive is
// mapped, when the user directory is empty, or when the path is empty and means the current
// directory.
TEST(SpellingDirectory, AMissingOneGivesWayToTheUsersOwnUnlessItsDriveIsMapped) {
    // Enters a temporary current directory, which the unmapped drive A stands for here.
    test_support::TempDir here(test_support::TempDir::Cwd::enter);  // holds no klm_dic
    here.write("made/readme", "");
    platform::DosFileSystem files{platform::DriveTable("B=" + here.path().string())};
    // This directory is only compared as a string, never created.
    const std::string user = "/home/ann/.local/share/kalmir";
    struct Case {
        const char* spell_path;
        std::string user_directory;
        std::string directory;
    };
    const Case cases[] = {
        {"a:\\klm_dic", user, user},  // the shipped path, standing for ./klm_dic
        {"klm_dic", user, user},
        {"a:\\made", user, "a:\\made"},
        {"A:\\MADE\\", user, "A:\\MADE\\"},    // there, in another case
        {"b:\\klm_dic", user, "b:\\klm_dic"},  // a mapped drive: the user's to mend
        {"a:\\klm_dic", "", "a:\\klm_dic"},    // no user directory
        {"", user, ""},                        // the current directory
    };
    // A kept spell path comes back exactly as given, with its case and any trailing backslash.
    for (const auto& c : cases)
        EXPECT_EQ(spelling_directory(files, c.spell_path, c.user_directory), c.directory)
            << c.spell_path << " | " << c.user_directory;
}

// A fresh start: no spelling directory, no user directory yet. The word added goes to the
// user's own directory (made for the user alone), never into the current directory, and a
// new start finds it there.
TEST_F(SpellFiles, AWordAddedOnAFreshStartIsKeptInTheUsersDirectory) {
    // The current directory is checked to be empty at the end, so the add list must not land here.
    test_support::TempDir here(test_support::TempDir::Cwd::enter);
    const std::string machine = scratch.dictionary_copy("utf8", "machine");
    std::filesystem::rename(machine + "/kalmir.aff", machine + "/en_US.aff");
    std::filesystem::rename(machine + "/kalmir.dic", machine + "/en_US.dic");
    const auto user = scratch.path() / "home/.local/share/kalmir";
    // Directory and language match the renamed files, so open finds the fallback dictionary; the
    // user directory does not exist yet.
    const SystemDictionaries system{{machine}, "en_US", user.string()};

    auto checker = checker_with(system);
    ASSERT_EQ(checker.open("a:\\klm_dic"), OpenStatus::ready);
    // a:\klm_dic is missing from the current directory, so the user directory becomes the spelling
    // directory.
    EXPECT_EQ(checker.directory(), user.string());
    EXPECT_EQ(checker.check("zorp"), CheckResult::not_found);
    ASSERT_EQ(checker.add("zorp"), AddStatus::added);
    // Entries are written with CR LF line ends.
    EXPECT_EQ(scratch.read("home/.local/share/kalmir/kalmir.add"), "zorp\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(user.c_str(), &st), 0);
    // The user directory is created readable, writable and searchable by its owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(std::filesystem::is_empty(here.path())) << "nothing in the current directory";

    // A second checker with the same settings reads the add list back from the user directory.
    auto again = checker_with(system);
    ASSERT_EQ(again.open("a:\\klm_dic"), OpenStatus::ready);
    EXPECT_EQ(again.check("zorp"), CheckResult::accepted);
}

// The machine directory lacks an en_US dictionary too, so open reports not_found and makes no add
// list.
TEST_F(SpellFiles, NoDictionaryAnywhere) {
    scratch.write("empty/readme", "");
    auto checker = checker_with({{scratch.str() + "/empty"}, "en_US", {}});
    EXPECT_EQ(checker.open(scratch.str() + "/empty"), OpenStatus::not_found);
    EXPECT_FALSE(checker.is_resident());
    EXPECT_EQ(checker.check("hello"), CheckResult::dictionary_unreadable);
    EXPECT_FALSE(std::filesystem::exists(scratch.path() / "empty/kalmir.add"));
}

// Each case spoils one file of a fresh copy; open must report unreadable rather than fall back to
// en_US, whether that machine dictionary exists or not.
TEST_F(SpellFiles, ADictionaryThatIsThereButCannotBeRead) {
    const std::string en = "/usr/share/hunspell";
    struct Case {
        const char* what;
        void (*spoil)(const std::filesystem::path&);
    };
    // A word file without its leading count line, an empty word file, and a directory in place of
    // either file each count as unreadable.
    const Case cases[] = {
        {"no affix file", [](const auto& d) { std::filesystem::remove(d / "kalmir.aff"); }},
        {"no word count",
         [](const auto& d) { std::ofstream(d / "kalmir.dic", std::ios::binary) << "hello\n"; }},
        {"an empty word file",
         [](const auto& d) { std::ofstream(d / "kalmir.dic", std::ios::binary); }},
        {"a directory",
         [](const auto& d) {
             std::filesystem::remove(d / "kalmir.dic");
             std::filesystem::create_directory(d / "kalmir.dic");
         }},
        {"an affix directory",
         [](const auto& d) {
             std::filesystem::remove(d / "kalmir.aff");
             std::filesystem::create_directory(d / "kalmir.aff");
         }},
    };
    for (const auto& c : cases) {
        ScratchDir own;
        auto spoilt = own.dictionary_copy("utf8", "dic");
        c.spoil(spoilt);
        // Even with a machine dictionary to fall back on, the user's broken one is told.
        auto checker = checker_with({{en}, "en_US", {}});
        EXPECT_EQ(checker.open(spoilt), OpenStatus::unreadable) << c.what;
        EXPECT_EQ(checker.check("hello"), CheckResult::dictionary_unreadable) << c.what;
    }
}

// Opening makes an empty add list when none exists and add_list_created reports it; a second
// checker opening the same directory finds the list and reports false.
TEST_F(SpellFiles, TheAddListIsMadeOnFirstUse) {
    auto checker = checker_with();
    ASSERT_EQ(checker.open(dir), OpenStatus::ready);
    EXPECT_TRUE(checker.add_list_created());
    EXPECT_TRUE(checker.add_list_open());
    EXPECT_EQ(scratch.read("dic/kalmir.add"), "");

    auto again = checker_with();
    ASSERT_EQ(again.open(dir), OpenStatus::ready);
    EXPECT_FALSE(again.add_list_created());
}

// add drops a sentence's period but keeps an abbreviation's, writes a word once, and of words
// joined by a hard space writes only the unknown part without its soft period; known words still
// report added.
TEST_F(SpellFiles, AnAddedWordIsFoundAfterARestart) {
    {
        auto checker = checker_with();
        ASSERT_EQ(checker.open(dir), OpenStatus::ready);
        EXPECT_EQ(checker.check("Kalmir"), CheckResult::not_found);
        EXPECT_EQ(checker.add("Kalmir."), AddStatus::added);  // the sentence's period stays out
        EXPECT_EQ(checker.check("Kalmir"), CheckResult::accepted);
        EXPECT_EQ(checker.add("e.g."), AddStatus::added);               // an abbreviation's stay in
        EXPECT_EQ(checker.add("Kalmir"), AddStatus::added);             // once is enough
        EXPECT_EQ(checker.add("z\x81rp"), AddStatus::added);            // zürp
        EXPECT_EQ(checker.add("hello"), AddStatus::added);              // known already
        EXPECT_EQ(checker.add("hello\x16zorp\xFA"), AddStatus::added);  // the unknown one
    }
    EXPECT_EQ(scratch.read("dic/kalmir.add"), "Kalmir\r\ne.g.\r\nz\x81rp\r\nzorp\r\n");
    auto restarted = checker_with();
    ASSERT_EQ(restarted.open(dir), OpenStatus::ready);
    EXPECT_EQ(restarted.check("Kalmir"), CheckResult::accepted);
    // Added words are accepted with a leading capital or in all capitals, like dictionary words.
    EXPECT_EQ(restarted.check("KALMIR"), CheckResult::accepted);
    EXPECT_EQ(restarted.check("e.g."), CheckResult::accepted);
    EXPECT_EQ(restarted.check("Z\x81rp"), CheckResult::accepted);
    EXPECT_EQ(restarted.check("Z\x9ARP"), CheckResult::accepted);
    EXPECT_EQ(restarted.check("Kalmyr"), CheckResult::not_found);
}

// Reading copes with blank lines, surrounding spaces, LF-only ends and a last line with no end;
// adding appends after the existing bytes, closing the unfinished last line with CR LF first.
TEST_F(SpellFiles, AddingKeepsEarlierEntries) {
    // Written by hand: no line break at the end, blank lines, a DOS end-of-file mark.
    scratch.write("dic/kalmir.add", "\r\n  zorp \r\nquux\n\nblarg");
    auto checker = checker_with();
    ASSERT_EQ(checker.open(dir), OpenStatus::ready);
    for (const char* w : {"zorp", "quux", "blarg"})
        EXPECT_EQ(checker.check(w), CheckResult::accepted) << w;
    EXPECT_EQ(checker.add("frob"), AddStatus::added);
    EXPECT_EQ(scratch.read("dic/kalmir.add"), "\r\n  zorp \r\nquux\n\nblarg\r\nfrob\r\n");
}

TEST_F(SpellFiles, AWordAddedSurvivesTheProgramBeingKilledRightAfter) {
    // The child adds a word and kills itself at once, so the word must reach the file before add
    // returns; a child that fails to open or add exits with 1 and fails the test.
    EXPECT_EXIT(
        {
            auto checker = checker_with();
            if (checker.open(dir) == OpenStatus::ready && checker.add("zorp") == AddStatus::added)
                std::raise(SIGKILL);
            std::exit(1);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    auto restarted = checker_with();
    ASSERT_EQ(restarted.open(dir), OpenStatus::ready);
    EXPECT_EQ(restarted.check("zorp"), CheckResult::accepted);
}

// After close_add_list, add refuses with no_add_list; reopening the same directory reads the list
// again and picks up what was written while it was closed.
TEST_F(SpellFiles, TheAddListIsReopenedAfterAWalk) {
    auto checker = checker_with();
    ASSERT_EQ(checker.open(dir), OpenStatus::ready);
    checker.close_add_list();
    EXPECT_FALSE(checker.add_list_open());
    EXPECT_EQ(checker.add("zorp"), AddStatus::no_add_list);
    EXPECT_EQ(checker.check("zorp"), CheckResult::not_found);

    // Written meanwhile by another hand; the dictionary stays loaded.
    scratch.write("dic/kalmir.add", "zorp\r\n");
    ASSERT_EQ(checker.open(dir), OpenStatus::ready);
    EXPECT_TRUE(checker.add_list_open());
    EXPECT_FALSE(checker.add_list_created());
    EXPECT_EQ(checker.check("zorp"), CheckResult::accepted);
}

// A directory or a symlink to /dev/zero at the add list path gives access_denied, while the
// dictionary still opens and checking works.
TEST_F(SpellFiles, AnAddListThatCannotBeOpened) {
    // A directory, and a device that would read zeros for ever: neither is a file.
    for (bool device : {false, true}) {
        std::filesystem::remove(add_list);
        if (device)
            std::filesystem::create_symlink("/dev/zero", add_list);
        else
            std::filesystem::create_directory(add_list);
        auto checker = checker_with();
        ASSERT_EQ(checker.open(dir), OpenStatus::ready);  // checking still works
        EXPECT_EQ(checker.check("hello"), CheckResult::accepted);
        EXPECT_FALSE(checker.add_list_open());
        EXPECT_EQ(checker.add_error(), platform::DosError::access_denied) << device;
        EXPECT_EQ(checker.add("zorp"), AddStatus::no_add_list);
    }
}

TEST_F(SpellFiles, AnAddListThatRefusesTheWord) {
    // A file size limit of 0 makes every write fail as on a full disk (with SIGXFSZ ignored,
    // as it is while the program holds the terminal).
    auto checker = checker_with();
    ASSERT_EQ(checker.open(dir), OpenStatus::ready);
    ASSERT_TRUE(checker.add_list_open());
    rlimit old_limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    rlimit none = old_limit;
    none.rlim_cur = 0;
    // SIGXFSZ is ignored before the limit drops so the failed write returns an error instead of
    // killing the test process; limit and handler are both restored before any expectation is
    // checked.
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
    auto added = checker.add("zorp");
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);
    // A refused write reports write_failed, keeps disk_full as the error, and leaves the word
    // unknown to check as well.
    EXPECT_EQ(added, AddStatus::write_failed);
    EXPECT_EQ(checker.add_error(), platform::DosError::disk_full);
    EXPECT_EQ(checker.check("zorp"), CheckResult::not_found);
}

// Lines split on LF with CR and spaces trimmed, blank lines and a line holding only the
// end-of-file mark skipped; a 256-byte line is dropped while a 255-byte one is kept.
TEST(AddListWords, OneWordALine) {
    EXPECT_EQ(add_list_words("one\r\ntwo\n\n  three \r\n\x1A"),
              (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(add_list_words("last"), (std::vector<std::string>{"last"}));
    EXPECT_TRUE(add_list_words("").empty());
    EXPECT_TRUE(add_list_words("\r\n \r\n").empty());
    EXPECT_EQ(add_list_words(std::string(256, 'x') + "\nshort\n" + std::string(255, 'y')),
              (std::vector<std::string>{"short", std::string(255, 'y')}));
}

}  // namespace
}  // namespace kalmir::spell
