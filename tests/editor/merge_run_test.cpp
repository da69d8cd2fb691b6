// The whole mail merge on the running editor: a letter printed for every record of a mail
// file, a FOLIARK database and the keyboard, the definition checks with the line they put
// the cursor on, groups, .IF and .INCLUDE, the labels file, and the text put back exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "editor/merge/merge_messages.h"
#include "editor/print/print_request.h"
#include "editor/screen/screen.h"
#include "editor/state/commands.h"
#include "editor/state/editor.h"
#include "editor/text/line_record.h"
#include "tests/editor/format_test_support.h"
#include "tests/support/editor_harness.h"
#include "tests/support/temp_dir.h"

namespace kalmir::testing {
namespace {

// letter() turns a letter line equal to this text into the special line that opens the definition
// block; end_block's text becomes the closing special line the same way.
constexpr std::string_view begin_block = "<BEGIN>";
constexpr std::string_view end_block = "<END>";

// Each test runs inside its own temporary directory, entered as the current directory, so bare
// names such as ADDR.TXT or OUT.LBL in the letters resolve there.
class MergeRun : public ::testing::Test {
  protected:
    MergeRun() { fresh(); }
    // A new editor with MAIL Merge On and no headers or footers.
    void fresh() {
        // Replacing the harness drops the previous editor along with its printer bytes and
        // message, so a loop over cases starts each case clean; dir is a separate member and keeps
        // the files already written.
        harness = std::make_unique<EditorHarness>();
        ed().defaults.set_print_choice(print_option::mail_merge, 0);
        ed().defaults.set_print_choice(print_option::headers, 1);
        h().set_ruler("");  // flags may stand in column 1
    }
    EditorHarness& h() { return *harness; }
    const EditorHarness& h() const { return *harness; }
    Editor& ed() { return *h().ed; }

