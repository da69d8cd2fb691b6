// The command line in the edit loop: Esc to it, its instructions run by Enter and F10, where
// the cursor and the window go, the replace replay with its answers, the files brought in
// by get and edit, the shell commands, and every message of the command line's failures.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/command_table.h"
#include "editor/commands/command_messages.h"
#include "editor/core/command_check.h"
#include "editor/core/edit_loop.h"
#include "editor/screen/screen.h"
#include "tests/support/editor_harness.h"

namespace kalmir {
namespace {

using Lines = std::vector<std::string>;
namespace msg = command_message;

class CommandLineInstructions : public ::testing::Test {
  protected:
    // A fresh editor on these lines (cursor on the first), in a scratch directory that
    // holds `files`; the keys run through the edit loop until they are used up.
    void start(const Lines& text, std::string_view keys,
               const std::function<void(Editor&)>& setup = {}) {
        h = std::make_unique<testing::EditorHarness>();
        commands = build_command_table();  // the command line's own state starts afresh
        h->add_file("T.TXT", text);
        h->ed->cur().cursor_row = 2;
        init_screen(ed());
        if (setup) setup(ed());
        h->type(keys);
        try {
            edit_loop(ed(), commands);
        } catch (const platform::InputExhausted&) {
        }
    }
    Editor& ed() { return *h->ed; }
    // The cursor's line (1 = the first after Start) and text column.
    std::pair<int, int> cursor() {
        const FileState& f = ed().cur();
        return {static_cast<int>(f.cursor_record() - f.first), f.text_column().value};
    }
    // The message line, empty while it shows the function keys.
    std::string message() {
        std::string m = h->message();
        m = m.substr(0, m.find_last_not_of(' ') + 1);
        return m == function_key_line ? "" : m;
    }
    bool on_command_line() { return ed().screen.cursor_row == screen_row::command; }

