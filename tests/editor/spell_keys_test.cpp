// The spelling keys in the edit loop: the walk from word to word (the right margin, special
// and blank lines), where the cursor and the window stop, Esc and other keys during a walk,
// Ctrl O's verdicts, the add list across walks and runs, and the dictionary-location dialog.
// The stories told from the keyboard alone are scenario folders (tests/scenarios/spell_*).
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_table.h"
#include "editor/core/edit_loop.h"
#include "editor/screen/screen.h"
#include "editor/spell/spell_commands.h"
#include "editor/spell/spell_walk.h"
#include "tests/support/editor_harness.h"

namespace kalmir {
namespace {

using spell::WordPlace;

const std::filesystem::path walk_dictionary =
    std::filesystem::path(KALMIR_SOURCE_DIR) / "tests/spell/fixtures/walk";

std::string read_all(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// An editor on some lines, its spelling directory a scratch directory holding the test
// dictionary (or nothing), its checker finding no dictionary of the machine.
class SpellKeys : public ::testing::Test {
  protected:
    void SetUp() override { std::filesystem::copy(walk_dictionary, dir.path() / "dic"); }

    void start(const std::vector<std::string>& lines, std::string spell_path = {}) {
        h = std::make_unique<testing::EditorHarness>();
        commands = std::make_unique<CommandTable>(build_command_table());
        spell::register_spell_commands(*commands, {{}, "en_US", {}});
        h->ed->commands = commands.get();
        h->ed->defaults.set_text(dflt::spell_path,
                                 spell_path.empty() ? dictionary_dir() : spell_path);
        h->add_file("T.TXT", lines);
        // margins 1 and 74: the cursor may stand on every word the walk finds
        h->set_ruler("L" + std::string(72, ' ') + "R");
        init_screen(ed());
    }
    // The keys, run through the edit loop until they are used up.
    void press(std::string_view keys) {
        h->type(keys);
        try {
            edit_loop(ed(), *commands);
        } catch (const platform::InputExhausted&) {
        }
    }

    Editor& ed() { return *h->ed; }
    std::string dictionary_dir() const { return (dir.path() / "dic").string(); }
    std::string add_list() const { return read_all(dir.path() / "dic" / "kalmir.add"); }
    std::string message() const {
        std::string m = h->message();
        return m.substr(0, m.find_last_not_of(' ') + 1);
    }
    // The cursor as (text line, text column).
    std::pair<int, int> cursor() {
        const FileState& f = ed().cur();
        return {static_cast<int>(f.cursor_record() - f.first), f.text_column().value};
    }

    testing::TempDir dir;
    std::unique_ptr<testing::EditorHarness> h;
    std::unique_ptr<CommandTable> commands;
};

// ---- the walk over the lines ------------------------------------------------------------

struct WalkCase {
    const char* what;
    std::vector<std::string> lines;  // "#" makes a line a special line
    std::pair<int, int> from;        // text line, column
    int margin;
    std::optional<std::pair<int, int>> expected;
};

TEST_F(SpellKeys, WalkGoesToTheNextWordLeftOfTheMargin) {
    const std::vector<WalkCase> cases = {
        {"the next word on the line", {"one two"}, {1, 1}, 74, {{1, 5}}},
        {"from inside a word", {"one  two"}, {1, 2}, 74, {{1, 6}}},
        {"from a blank", {"one   two"}, {1, 4}, 74, {{1, 7}}},
        {"a word starting left of R is checked", {"one   longword"}, {1, 1}, 8, {{1, 7}}},
        {"a word starting at R is not", {"one    far", "two"}, {1, 1}, 8, {{2, 1}}},
        {"a line whose only word is right of R",
         {"one", "         far", " two"},
         {1, 1},
         5,
         {{3, 2}}},
        {"blank and special lines passed over",
         {"one", "", "#Header text", "   two"},
         {1, 1},
         74,
         {{4, 4}}},
        {"from a special line", {"#Footer words", "two"}, {1, 1}, 74, {{2, 1}}},
        {"the last word of the text", {"one", "", "#page"}, {1, 1}, 74, std::nullopt},
    };
    for (const auto& c : cases) {
        std::vector<std::string> text;
        for (const auto& l : c.lines)
            text.push_back(l.starts_with('#') ? l.substr(1) : l);
        start(text);
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            if (c.lines[i].starts_with('#'))
                ed().lines[h->line(static_cast<int>(i) + 1)].set_type(
                    SpecialLineType::begin_header);
        auto next = spell::next_word_to_check(
            ed().lines, ed().cur().end, WordPlace{h->line(c.from.first), TextColumn{c.from.second}},
            TextColumn{c.margin});
        std::optional<std::pair<int, int>> got;
        if (next)
            got = std::pair{static_cast<int>(next->record - ed().cur().first), next->column.value};
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

// ---- the walk in the editor -------------------------------------------------------------

TEST_F(SpellKeys, AltZStopsOnTheUnknownWordAndGoesOnAfterIt) {
    start({"Dear Sir, we will write", "to you on Mondy at the", "office. Yours Xqzzy"});
    press("Alt-Z");
    EXPECT_EQ(message(), spell::word_not_found);
    EXPECT_EQ(cursor(), (std::pair{2, 11}));
    press("Alt-Z");
    EXPECT_EQ(message(), spell::word_not_found);
    EXPECT_EQ(cursor(), (std::pair{3, 15}));
    press("Alt-Z");
    EXPECT_EQ(message(), spell::walk_finished);
    EXPECT_EQ(cursor(), (std::pair{3, 15}));
}

TEST_F(SpellKeys, TheRulersRightMarginDecidesWhatIsChecked) {
    struct Case {
        int right_margin;
        std::string_view expected;  // "we will" then Xqzzy at column 20
    };
    for (const auto& c : {Case{20, spell::walk_finished}, Case{21, spell::word_not_found},
                          Case{74, spell::word_not_found}}) {
        start({"we will            Xqzzy"});
        h->set_ruler("L" + std::string(static_cast<std::size_t>(c.right_margin - 2), ' ') + "R");
        press("Alt-Z");
        EXPECT_EQ(message(), c.expected) << "R at " << c.right_margin;
    }
}

TEST_F(SpellKeys, AWordLeftOfTheLeftMarginIsTheOneTheKeysActOn) {
    start({"we will", "Qu to write"});
    h->set_ruler("    L" + std::string(68, ' ') + "R");
    press("Alt-Z");
    EXPECT_EQ(message(), spell::word_not_found);
    EXPECT_EQ(cursor(), (std::pair{2, 5}));  // on the margin, in "to"
    press("Ctrl-O");
    EXPECT_EQ(message(), spell::word_not_found) << "Ctrl O checks Qu";
    press("Ctrl-Z");
    EXPECT_EQ(add_list(), "Qu\r\n");
    EXPECT_EQ(message(), spell::walk_finished);
    // back on the margin after the walk has gone on, the cursor stands for "to"
    ed().cur().cursor_row = 3;
    ed().cur().set_text_column(TextColumn{5});
    press("Ctrl-O");
    EXPECT_EQ(message(), spell::word_accepted);
}

TEST_F(SpellKeys, AWordBelowTheWindowIsShownOnRowTen) {
    std::vector<std::string> lines(60, "we will write");
    lines[39] = "we will wrte";
    start(lines);
    press("Alt-Z");
    EXPECT_EQ(message(), spell::word_not_found);
    EXPECT_EQ(cursor(), (std::pair{40, 9}));
    EXPECT_EQ(ed().cur().cursor_row, 10);
    EXPECT_EQ(h->cells(10, 1, 12), "we will wrte");
    // near the end of the file the window still ends at the End line
    lines[39] = "we will write";
    lines[58] = "we wll write";
    start(lines);
    press("Alt-Z");
    EXPECT_EQ(cursor(), (std::pair{59, 4}));
    EXPECT_EQ(ed().cur().window_top, ed().cur().end - 20);
}

TEST_F(SpellKeys, EscBetweenWordsEndsTheWalkAndOtherKeysAreDropped) {
    start({"we will write to you Xqzzy"});
    press("Alt-Z a b Esc");
    EXPECT_EQ(message(), spell::walk_finished);
    EXPECT_EQ(h->text_of(1), "we will write to you Xqzzy");  // a and b were not typed
    EXPECT_EQ(cursor(), (std::pair{1, 4}));
    // the add list is closed, and opened again for the next walk
    press("Alt-Z");
    EXPECT_EQ(message(), spell::word_not_found);
}

TEST_F(SpellKeys, CheckerAnswersAsMessages) {
    struct Case {
        const char* text;
        std::string_view alt_z;   // Alt Z from the first word: the verdict on the second
        std::string_view ctrl_o;  // Ctrl O on the first word
    };
    const std::vector<Case> cases = {
        {"letter letter", spell::word_repeated, spell::word_accepted},
        {"Xqzzy xqzzy", spell::word_not_found, spell::word_not_found},
        {"office-meeting word-Xqzzy", spell::hyphenated_unresolved, spell::word_accepted},
        {"word-Xqzzy office", spell::walk_finished, spell::hyphenated_unresolved},
        {"the, the", spell::walk_finished, spell::word_accepted},
    };
    for (const auto& c : cases) {
        start({c.text});
        press("Ctrl-O");
        EXPECT_EQ(message(), c.ctrl_o) << c.text;
        EXPECT_EQ(cursor(), (std::pair{1, 1})) << "Ctrl O does not move: " << c.text;
        press("Alt-Z");
        EXPECT_EQ(message(), c.alt_z) << c.text;
    }
    // a doubled word across a line break, not across a blank or special line
    struct Across {
        std::vector<std::string> lines;
        bool second_line_special;
        std::string_view expected;
    };
    for (const auto& c : {Across{{"write the", "the letter"}, false, spell::word_repeated},
                          Across{{"write the", "", "the letter"}, false, spell::walk_finished},
                          Across{{"write", "the", "the letter"}, true, spell::walk_finished}}) {
        start(c.lines);
        if (c.second_line_special) ed().lines[h->line(2)].set_type(SpecialLineType::user_page);
        press("Alt-Z");
        EXPECT_EQ(message(), c.expected) << c.lines.size() << " lines";
    }
    // Ctrl O on the second of two equal words accepts it
    start({"the the"});
    press("Alt-Z");
    EXPECT_EQ(message(), spell::word_repeated);
    press("Ctrl-O");
    EXPECT_EQ(message(), spell::word_accepted);
}

// ---- the add list -----------------------------------------------------------------------

TEST_F(SpellKeys, CtrlZAddsTheWordForThisRunAndTheNext) {
    start({"Dear Kalmirson, we will write.", "Kalmirson will write"});
    press("Alt-Z");
    EXPECT_EQ(add_list(), "");  // made empty by the first check
    press("Ctrl-Z");
    EXPECT_EQ(message(), spell::walk_finished);  // the second Kalmirson is known now
    EXPECT_EQ(add_list(), "Kalmirson\r\n");
    // a new run takes the word in from the add list
    start({"Kalmirson"});
    press("Ctrl-O");
    EXPECT_EQ(message(), spell::word_accepted);
}

TEST_F(SpellKeys, AddListClosedAfterAWalkIsReadAgain) {
    start({"we will write", "to Zorbel"});
    press("Alt-Z");
    EXPECT_EQ(message(), spell::word_not_found);
    press("Alt-Z");
    EXPECT_EQ(message(), spell::walk_finished);
    // written by someone else while the list was closed
    std::ofstream(dir.path() / "dic" / "kalmir.add", std::ios::app) << "Zorbel\r\n";
    press("Ctrl-O");
    EXPECT_EQ(message(), spell::word_accepted);
    // after a finished walk Ctrl Z still adds the word at the cursor
    h->set_line(h->line(1), "Quorbix will write");
    ed().cur().cursor_row = 2;
    ed().cur().set_text_column(TextColumn{1});
    press("Ctrl-Z");
    EXPECT_EQ(add_list(), "Zorbel\r\nQuorbix\r\n");
}

TEST_F(SpellKeys, AnAddListThatCannotTakeTheWordSaysSo) {
    start({"Quorbix will write"});
    press("Alt-Z");  // the add list is open now
    rlimit old_limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    rlimit none = old_limit;
    none.rlim_cur = 0;
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
    ed().cur().set_text_column(TextColumn{1});
    press("Ctrl-Z");
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_EQ(message(), spell::add_list_unwritable);
    EXPECT_EQ(cursor(), (std::pair{1, 1}));  // the walk did not go on
    EXPECT_EQ(add_list(), "");
    // an add list that cannot be opened: the checks go on, the adding is refused
    std::filesystem::remove(dir.path() / "dic" / "kalmir.add");
    std::filesystem::create_directory(dir.path() / "dic" / "kalmir.add");
    start({"Quorbix will write Xqzzy"});
    press("Ctrl-Z");
    EXPECT_EQ(message(), spell::add_list_unwritable);
    press("Alt-Z");
    EXPECT_EQ(message(), spell::word_not_found);
    EXPECT_EQ(cursor(), (std::pair{1, 20}));
}

TEST_F(SpellKeys, AMailMergeGivesTheCheckerUp) {
    start({"we will write"});
    press("Ctrl-O");
    std::filesystem::remove_all(dir.path() / "dic");
    press("Ctrl-O");  // resident: the dictionary is not read again
    EXPECT_EQ(message(), spell::word_accepted);
    run_hook(ed(), &Hooks::give_up_spelling);
    press("Ctrl-O");
    EXPECT_EQ(message(), spell::path_prompt);
}

TEST_F(SpellKeys, OneCommandTableServesOneEditorAfterAnother) {
    CommandTable table = build_command_table();
    spell::register_spell_commands(table, {{}, "en_US", {}});
    std::filesystem::copy(walk_dictionary, dir.path() / "dic2");
    for (const char* word : {"letter", "Xqzzy"}) {
        // each editor with files of its own, the one before gone, and a spelling directory
        // of its own
        auto editor = std::make_unique<testing::EditorHarness>();
        editor->ed->commands = &table;
        editor->ed->defaults.set_text(dflt::spell_path,
                                      (dir.path() / (word[0] == 'l' ? "dic" : "dic2")).string());
        editor->add_file("T.TXT", {word});
        init_screen(*editor->ed);
        editor->type("Ctrl-O");
        try {
            edit_loop(*editor->ed, table);
        } catch (const platform::InputExhausted&) {
        }
        EXPECT_EQ(editor->message().starts_with(spell::word_accepted),
                  word == std::string("letter"))
            << word;
    }
}

// ---- finding the dictionary -------------------------------------------------------------

TEST_F(SpellKeys, NoDictionaryAsksForItsDirectory) {
    const std::string empty = (dir.path() / "empty").string();
    std::filesystem::create_directory(empty);
    start({"we will write to you"}, empty);
    press("Alt-Z");
    EXPECT_EQ(message(), spell::path_prompt);
    start({"we will write to you"}, empty);
    press("Alt-Z Esc");
    // Esc: the function-key line is back and nothing else happened
    EXPECT_EQ(message(), function_key_line);
    EXPECT_EQ(ed().defaults.spell_path(), empty);
}

TEST_F(SpellKeys, TheDirectoryDialogTriesAgainFromTheDirectoryGiven) {
    const std::string empty = (dir.path() / "empty").string();
    std::filesystem::create_directory(empty);
    struct Case {
        std::string typed;
        std::string_view message;
        std::string spell_path_after;
    };
    const std::vector<Case> cases = {
        {dictionary_dir(), spell::word_not_found, dictionary_dir()},
        {(dir.path() / "nowhere").string(), spell::path_refused, empty},
    };
    for (const auto& c : cases) {
        start({"we will Xqzzy"}, empty);
        press("Alt-Z");
        EXPECT_EQ(message(), spell::path_prompt);
        EXPECT_TRUE(h->on_screen(empty));
        start({"we will Xqzzy"}, empty);
        press("Alt-Z F5 \"" + c.typed + "\" F10");
        EXPECT_EQ(message(), c.message) << c.typed;
        EXPECT_EQ(ed().defaults.spell_path(), c.spell_path_after) << c.typed;
        EXPECT_FALSE(h->on_screen(empty)) << "the command line is given back";
    }
    // a directory without a dictionary asks again
    start({"we will Xqzzy"}, empty);
    press("Alt-Z F10");
    EXPECT_EQ(message(), spell::path_prompt);
}

TEST_F(SpellKeys, AnUnreadableDictionaryIsReportedAndTheCheckerGivenUp) {
    std::filesystem::copy(walk_dictionary, dir.path() / "bad");
    std::ofstream(dir.path() / "bad" / "kalmir.dic", std::ios::trunc) << "no word count\n";
    start({"we will write"}, (dir.path() / "bad").string());
    press("Ctrl-O");
    EXPECT_EQ(message(), spell::dictionary_unreadable);
    // mended, the next key makes the checker resident
    std::filesystem::copy_file(walk_dictionary / "kalmir.dic", dir.path() / "bad" / "kalmir.dic",
                               std::filesystem::copy_options::overwrite_existing);
    press("Ctrl-O");
    EXPECT_EQ(message(), spell::word_accepted);
}

}  // namespace
}  // namespace kalmir