    // The letter: "<BEGIN>" and "<END>" stand for the definition block's special lines.
    void letter(const std::vector<std::string>& lines) {
        h().add_file("LETTER.TXT", lines);
        // h().line counts the file's lines from 1, hence i + 1; the same numbering is used by
        // Case::line and cursor_line().
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            if (lines[static_cast<std::size_t>(i)] == begin_block)
                make_special(ed().lines[h().line(i + 1)], SpecialLineType::begin_mail_merge);
            if (lines[static_cast<std::size_t>(i)] == end_block)
                make_special(ed().lines[h().line(i + 1)], SpecialLineType::end_mail_merge);
        }
        // A new harness from fresh() has no active screen, so each letter on it opens one; a
        // second letter on the same harness reuses it.
        if (!ed().screen.active) open_edit_screen(ed());
    }
    void file(const std::string& name, std::string_view bytes) { dir.write(name, bytes); }
    // Binary mode keeps the "\r\n" endings, so the labels file can be compared byte for byte.
    std::string read(const std::string& name) {
        std::ifstream in(dir.file(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Every record of the file, byte for byte, and the cursor's place.
    std::vector<std::uint8_t> snapshot() {
        const FileState& f = ed().cur();
        std::vector<std::uint8_t> out;
        // The loop includes f.end, so the file's closing record is part of the snapshot as well.
        for (RecordIndex r = f.first; r <= f.end; ++r) {
            const auto bytes = ed().lines[r].bytes();
            out.insert(out.end(), bytes.begin(), bytes.end());
        }
        // Adding the cursor row and the window's offset from the file's first record means a merge
        // that leaves the cursor or the view moved no longer matches the earlier snapshot.
        out.push_back(static_cast<std::uint8_t>(f.cursor_row));
        out.push_back(static_cast<std::uint8_t>(f.window_top - f.first));
        return out;
    }
    // The mail merge hook is called directly, as if its command had been given; the keys typed
    // before this call are what its questions read.
    void run() { run_hook(ed(), &Hooks::mail_merge_print); }
    // The printed lines that hold anything, trailing blanks removed.
    std::vector<std::string> printed() const {
        std::vector<std::string> out;
        std::string line;
        // Form feeds are dropped, and lines that end up empty are not kept, so blank lines never
        // appear here; the group test looks at the raw bytes to find one.
        for (const std::uint8_t b : h().printer.bytes()) {
            if (b == '\n') {
                while (!line.empty() && (line.back() == ' ' || line.back() == '\r'))
                    line.pop_back();
                if (!line.empty()) out.push_back(line);
                line.clear();
            } else if (b != 0x0C) {
                line.push_back(static_cast<char>(b));
            }
        }
        return out;
    }
    int cursor_line() { return static_cast<int>(ed().cur().cursor_record() - ed().cur().first); }

    // Members are initialised before the constructor body runs fresh(), so the directory is
    // entered before the first harness is built.
    TempDir dir{TempDir::Cwd::enter};
    std::unique_ptr<EditorHarness> harness;
};

// The flags are matched to the fields without regard to case (.<NAME> and .<street>). ".[CITY]" is
// 7 characters wide, so "Springfield" prints as "Springf" and the "|" stays in column 8.
const std::vector<std::string> three_letter = {
    std::string(begin_block), ".fspec ADDR.TXT", ".field name",
    ".field street",          ".field city",     ".field state",
    std::string(end_block),   "Dear .<NAME>,",   ".[CITY]|",
    "You live at .<street>.",
};
// The quotes let the first record keep its period, and "Smith~John" prints as "John Smith". The
// third record has only two of the four fields and is expected to be skipped.
constexpr std::string_view three_records =
    "\"Smith~John\",\"12 Main St.\",Springfield,IL\r\n"
    "Brown,1 Elm Rd,Shelbyville,CA\r\n"
    "short,line\r\n"
    "Doe~Jane,9 Oak Ave,Capital City,CA\r\n";

TEST_F(MergeRun, PrintsTheLetterForEveryRecordAndPutsTheTextBack) {
    letter(three_letter);
    file("ADDR.TXT", three_records);
    const auto before = snapshot();
    // X: this record and all others; a key after the last (Wait keeps it from the key checks
    // while filling and printing)
    h().type("\"x\" Wait Enter");
    run();
    // "12 Main St." ends in a soft period, which prints as a period; the short line is passed
    // over; .[CITY] keeps its 7 columns
    EXPECT_EQ(printed(),
              (std::vector<std::string>{"Dear John Smith,", "Springf|", "You live at 12 Main St..",
                                        "Dear Brown,", "Shelbyv|", "You live at 1 Elm Rd.",
                                        "Dear Jane Doe,", "Capital|", "You live at 9 Oak Ave."}));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(MergeRun, TheQuestionTakesYNAndEsc) {
    letter(three_letter);
    file("ADDR.TXT", three_records);
    h().type(
        "\"n\" \"y\" Wait Esc Wait Enter");  // pass the first, use the second, stop at the third
    // The snapshot is taken after typing, so the typed answers themselves must not change the
    // file.
    const auto before = snapshot();
    run();
    EXPECT_EQ(printed(),
              (std::vector<std::string>{"Dear Brown,", "Shelbyv|", "You live at 1 Elm Rd."}));
    EXPECT_EQ(snapshot(), before);
}

// Both inserts go in at index 5, ahead of ".field state", so ".force" ends up above ".match". With
// the match, "ca" selects both CA records whatever the case, and the forced value replaces every
// street.
TEST_F(MergeRun, MatchAndForceChooseRecordsAndValues) {
    std::vector<std::string> lines = three_letter;
    lines.insert(lines.begin() + 5, ".match state,\"ca\"");
    lines.insert(lines.begin() + 5, ".force street,\"on file\"");
    letter(lines);
    file("ADDR.TXT", three_records);
    h().type("\"x\" Wait Enter");
    run();
    EXPECT_EQ(printed(),
              (std::vector<std::string>{"Dear Brown,", "Shelbyv|", "You live at on file.",
                                        "Dear Jane Doe,", "Capital|", "You live at on file."}));
}

TEST_F(MergeRun, ChecksStopTheMergeOnTheLineConcerned) {
    struct Case {
        std::vector<std::string> lines;
        std::string_view message;
        int line;  // of the file, from 1; 0: the cursor does not move
    };
    const std::string b(begin_block), e(end_block);
    const std::vector<Case> cases = {
        {{"no block .<name>"}, merge_message::no_block, 0},
        {{b, ".field name", "oops", e, ".<name>"}, merge_message::bad_line, 3},
        {{b, ".ftype z", e, ".<name>"}, merge_message::bad_type, 2},
        {{b, ".fspec NOFILE.TXT", e}, merge_message::bad_file, 2},
        {{b, ".fspec ADDR.TXT", e, ".<name>"}, merge_message::fields_needed, 0},
        {{b, ".ftype k", e, "no flags"}, merge_message::fields_needed, 0},
        {{b, ".field name", ".match city,\"x\"", e, ".<name>"}, merge_message::unknown_match, 0},
        {{b, ".field name", e, "none here"}, merge_message::no_flags, 0},
        {{b, ".field name", e, "ok .<name>", "x .[nobody]"}, merge_message::unknown_name, 5},
        {{b, ".field name", e, ".<name>", ".IF city,\"x\",ADDR.TXT"},
         merge_message::unknown_name,
         5},
        {{b, ".field name", e, ".<name>", ".IF name \"x\",ADDR.TXT"}, merge_message::bad_if, 5},
        {{b, ".field name", e, ".<name>", ".IF name,\"x\",NOFILE.TXT"}, merge_message::bad_file, 5},
        {{b, ".field name", e, ".<name>", "The end.In short"}, merge_message::bad_include, 5},
        {{b, ".field name", e, ".<name>", ".include NOFILE.TXT"}, merge_message::bad_file, 5},
        {{b, ".field name", e, ".<name>", ".LABEL OUT.LBL"}, merge_message::no_elabel, 5},
        {{b, ".fspec ADDR.TXT", ".field name", e, ".<name>", ".LABEL NODIR/OUT.LBL", ".ELABEL"},
         merge_message::cannot_open_label,
         6},
        {{b, ".field name", e, ".<name>"}, merge_message::cannot_open_source, 0},
    };
    // Written once, before the loop, because fresh() keeps the directory; cases that name
    // NOFILE.TXT rely on that file never being written.
    file("ADDR.TXT", "a\r\n");
    for (const Case& c : cases) {
        fresh();
        letter(c.lines);
        const auto before = snapshot();
        run();
        // Only the start of the message is compared, so any text after it does not matter; the
        // last letter line is streamed to show which case failed.
        EXPECT_EQ(h().message().substr(0, c.message.size()), c.message) << c.lines.back();
        if (c.line > 0) {
            EXPECT_EQ(cursor_line(), c.line) << c.lines.back();
        }
        EXPECT_TRUE(h().printer.bytes().empty());
        if (c.line == 0) {
            EXPECT_EQ(snapshot(), before) << c.lines.back();
        }
    }
}

TEST_F(MergeRun, AFlagLeftOfTheLeftMarginIsRefused) {
    letter({std::string(begin_block), ".field name", std::string(end_block), "    .<name> here",
            "   .<name> here"});
    ed().margins = margins_at(5, 60);
    file("ADDR.TXT", "a\r\n");
    run();
    EXPECT_EQ(h().message().substr(0, merge_message::outside_margin.size()),
              merge_message::outside_margin);
    EXPECT_EQ(cursor_line(), 5);  // column 5 is the margin itself; column 4 is outside
}

// The single record leaves field b empty, so the group decides whether the blank line that .<b>
// produces is closed up or kept.
TEST_F(MergeRun, GroupsCloseUpOrKeepTheirLines) {
    struct Case {
        std::string egroup;
        std::string record;
        std::vector<std::string> printed;
    };
    const std::vector<Case> cases = {
        {".EGROUP", "Ann,,Town\r\n", {"Ann", "Town", "after"}},
        {".EGROUP R", "Ann,,Town\r\n", {"Ann", "Town", "<blank>", "after"}},
        {".EGROUP", "Ann,Street,Town\r\n", {"Ann", "Street", "Town", "after"}},
    };
    for (const Case& c : cases) {
        fresh();
        file("ADDR.TXT", c.record);
        letter({std::string(begin_block), ".fspec ADDR.TXT", ".field a", ".field b", ".field c",
                std::string(end_block), ".GROUP", ".<a>", ".<b>", ".<c>", c.egroup, "after"});
        h().type("\"y\" Wait Enter");
        run();
        // a blank line kept by R shows as the one empty line between the others
        std::vector<std::string> want;
        for (const auto& w : c.printed)
            if (w != "<blank>") want.push_back(w);
        EXPECT_EQ(printed(), want) << c.egroup;
        // The raw bytes include the blank lines that printed() drops; only the R case is expected
        // to have an empty line between "Town" and "after".
        const std::string all(h().printer.bytes().begin(), h().printer.bytes().end());
        const bool blank_kept = all.find("Town\r\n\r\nafter") != std::string::npos;
        EXPECT_EQ(blank_kept, c.printed.size() == 4 && c.printed[2] == "<blank>") << c.egroup;
    }
}

TEST_F(MergeRun, IfAndIncludePutFilesInAndLabelsAreWritten) {
    // "CALIF", "NY" and "C" are set against the .IF value "CA"; the expected output shows which of
    // them agree.
    file("ADDR.TXT", "Ann,CALIF\r\nBob,NY\r\nCy,C\r\n");
    file("WEST.TXT", "Westerner .<name>\r\n");
    file("ALL.TXT", "Bye\r\n");
    letter({std::string(begin_block), ".fspec ADDR.TXT", ".field name", ".field state",
            std::string(end_block), ".LABEL OUT.LBL", "  .<name>", "", ".[state]", ".ELABEL",
            ".IF state,\"CA\",WEST.TXT", ".INCLUDE ALL.TXT"});
    const auto before = snapshot();
    h().type("\"x\" Wait Enter");
    run();
    // .IF agrees for CALIF and C, not NY; .INCLUDE for every record; the label lines print too
    EXPECT_EQ(printed(),
              (std::vector<std::string>{"  Ann", "CALIF", "Westerner Ann", "Bye", "  Bob", "NY",
                                        "Bye", "  Cy", "C", "Westerner Cy", "Bye"}));
    // Each record gives one line of OUT.LBL with its label fields quoted and comma-separated; the
    // empty line inside the label block adds no field.
    EXPECT_EQ(read("OUT.LBL"), "\"Ann\",\"CALIF\"\r\n\"Bob\",\"NY\"\r\n\"Cy\",\"C\"\r\n");
    EXPECT_EQ(snapshot(), before);
}

TEST_F(MergeRun, AFileThatIncludesItselfStopsAfterItsRounds) {
    file("ADDR.TXT", "Ann\r\n");
    // SELF.TXT includes itself, so only the merge's own limit ends the rounds.
    file("SELF.TXT", "loop .<name>\r\n.INCLUDE SELF.TXT\r\n");
    letter({std::string(begin_block), ".fspec ADDR.TXT", ".field name", std::string(end_block),
            "Hi .<name>", ".INCLUDE SELF.TXT"});
    const auto before = snapshot();
    h().type("\"y\" Wait Enter");
    run();
    const auto lines = printed();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Hi Ann");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "loop Ann"), 31);  // one a round but the last
    // No round prints its .INCLUDE line as text, not even the last one.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), ".INCLUDE SELF.TXT"), 0);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(MergeRun, AFoliarkDatabaseGivesItsFieldsAndSkipsDeletedRecords) {
    // The PEOPLE fixture files are copied from the source tree into the temporary directory,
    // because the letter names them by bare file name.
    for (const std::string ext : {".HDR", ".INX", ".DTA"}) {
        std::ifstream in(std::string(KALMIR_SOURCE_DIR) + "/tests/labels/data/PEOPLE" + ext,
                         std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        file("PEOPLE" + ext, s.str());
    }
    // The flags mix upper- and lower-case field names, and the match on "denver" is given in lower
    // case.
    letter({std::string(begin_block), ".ftype Foliark", ".fspec PEOPLE.HDR",
            ".match city,\"denver\"", std::string(end_block), ".<FIRSTNAME> .<lastname>: .<zip>"});
    h().type("\"x\" Wait Enter");
    run();
    EXPECT_EQ(printed(), (std::vector<std::string>{"MARY JONES: 80201", "KARL SCHMIDT: 80203",
                                                   "JR John Smith: 80204"}));
}

TEST_F(MergeRun, KeyboardRecordsAreTypedFieldByField) {
    letter({std::string(begin_block), ".ftype keyboard", std::string(end_block),
            "To .<who> from .[town]", "on .<DATE*>"});
    // the first record, a second one restarted after Esc, then Esc twice to stop
    h().type(
        "\"Ann\" Enter \"Rome\" Enter Wait \"Bo\" Esc \"r\" \"Cy\" Enter \"Oslo\" Enter Wait "
        "Esc Esc Enter");
    const auto before = snapshot();
    run();
    const auto lines = printed();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "To Ann from Rome");
    EXPECT_EQ(lines[2], "To Cy from Oslo");
    // The two date lines are compared with each other and checked to be non-empty, because the
    // test does not fix the date itself.
    EXPECT_EQ(lines[1], lines[3]);
    EXPECT_TRUE(lines[1].starts_with("on ") && lines[1].size() > 3);
    EXPECT_EQ(snapshot(), before);
}

}  // namespace
}  // namespace kalmir::testing