    testing::TempDir dir{testing::TempDir::Cwd::enter};
    std::unique_ptr<testing::EditorHarness> h;
    CommandTable commands = build_command_table();
};

// The cursor starts on the first line, where nothing is found.
const Lines animals = {"animals:", "one cat", "two Cat", "three CAT", "", "four cat"};

TEST_F(CommandLineInstructions, FindsMoveTheCursorToTheMatch) {
    struct Case {
        const char* keys;
        std::pair<int, int> at;  // line, column; column 0: the cursor did not move
        const char* message;
    } cases[] = {
        {R"(Esc "/cat" Enter)", {2, 5}, ""},
        {R"(Esc "/cat" Enter Enter)", {3, 5}, ""},
        {R"(Esc "/cat" Enter Enter Enter Enter)", {6, 6}, ""},
        {R"(Esc "\\cat" Enter Enter)", {6, 6}, ""},  // respect case: Cat and CAT passed over
        {R"(Esc "\\CAT\\" Enter)", {4, 7}, ""},
        {R"(Esc "/cat" Enter Enter Esc F10 F10)", {6, 6}, ""},  // F10 in the text: again
        {R"(Esc "/cat" Enter*5)", {6, 6}, "String not found"},
        // toward the top, from a match: the one before it
        {R"(Esc "/four" Enter F5 "-/cat" Enter)", {4, 7}, ""},
        {R"(Esc "-/cat" Enter)", {1, 0}, "String not found"},   // nothing above
        {R"(Esc "/o c" Enter)", {3, 3}, ""},                    // "two Cat"
        {R"(Esc "/cat t" Enter)", {1, 0}, "String not found"},  // never across a line end
    };
    for (const auto& c : cases) {
        start(animals, c.keys);
        const auto [line, column] = cursor();
        EXPECT_EQ(line, c.at.first) << c.keys;
        if (c.at.second != 0) {
            EXPECT_EQ(column, c.at.second) << c.keys;
        }
        EXPECT_EQ(message(), c.message) << c.keys;
    }
}

TEST_F(CommandLineInstructions, CasePartnersWorkOneWay) {
    // é (0x82) has the partner E; E has the partner e only
    const Lines text = {"plain", "CAFE cafe", "caf\x82"};
    start(text, R"(Esc "/caf" AltNum-130 Enter)");
    EXPECT_EQ(cursor(), (std::pair{2, 1}));
    start(text, R"(Esc "/caf" AltNum-130 Enter Enter Enter)");
    EXPECT_EQ(cursor(), (std::pair{3, 1}));
    start(text, R"(Esc "/caf" AltNum-130 Enter*4)");
    EXPECT_EQ(message(), "String not found");
    start(text, R"(Esc "/cafE" Enter Enter Enter)");
    EXPECT_EQ(message(), "String not found");  // "café" is not found by E
    start(text, R"(Esc "\\caf" AltNum-130 Enter)");
    EXPECT_EQ(cursor(), (std::pair{3, 1}));
}

TEST_F(CommandLineInstructions, TheFoundLineStandsOnTheLastRowOfTheWindow) {
    Lines text(60, "filler");
    text[39] = "needle";
    start(text, R"(Esc "/needle" Enter)");
    EXPECT_EQ(cursor(), (std::pair{40, 1}));
    EXPECT_EQ(ed().cur().cursor_row, 21);
    // near the top the window starts at the Start line
    text[2] = "pin";
    start(text, R"(Esc "/pin" Enter)");
    EXPECT_EQ(ed().cur().window_top, ed().cur().first);
    EXPECT_EQ(ed().cur().cursor_row, 4);
}

TEST_F(CommandLineInstructions, GoToLineAndMovesByLines) {
    const Lines text(30, "line");
    struct Case {
        const char* keys;
        int line;
        int row;  // on the window
        const char* message;
    } cases[] = {
        {R"(Esc "15" Enter)", 15, 10, ""},
        {R"(Esc "1" Enter)", 1, 2, ""},
        {R"(Esc "0" Enter)", 1, 2, ""},     // the Start line: the window from Start
        {R"(Esc "30" Enter)", 30, 20, ""},  // the window does not reach below End
        {R"(Esc "31" Enter)", 30, 20, ""},  // the End line: the last line
        {R"(Esc "32" Enter)", 1, 2, "File is smaller than GOTO line requested."},
        {R"(Esc "99999" Enter)", 1, 2, "File is smaller than GOTO line requested."},
        {R"(Esc "123456" Enter)", 1, 2, "Command not recognized"},
        {R"(Esc "12a" Enter)", 1, 2, "Command not recognized"},
        {R"(Esc "+5" Enter Enter)", 11, 10, ""},
        {R"(Esc "+99" Enter)", 30, 20, ""},
        {R"(Esc "20" Enter F5 "-7" Enter)", 13, 10, ""},
        {R"(Esc "-99" Enter)", 1, 2, ""},
    };
    for (const auto& c : cases) {
        start(text, c.keys);
        EXPECT_EQ(cursor().first, c.line) << c.keys;
        EXPECT_EQ(ed().cur().cursor_row, c.row) << c.keys;
        EXPECT_EQ(message(), c.message) << c.keys;
    }
}

TEST_F(CommandLineInstructions, ReplaceAsksAndReplacesByTheAnswers) {
    struct Case {
        const char* keys;
        Lines after;
        const char* message;
    } cases[] = {
        // x at the first question: every match, the one right after a replacement too
        {R"(Esc "/cat/dog/" Enter Wait x)", {"top", "dogdog dog", "dog"}, "String not found"},
        {R"(Esc "/cat/dog/" Enter Wait y Wait y Wait n Wait y Wait y Wait y Wait y Wait y)",
         {"top", "dogcat dog", "dog"},
         "String not found"},
        {R"(Esc "/cat/dog/" Enter Wait y Wait n)",
         {"top", "dogcat cat", "cat"},
         "Change request ended."},
        {R"(Esc "/cat/dog/" Enter Wait Esc Wait Esc)",
         {"top", "catcat cat", "cat"},
         "Change request ended."},
        {R"(Esc "/cat/dog/" Enter Wait n Wait y Wait x)",
         {"top", "catdog dog", "dog"},
         "String not found"},
        // respecting case, "Cat" is not there
        {R"(Esc "\\Cat\\dog\\" Enter)", {"top", "catcat cat", "cat"}, "String not found"},
        // other keys leave the question waiting
        {R"(Esc "/cat/dog/" Enter Wait a Wait Tab Wait y Wait n)",
         {"top", "dogcat cat", "cat"},
         "Change request ended."},
    };
    for (const auto& c : cases) {
        start({"top", "catcat cat", "cat"}, c.keys);
        EXPECT_EQ(h->file_lines(), c.after) << c.keys;
        EXPECT_EQ(message(), c.message) << c.keys;
        EXPECT_FALSE(ed().keyboard.replaying()) << c.keys;
        EXPECT_FALSE(on_command_line()) << c.keys;  // a replace ends in the text
    }
}

TEST_F(CommandLineInstructions, ShorterLongerAndBackwardReplacements) {
    struct Case {
        Lines before;
        const char* keys;
        Lines after;
    } cases[] = {
        {{"top", "catcat cat", "cat"}, R"(Esc "/cat/x/" Enter Wait x)", {"top", "xx x", "x"}},
        {{"top", "catcat cat", "cat"},
         R"(Esc "/cat/tiger/" Enter Wait x)",
         {"top", "tigertiger tiger", "tiger"}},
        // a match right after a replaced one is replaced too, as sed would
        {{"top", "----"}, R"(Esc "/--/-/" Enter Wait x)", {"top", "--"}},
        {{"top", "catcat cat", "cat", "end"},
         R"(Esc "4" Enter F5 "-/cat/dog/" Enter Wait x)",
         {"top", "dogdog dog", "dog", "end"}},
    };
    for (const auto& c : cases) {
        start(c.before, c.keys, [](Editor& e) { e.toggles.insert = true; });
        EXPECT_EQ(h->file_lines(), c.after) << c.keys;
        EXPECT_EQ(message(), "String not found") << c.keys;
        EXPECT_FALSE(ed().toggles.insert) << c.keys;  // switched off, and it stays off
    }
}

TEST_F(CommandLineInstructions, ReplacementTypesEveryCharacterOverTheMatch) {
    // the soft period and the hard space through their keys, é with the G switch off
    start(
        {"", "ab cd", "xy"},
        R"(Esc "/ab/" AltNum-250 AltNum-22 "/" Enter Wait x Wait Esc F5 "/cd/" AltNum-130 "e/" Enter Wait x)");
    EXPECT_EQ(h->file_lines(), (Lines{"",
                                      "\xFA\x16 \x82"
                                      "e",
                                      "xy"}));
    EXPECT_FALSE(ed().toggles.alt_numpad);
    // insert mode is switched off by the replace and stays off
    start({"", "ab"}, R"(Esc "/a/z/" Enter Wait x)", [](Editor& e) { e.toggles.insert = true; });
    EXPECT_EQ(h->file_lines(), (Lines{"", "zb"}));
    EXPECT_FALSE(ed().toggles.insert);
}

TEST_F(CommandLineInstructions, ReplaceRunsUntilTheEndOfAManyMatchFile) {
    Lines text(50, "the other theme");
    text[0] = "";
    start(text, R"(Esc "/the/THE/" Enter Wait x)");
    Lines after(50, "THE oTHEr THEme");
    after[0] = "";
    EXPECT_EQ(h->file_lines(), after);
    EXPECT_EQ(message(), "String not found");
    // Esc typed while the replay runs ends it between two of its keys
    start(text, R"(Esc "/the/THE/" Enter Wait x Esc)");
    EXPECT_EQ(h->file_lines(), text);
    EXPECT_FALSE(ed().keyboard.replaying());
    EXPECT_FALSE(on_command_line());
}

TEST_F(CommandLineInstructions, KeysOnTheCommandLine) {
    const Lines text(40, "text");
    // Esc goes back and forth; the text stays on the command line
    start(text, R"(Esc "abc" Esc)");
    EXPECT_FALSE(on_command_line());
    EXPECT_EQ(ed().screen.command_text, "abc");
    // the field's own editing keys
    start(text, R"(Esc "abc" Left Left Del Home "x" End "y")");
    EXPECT_EQ(h->cells(screen_row::command, 1, 4), "xcy ");
    // reformat keys are refused, and the command line stays
    for (const char* k : {"Alt-J", "Alt-R", "Alt-V", "Ctrl-J", "Ctrl-R", "Ctrl-V"}) {
        start(text, std::string("Esc ") + k);
        EXPECT_EQ(message(), "Request not permitted on Command Line") << k;
        EXPECT_TRUE(on_command_line()) << k;
    }
    // keys that move in the text and leave, and keys that act and stay
    start(text, "Esc Down");
    EXPECT_FALSE(on_command_line());
    start(text, "Esc F7");
    EXPECT_TRUE(h->on_screen("BLOCKING FUNCTIONS"));
    start(text, "Esc F7 Esc");
    EXPECT_TRUE(on_command_line());
}

TEST_F(CommandLineInstructions, EveryFailureHasItsMessageAndLeavesTheCursorOnTheCommandLine) {
    dir.write("part.txt", "a\r\nb\r\nc\r\n");
    dir.write("empty.txt", "");
    struct Case {
        const char* keys;
        std::string_view message;
        std::function<void(Editor&)> setup = {};
    } cases[] = {
        {"Esc Enter", msg::not_recognized},
        {R"(Esc "help me" Enter)", msg::not_recognized},
        {R"(Esc "dos" Enter)", msg::not_recognized},
        {R"(Esc "/" Enter)", msg::not_recognized},
        {R"(Esc "getl" Enter)", msg::requires_file_spec},
        {R"(Esc "/nothing" Enter)", msg::string_not_found},
        {R"(Esc "9" Enter)", msg::file_smaller_than_goto},
        {R"(Esc "get none.txt" Enter)", msg::cannot_find_file},
        {R"(Esc "get empty.txt" Enter)", msg::empty_file},
        {R"(Esc "get part.txt 9" Enter)", msg::start_past_end},
        {R"(Esc "name a*b" Enter)", msg::access_denied},
        {R"(Esc "edit new.txt" Enter)", msg::not_in_header_footer,
         [](Editor& e) { e.keyboard.editing_header_footer = true; }},
        {R"(Esc "help" Enter)", msg::help_already_active,
         [](Editor& e) { e.cur().help_file = true; }},
        // F10 in the text takes the cursor to the command line with the message
        {R"(Esc "/nothing" Esc F10)", msg::string_not_found},
    };
    for (const auto& c : cases) {
        start({"x"}, c.keys, c.setup);
        EXPECT_EQ(message(), c.message) << c.keys;
        EXPECT_TRUE(on_command_line()) << c.keys;
        EXPECT_EQ(h->file_lines(), Lines{"x"}) << c.keys;
    }
}

TEST_F(CommandLineInstructions, PrintOpensThePrintOptionsPanel) {
    start({"x"}, R"(Esc "print" Enter)");
    EXPECT_EQ(message().substr(0, 38), "TAB=Next Field  F10=Accept  Esc=Quit  ");
    EXPECT_EQ(h->file_lines(), Lines{"x"});
}

TEST_F(CommandLineInstructions, GetInsertsPartOfAFileBelowTheCursorLine) {
    dir.write("part.txt", "l1\r\nl2\r\nl3\r\nl4\r\nl5\r\n");
    dir.write("pages.txt", "p1\r\n\x0C\r\np2\r\n\x0C\r\np3\r\n");
    struct Case {
        const char* keys;
        Lines after;
    } cases[] = {
        {R"(Esc "get part.txt" Enter)", {"top", "l1", "l2", "l3", "l4", "l5", "end"}},
        {R"(Esc "GET part.txt 2 2" Enter)", {"top", "l2", "l3", "end"}},
        {R"(Esc "getl part.txt 4" Enter)", {"top", "l4", "l5", "end"}},
        {R"(Esc "get part.txt x 1" Enter)", {"top", "l1", "end"}},  // i not a number
        // the second page: from the first page line to the next
        {R"(Esc "getp pages.txt 2 1" Enter)", {"top", "", "p2", "<Auto-Page>", "end"}},
    };
    for (const auto& c : cases) {
        start({"top", "end"}, c.keys);
        EXPECT_EQ(h->file_lines(), c.after) << c.keys;
        EXPECT_EQ(message(), "Finished reading file ...") << c.keys;
        EXPECT_EQ(cursor().first, 1) << c.keys;  // the cursor stays on its line
        EXPECT_TRUE(ed().cur().modified) << c.keys;
    }
}

TEST_F(CommandLineInstructions, GetKeepsWhatFitsWhenMemoryRunsOut) {
    std::string big;
    for (int i = 1; i <= 40; ++i)
        big += "line " + std::to_string(i) + "\r\n";
    dir.write("big.txt", big);
    auto small_memory = [](std::string_view keys) {
        auto run = std::make_unique<testing::EditorHarness>(testing::EditorSetup{.records = 20});
        run->add_file("T.TXT", {"top"});
        init_screen(*run->ed);
        run->type(keys);
        try {
            edit_loop(*run->ed, run->commands);
        } catch (const platform::InputExhausted&) {
        }
        return run;
    };
    h = small_memory(R"(Esc "get big.txt" Enter)");
    EXPECT_EQ(message(), "Not enough memory for entire data request ... Press a key to continue..");
    EXPECT_EQ(h->console.beeps(), 1);
    const auto kept = h->file_lines();
    ASSERT_GT(kept.size(), 5u);
    EXPECT_EQ(kept[1], "line 1");
    EXPECT_EQ(kept.back(), "line " + std::to_string(kept.size() - 1));
    // after a key, the closing message; what was read stays
    h = small_memory(R"(Esc "get big.txt" Enter Wait a)");
    EXPECT_EQ(message(), "Finished reading file ...");
    EXPECT_EQ(h->file_lines(), kept);
}

TEST_F(CommandLineInstructions, EditAddsAFileAndNameRenamesTheCurrentOne) {
    dir.write("other.txt", "o1\r\no2\r\no3\r\n");
    start({"x"}, R"(Esc "edit other.txt 2" Enter)");
    ASSERT_EQ(ed().files.files.size(), 2u);
    EXPECT_EQ(ed().cur().name, "other.txt");
    EXPECT_EQ(h->file_lines(), (Lines{"o2", "o3"}));
    EXPECT_EQ(message(), "In File  2 of  2 File(s) currently active.");
    // a name already in memory: asked first
    start({"x"}, R"(Esc "edit T.TXT" Enter Wait n)");
    EXPECT_EQ(ed().files.files.size(), 1u);
    start({"x"}, R"(Esc "edit T.TXT" Enter Wait y)");
    EXPECT_EQ(ed().files.files.size(), 2u);
    // a missing file comes in empty and new, with the message
    start({"x"}, R"(Esc "edit brand.txt" Enter)");
    EXPECT_EQ(ed().cur().name, "brand.txt");
    EXPECT_EQ(message(), "Cannot find specified file ...");
    start({"x"}, R"(Esc "name  renamed.txt" Enter)");
    EXPECT_EQ(ed().cur().name, "renamed.txt");
    EXPECT_TRUE(h->on_screen("renamed.txt"));
}

TEST_F(CommandLineInstructions, EditAndGetKeepTheMarkedAreaInStep) {
    dir.write("other.txt", "o1\r\no2\r\no3\r\n");
    // edit leaves the current file as a switch does: a begun mark is completed there
    start({"x", "y"}, R"(Alt-L Esc "edit other.txt" Enter)");
    EXPECT_TRUE(ed().mark.complete);
    EXPECT_TRUE(ed().mark.in_file(ed().files.files[0].first, ed().files.files[0].end));
    // and a drawing mark goes
    start({"x", "y"}, R"(Alt-[ Esc "edit other.txt" Enter)");
    EXPECT_FALSE(ed().mark.active());
    // get inserts below the cursor line: an area below moves down, one around it grows
    const auto marked_lines = [](int first, int last) {
        return [first, last](Editor& e) {
            e.mark.type = MarkType::lines;
            e.mark.complete = true;
            e.mark.start = {e.cur().first + first, TextColumn{1}};
            e.mark.end = {e.cur().first + last, end_of_line_column};
        };
    };
    for (const auto& [cursor_down, first, last] :
         {std::tuple{"", 5, 6}, std::tuple{"Down", 2, 6}, std::tuple{"Down*2", 2, 3}}) {
        start({"a", "b", "c"}, std::string(cursor_down) + R"( Esc "get other.txt" Enter)",
              marked_lines(2, 3));
        const RecordIndex top = ed().cur().first;
        EXPECT_EQ(ed().mark.start.record - top, first) << cursor_down;
        EXPECT_EQ(ed().mark.end.record - top, last) << cursor_down;
    }
}

TEST_F(CommandLineInstructions, ShellCommandsAndTheirFailures) {
    struct Case {
        const char* keys;
        int status;
        std::string shell;
        std::string_view message;
    } cases[] = {
        {R"(Esc "dos ls -l  " Enter Wait a)", 0, "ls -l", ""},
        {R"(Esc "dos false" Enter Wait a)", 1, "false", ""},  // the command answered for itself
        {R"(Esc "dos nothing" Enter Wait a)", 127, "nothing", msg::dos_interface_problem},
        {R"(Esc "dos x" Enter)", -1, "x", msg::dos_interface_problem},
        {R"(Esc "dos x" Enter)", platform::Shell::shell_missing, "x",
         "Need COMMAND.com on Drive-C"},
        // the utility by its name alone, no address bytes
        {R"(Esc "ornatix" Enter Wait a)", 0, "ornatix", ""},
        {R"(Esc "ORNATIX" Enter Wait a)", 127, "ornatix", msg::dos_interface_problem},
    };
    for (const auto& c : cases) {
        start({"x"}, c.keys, [&](Editor&) { h->shell.status = c.status; });
        EXPECT_EQ(h->shell.commands, std::vector<std::string>{c.shell}) << c.keys;
        EXPECT_EQ(message(), c.message.empty() ? "" : c.message) << c.keys;
        EXPECT_TRUE(ed().screen.active) << c.keys;
        EXPECT_TRUE(h->on_screen("Row")) << c.keys;  // the editing screen is back
    }
}

}  // namespace
}  // namespace kalmir
