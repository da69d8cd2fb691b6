// Special lines: automatic page lines placed by Ctrl P and removed by Ctrl D, the lines the
// Special Lines menu inserts, and the page reference typed for a User-Page line.
#include "editor/format/special_lines.h"

#include <gtest/gtest.h>

#include <map>

#include "editor/state/abort.h"
#include "tests/support/editor_harness.h"

namespace kalmir::testing {
namespace {

using Lines = std::vector<std::string>;
using T = SpecialLineType;

// "<Auto-Page>" and the like in a list of lines stand for special lines of that name.
const std::map<std::string, T, std::less<>> special_names{
    {"<Auto-Page>", T::auto_page},
    {"<User-Page +0  >", T::user_page},
    {"<Begin Header Def.>", T::begin_header},
    {"<End Header Def.>", T::end_header},
    {"<Begin No Print Def.>", T::begin_no_print},
    {"<End No Print Def.>", T::end_no_print},
    {"<Paragraph Marker>", T::paragraph_marker},
};

// The message line as the harness reads it: the text padded to the window's width.
std::string message_line(std::string_view text) {
    // resize both pads a short text with blanks and cuts a longer one, so the result is always
    // exactly window_columns wide and can be compared with the message row the harness reads.
    std::string row(text);
    row.resize(window_columns, ' ');
    return row;
}

// Each call to start replaces h with a fresh editor, so every case in a loop begins from its own
// file. Tests that need other setup build h themselves.
struct SpecialLines : ::testing::Test {
    // The page length is stored as a single byte in the defaults, so only counts from 0 to 255
    // survive the cast.
    EditorSetup setup_with_page(int lines) {
        EditorSetup s;
        s.defaults.set_byte(dflt::page_text_lines, static_cast<std::uint8_t>(lines));
        return s;
    }
    std::unique_ptr<EditorHarness> h;

    // The page defaults to 3 counted lines here. All lines are loaded as plain text first, and the
    // edit screen is opened. Any line whose text is a key of special_names is then turned into a
    // special line of that type.
    void start(const Lines& lines, int page = 3) {
        h = std::make_unique<EditorHarness>(setup_with_page(page));
        h->add_file("doc.txt", lines);
        open_edit_screen(*h->ed);
        // The list index starts at 0 while h->line numbers text lines from 1, hence the i + 1.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            auto it = special_names.find(lines[i]);
            if (it != special_names.end())
                make_special(h->ed->lines[h->line(static_cast<int>(i) + 1)], it->second);
        }
    }
    // An ASSERT inside a helper returns only from the helper, so a failed command does not stop
    // the calling test.
    void run(std::string_view command) { ASSERT_TRUE(run_command(*h->ed, command)); }
};

// With a page of 3, seven lines give page lines after 3 and after 6, and none after the last,
// partly filled page.
TEST_F(SpecialLines, CtrlPPlacesAPageLineAfterEveryFullPageOfCountedLines) {
    struct Case {
        const char* what;
        Lines before;
        Lines after;
    };
    // In the definitions case only "1", "2" and "3" are counted, so the page line comes before
    // "4". The header block, ".IF x" and "a.gROUP" are all passed over. In the replaced case the
    // old page lines go, and a new one goes after "3"; no line follows the single line "4".
    const std::vector<Case> cases{
        {"full pages",
         {"1", "2", "3", "4", "5", "6", "7"},
         {"1", "2", "3", "<Auto-Page>", "4", "5", "6", "<Auto-Page>", "7"}},
        {"a user page restarts the count",
         {"1", "<User-Page +0  >", "2", "3", "4", "5"},
         {"1", "<User-Page +0  >", "2", "3", "4", "<Auto-Page>", "5"}},
        {"a user page right after a full page ends it",
         {"1", "2", "3", "<User-Page +0  >", "4"},
         {"1", "2", "3", "<User-Page +0  >", "4"}},
        {"definitions and mail-merge commands are not counted",
         {"1", "<Begin Header Def.>", "h", "h", "<End Header Def.>", ".IF x", "a.gROUP", "2", "3",
          "4"},
         {"1", "<Begin Header Def.>", "h", "h", "<End Header Def.>", ".IF x", "a.gROUP", "2", "3",
          "<Auto-Page>", "4"}},
        {"other special lines are not counted either",
         {"1", "<Paragraph Marker>", "2", "3", "4"},
         {"1", "<Paragraph Marker>", "2", "3", "<Auto-Page>", "4"}},
        {"a period not followed by a command is text",
         {"a.b", ". if", "x.e", "4"},
         {"a.b", ". if", "x.e", "<Auto-Page>", "4"}},
        {"old page lines are replaced",
         {"1", "<Auto-Page>", "2", "3", "4", "<Auto-Page>"},
         {"1", "2", "3", "<Auto-Page>", "4"}},
    };
    // Running the command a second time on its own result must leave the lines unchanged, so the
    // placement depends only on the counted lines.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.before);
        run("insert_auto_pages");
        EXPECT_EQ(h->file_lines(), c.after);
        EXPECT_EQ(h->message(), message_line(special_message::auto_pages_inserted));
        run("insert_auto_pages");  // a second time changes nothing
        EXPECT_EQ(h->file_lines(), c.after);
    }
}

TEST_F(SpecialLines, CtrlPWithTheShippedPageOf55Lines) {
    Lines text;
    for (int i = 1; i <= 120; ++i)
        text.push_back(std::to_string(i));
    start(text, DefaultsRecord::factory().page_text_lines());
    run("insert_auto_pages");
    Lines expected = text;
    expected.insert(expected.begin() + 110, "<Auto-Page>");
    expected.insert(expected.begin() + 55, "<Auto-Page>");
    EXPECT_EQ(h->file_lines(), expected);
}

TEST_F(SpecialLines, CtrlPThatCannotBeSureOfRoomRemovesOnlyTheOldPageLines) {
    // A page of 1 makes each of the four counted lines need a page line, far more than the free
    // records allow.
    EditorSetup s = setup_with_page(1);
    s.records = 8;  // Start, five lines, End and one free record
    h = std::make_unique<EditorHarness>(s);
    h->add_file("doc.txt", {"1", "2", "3", "4", "<Auto-Page>"});
    // This test builds its harness without start, so the page line is made special here.
    make_special(h->ed->lines[h->line(5)], T::auto_page);
    // The abort propagates out of run, and the old page line is already gone when it does.
    EXPECT_THROW(run("insert_auto_pages"), AbortToLoop);
    EXPECT_EQ(h->file_lines(), (Lines{"1", "2", "3", "4"}));
}

TEST_F(SpecialLines, CtrlDRemovesEveryAutoPageLineAndKeepsTheWindowOnItsLines) {
    start({"<Auto-Page>", "1", "<Auto-Page>", "<Auto-Page>", "2", "<User-Page +0  >", "3"});
    FileState& f = h->ed->cur();
    f.window_top = h->line(4);  // the second of the two page lines in a row is on row 1
    run("delete_auto_pages");
    EXPECT_EQ(h->file_lines(), (Lines{"1", "2", "<User-Page +0  >", "3"}));
    EXPECT_EQ(f.window_top, h->line(2));  // the line that took the top line's place
    EXPECT_EQ(h->message(), message_line(special_message::auto_pages_deleted));
}

TEST_F(SpecialLines, MenuEntriesInsertBelowTheCursorLine) {
    struct Case {
        const char* command;
        Lines after;
    };
    const std::vector<Case> cases{
        {"user_page_line", {"a", "<User-Page +0  >", "b"}},
        {"insert_begin_no_reformat", {"a", "<Begin NO Reformat>", "b"}},
        {"insert_end_no_reformat", {"a", "<End NO Reformat>", "b"}},
        {"insert_paragraph_marker", {"a", "<Paragraph Marker>", "b"}},
        {"insert_header_definition", {"a", "<Begin Header Def.>", "<End Header Def.>", "b"}},
        {"insert_footer_definition", {"a", "<Begin Footer Def.>", "<End Footer Def.>", "b"}},
        {"insert_no_print_definition", {"a", "<Begin No Print Def.>", "<End No Print Def.>", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        start({"a", "b"});
        h->ed->cur().cursor_row = 2;  // on "a"
        // Each entry inserts its line, or its begin and end pair, below the cursor line. The
        // cursor stays on "a", and the file is marked modified.
        run(c.command);
        EXPECT_EQ(h->file_lines(), c.after);
        EXPECT_TRUE(h->ed->cur().modified);
        EXPECT_EQ(h->ed->cur().cursor_record(), h->line(1));
    }
}

// Empty, all-blank or bare "+" entries leave the reference as it was. A leading "+" makes it
// relative, and digits alone make it absolute. The number is kept in 16 bits, so 70000 becomes
// 70000 - 65536 = 4464.
TEST(PageReference, TypedEntriesAreReadAsRelativeOrAbsolutePages) {
    struct Case {
        std::string_view entry;
        ReferenceEntry result;
        std::uint8_t kind = 0;
        std::uint16_t number = 0;
    };
    const std::vector<Case> cases{
        {"", ReferenceEntry::unchanged},
        {"    ", ReferenceEntry::unchanged},
        {"+", ReferenceEntry::unchanged},
        {"+2", ReferenceEntry::valid, page_relative, 2},
        {"12", ReferenceEntry::valid, page_absolute, 12},
        {"  7", ReferenceEntry::valid, page_absolute, 7},
        {"+0", ReferenceEntry::valid, page_relative, 0},
        {"70000", ReferenceEntry::valid, page_absolute, 4464},  // wraps at 16 bits
        {"1a", ReferenceEntry::invalid},
        {"+ 3", ReferenceEntry::invalid},
        {"-3", ReferenceEntry::invalid},
        {"      5", ReferenceEntry::invalid},  // only five leading blanks are skipped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // The kind and number are preset to marker values, so an entry that is not valid can be
        // seen to leave the number untouched.
        PageReference ref{0x55, 0x5555};
        EXPECT_EQ(parse_page_reference(c.entry, ref), c.result);
        if (c.result == ReferenceEntry::valid) {
            EXPECT_EQ(ref.kind, c.kind);
            EXPECT_EQ(ref.number, c.number);
        } else {
            EXPECT_EQ(ref.number, 0x5555);  // untouched
        }
    }
}

}  // namespace
}  // namespace kalmir::testing
