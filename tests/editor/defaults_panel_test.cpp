// The MODIFY DEFAULTS PANEL through the real edit loop: its entries and highlight, the page
// format panel and what a changed number of header or footer lines does to the record, and
// the default header and footer edited as files (stored by F9 and Shift F9, the refusals
// while one is edited). The stories told at the keyboard are scenario folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/command_table.h"
#include "editor/core/edit_loop.h"
#include "editor/screen/screen.h"
#include "tests/support/editor_harness.h"

namespace kalmir {
namespace {

using testing::TempDir;

// F8 F2 opens the panel on its first entry. open_header tabs 8 entries to Default Header
// Definition, and open_page_format tabs 6 to Vertical Print Page Format, counting as in the places
// list below.
const std::string open_panel = "F8 F2 ";
const std::string open_header = open_panel + "Tab*8 F10 ";
const std::string open_page_format = open_panel + "Tab*6 F10 ";
const std::string not_permitted = "Request not permitted when editing Header or Footer.";

class DefaultsPanel : public ::testing::Test {
  protected:
    // An editor on one document, `setup` run on its defaults first, the keys typed into its
    // edit loop until they run out.
    void start(std::string_view keys, const std::function<void(DefaultsRecord&)>& setup = {}) {
        testing::EditorSetup s;
        if (setup) setup(s.defaults);
        h = std::make_unique<testing::EditorHarness>(s);
        h->add_file("DOC.TXT", {"text"});
        init_screen(ed());
        more(keys);
    }
    // Types more keys into the same editor and re-enters its edit loop, which ends when the keys
    // run out.
    void more(std::string_view keys) {
        h->type(keys);
        try {
            edit_loop(ed(), commands);
        } catch (const platform::InputExhausted&) {
        }
    }

    Editor& ed() { return *h->ed; }
    std::string message() const { return trimmed(h->message()); }
    static std::string trimmed(std::string s) {
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
    }
    // The stored header (footer) text: its bytes and the end mark after them.
    std::string stored(dflt::Field text) const {
        const DefaultsRecord& d = h->ed->defaults;
        // The byte count comes from header_bytes or footer_bytes, chosen by comparing the field's
        // offset with the header text's.
        const auto count = d.word(text.offset == dflt::header_text.offset ? dflt::header_bytes
                                                                          : dflt::footer_bytes);
        // The three bytes after the count are the end mark. The result is capped at the field's
        // size, so a count too large cannot read past the field.
        auto bytes = d.field(text).first(std::min<std::size_t>(count + 3u, text.size));
        return {bytes.begin(), bytes.end()};
    }
    std::uint8_t attr_at(int row, int col) const { return h->screen().at(row, col).attr; }
    bool highlighted(int row, int col) const {
        // An entry counts as highlighted when its cell has the reversed attribute derived from the
        // current text attribute.
        return attr_at(row, col) == derive_attribute(h->ed->screen.text_attr, AttrCode::reversed);
    }

    std::unique_ptr<testing::EditorHarness> h;
    CommandTable commands = build_command_table();
};

// Built with an explicit length, so the leading NUL stays part of the string.
const std::string end_mark_text("\0\xFA\xCE", 3);

TEST_F(DefaultsPanel, TheEntriesStandTwoARowAndTheHighlightWraps) {
    struct Place {
        int row, col;
        std::string_view label;
    };
    // Entries are listed in Tab order, two to a row: left column at 7, right at 43.
    const std::vector<Place> places{
        {4, 7, " Screen Mode (e.g., BIOS)"},
        {4, 43, " Size of Read Buffer"},
        {5, 7, " Line Attributes"},
        {5, 43, " Toggle Settings"},
        {8, 7, " Printer Escape Codes"},
        {8, 43, " Character Translation Table"},
        {11, 7, " Vertical Print Page Format"},
        {11, 43, " Printer Output Options"},
        {12, 7, " Default Header Definition"},
        {12, 43, " Default Footer Definition"},
        {13, 7, " Screen Attributes (Colors)"},
        {13, 43, " Time and Date Stamp Formats"},
        {14, 7, " Default Box Definition"},
        {14, 43, " Default Fill Character"},
        {15, 7, " Default Sum Characters"},
        {15, 43, " Default TAB Definition"},
        {18, 7, " Default Files"},
        {18, 43, " KALMIRE .exe File(s)"},
        {19, 7, " FOLIARK Databases"},
        {19, 43, " HELP Files"},
        {20, 7, " Spell Warden Files"},
    };
    start(open_panel);
    EXPECT_EQ(h->cells(1, 29, 21), "MODIFY DEFAULTS PANEL");
    // Each label fills 31 cells. Only the first entry's last cell, at col + 30, may carry the
    // highlight when the panel opens.
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Place& p = places[i];
        std::string padded(p.label);
        padded.resize(31, ' ');
        EXPECT_EQ(h->cells(p.row, p.col, 31), padded) << p.label;
        EXPECT_EQ(highlighted(p.row, p.col + 30), i == 0) << p.label;
    }
    EXPECT_EQ(message(), "Tab to desired field - then press F10 or Esc to Exit");

    start(open_panel + "Shift-Tab");  // from the first to the last
    EXPECT_TRUE(highlighted(20, 7));
    EXPECT_FALSE(highlighted(4, 7));
    // From the first entry, Shift-Tab goes to index 20 and then 19, 18 and 17. Index 17 is KALMIRE
    // .exe File(s) at row 18, column 43.
    start(open_panel + "Shift-Tab*4 F10");  // KALMIRE .exe File(s), not built yet
    EXPECT_TRUE(highlighted(18, 43));
    EXPECT_EQ(message(), "This function is not yet available.");
    start(open_panel + "Shift-Tab Tab Tab");  // and on round to the second
    EXPECT_TRUE(highlighted(4, 43));
}

TEST_F(DefaultsPanel, LeavingAfterAnEntryAsksWhetherToSave) {
    // Esc on a panel where no entry was opened leaves at once to the edit screen.
    start(open_panel + "Esc");  // nothing opened: no question
    EXPECT_EQ(message().substr(0, 7), "FnKeys:");

    // F9 stores the header and returns to the panel; leaving the panel then asks about saving.
    start(open_header + "F9 Esc");
    EXPECT_EQ(message(), "Save Modifications? (Press Y or N)");
    start(open_header + "F9 Esc n");
    EXPECT_EQ(message().substr(0, 7), "FnKeys:");
    // N leaves the defaults unsaved and the original document current again.
    EXPECT_EQ(ed().cur().name, "DOC.TXT");
}

TEST_F(DefaultsPanel, TheHeaderIsEditedAsAFileAndTheHighlightComesBack) {
    start(open_header);
    ASSERT_EQ(ed().files.files.size(), 2u);
    EXPECT_EQ(ed().cur().name, "Header");
    // The factory header has six lines, opened here as six empty lines.
    EXPECT_EQ(h->file_lines(), std::vector<std::string>(6, ""));
    EXPECT_EQ(message(),
              "You must define EXACTLY 06 lines for this Header.  (Press F9 when done.)");

    // the line count is checked first, then the text is packed and stored
    more("F5 F9");
    // F5 removes one of the six lines, so F9 refuses the five that remain and editing goes on.
    EXPECT_EQ(ed().cur().name, "Header");
    EXPECT_EQ(message(),
              "You must define EXACTLY 06 lines for this Header.  (Press F9 when done.)");
    const std::string keys = open_header + "F5 F9 F2 \"Page %  ==========\" F9";
    start(keys);
    EXPECT_EQ(ed().files.files.size(), 1u);
    EXPECT_FALSE(ed().keyboard.editing_header_footer);
    // Each stored line ends in CR LF and the end mark follows. The typed line is the second and
    // starts with four spaces that were not typed. Its run of equals signs is stored in a
    // different form, which the next opening shows as typed again.
    EXPECT_EQ(stored(dflt::header_text),
              "\r\n    Page %  \xFE=\x0A\r\n\r\n\r\n\r\n\r\n" + end_mark_text);
    EXPECT_TRUE(highlighted(12, 7));  // the panel again, on the entry last opened

    // what was stored is what the next editing shows
    start(keys + " F10");
    EXPECT_EQ(h->text_of(2), "    Page %  ==========");
}

TEST_F(DefaultsPanel, TheHighlightReturnsToTheEntryLastOpened) {
    // Tab only moves the highlight; with nothing opened, reopening starts on the first entry
    // again.
    start(open_panel + "Tab*5 Esc " + open_panel);  // moved to, not opened
    EXPECT_TRUE(highlighted(4, 7));
    // The header was opened and stored, then Tab moved on before leaving, yet reopening shows the
    // header entry highlighted.
    start(open_header + "F9 Tab Tab Esc n " + open_panel);
    EXPECT_TRUE(highlighted(12, 7));
    EXPECT_FALSE(highlighted(13, 7));
}

TEST_F(DefaultsPanel, TheFactoryFooterOpensWithItsRunWrittenOut) {
    start(open_panel + "Tab*9 F10");
    EXPECT_EQ(ed().cur().name, "Footer");
    // The factory footer has five lines, and its second line holds "-%-" after 38 spaces.
    EXPECT_EQ(h->file_lines(),
              (std::vector<std::string>{"", std::string(38, ' ') + "-%-", "", "", ""}));
    EXPECT_EQ(message(),
              "You must define EXACTLY 05 lines for this Footer.  (Press F9 when done.)");
}

TEST_F(DefaultsPanel, ShiftF9StoresAndGoesOnAndOtherRequestsAreRefused) {
    start(open_header + "\"Top\" Shift-F9");
    EXPECT_EQ(message(), "Save of header/footer completed.");
    EXPECT_EQ(ed().cur().name, "Header");
    // The stored text matches the file, so it no longer counts as modified.
    EXPECT_FALSE(ed().cur().modified);
    EXPECT_EQ(stored(dflt::header_text), "    Top\r\n\r\n\r\n\r\n\r\n\r\n" + end_mark_text);

    // Each request is refused and editing of the header goes on.
    for (const char* keys : {"Ctrl-F9", "F8", "Shift-F1"}) {
        more(keys);
        EXPECT_EQ(message(), not_permitted) << keys;
    }
    // F4 gives up a definition that was not forced by a new size
    more("\"x\" F4 y");
    // The header file is closed, and its unstored "x" never reaches the record.
    EXPECT_EQ(ed().files.files.size(), 1u);
    EXPECT_EQ(stored(dflt::header_text), "    Top\r\n\r\n\r\n\r\n\r\n\r\n" + end_mark_text);
}

TEST_F(DefaultsPanel, ADefinitionOfZeroLinesIsNotEdited) {
    // Header lines and text lines change together so the sheet still adds up: 0 + 61 + 5 = 66,
    // like the factory's 6 + 55 + 5.
    const auto no_header = [](DefaultsRecord& d) {
        d.set_byte(dflt::header_lines, 0);
        d.set_byte(dflt::page_text_lines, 61);
    };
    start(open_header, no_header);
    EXPECT_EQ(message(), "Header or Footer set to zero lines.  Press a letter key to continue");
    EXPECT_EQ(ed().files.files.size(), 1u);
    // Any letter answers the prompt and returns to the panel on the header entry, with no file
    // opened.
    start(open_header + "x", no_header);
    EXPECT_TRUE(highlighted(12, 7));
    EXPECT_EQ(ed().files.files.size(), 1u);
}

TEST_F(DefaultsPanel, ChoiceAndNumberPanelsStoreOnF10Only) {
    struct Case {
        std::string name;
        int entry;         // from 0
        std::string keys;  // in the entry's panel
        dflt::Field field;
        int expected;
    };
    // Entries count from 0 in the places list. Per these cases, the read buffer byte is one less
    // than the kilobytes shown, so 3 is 4k: Down gives 4, and Up four times goes 2, 1, 0 and wraps
    // to 9. The screen modes' Tab order is not their stored order, and refused out-of-range
    // numbers leave the factory values 100 and 3.
    const std::vector<Case> cases{
        {"numlock_override_steps_from_on_to_off", 3, "Tab*8 Down F10", dflt::numlock_override, 1},
        {"esc_stores_nothing", 3, "Down Esc", dflt::cursor_on_entry, 1},
        {"up_wraps_to_the_last_choice", 3, "Tab*5 Up Up F10", dflt::enter_key_mode, 2},
        {"down_wraps_to_the_first", 3, "Tab*7 Down Down F10", dflt::backup_mode, 0},
        {"shift_tab_wraps_to_the_last_field", 3, "Shift-Tab Down F10", dflt::numlock_override, 1},
        {"read_buffer_4k_to_5k", 1, "Down F10", dflt::read_buffer_k, 4},
        {"read_buffer_wraps_below_1k", 1, "Up*4 F10", dflt::read_buffer_k, 9},
        {"date_format", 11, "Up F10", dflt::date_format, 0},
        {"time_format", 11, "Tab Down F10", dflt::time_format, 0},
        {"third_screen_mode_is_ansi", 0, "Tab*2 F10", dflt::screen_mode, 1},
        {"second_screen_mode_is_bios", 0, "Tab F10", dflt::screen_mode, 2},
        {"screen_mode_esc", 0, "Tab Esc", dflt::screen_mode, 0},
        {"line_length", 2, "\"200\" F10", dflt::line_length, 200},
        {"line_length_out_of_range", 2, "\"241\" F10 Esc", dflt::line_length, 100},
        {"markers_per_line", 2, "Shift-Tab \"20\" F10", dflt::max_markers, 20},
        {"displacement_out_of_range", 2, "Tab \"71\" Tab Esc", dflt::h_displacement, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts afresh, so no stored value carries over into the next case.
        start(open_panel + "Tab*" + std::to_string(c.entry) + " F10 " + c.keys);
        const int stored =
            c.field.size == 2 ? ed().defaults.word(c.field) : ed().defaults.byte(c.field);
        EXPECT_EQ(stored, c.expected);
        EXPECT_TRUE(h->on_screen("MODIFY DEFAULTS PANEL"));
    }
    // what a choice field shows: the stored value's text first
    start(open_panel + "Tab*3 F10 Tab*8");
    EXPECT_EQ(h->cells(20, 58, 3), "on ");
    start(open_panel + "Tab*3 F10 Tab*8 Down");
    EXPECT_EQ(h->cells(20, 58, 3), "off");
}

TEST_F(DefaultsPanel, ScreenAttributesStepByColourAndTakeEffectOnF10) {
    struct Case {
        std::string keys;
        std::uint16_t screen, menu;  // stored after the keys
    };
    // The factory values are 0x17 and 0x60. The foreground is the low four bits and steps round
    // sixteen values, while the background is the next three bits and steps round eight. So Ctrl-F
    // turns 7 into 8 (0x18), Ctrl-B*7 turns background 1 into 0 (0x07), and Esc stores nothing.
    const std::vector<Case> cases{
        {"Ctrl-F F10", 0x18, 0x60},
        {"Alt-F*8 F10", 0x1F, 0x60},            // 7 down to 15, round the sixteen colours
        {"Ctrl-B*7 F10", 0x07, 0x60},           // 1 up to 0, round the eight backgrounds
        {"Shift-Tab*3 Alt-B F10", 0x17, 0x50},  // the menu attribute
        {"Ctrl-F Esc", 0x17, 0x60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        start(open_panel + "Tab*10 F10 " + c.keys);
        EXPECT_EQ(ed().defaults.screen_attr(), c.screen);
        EXPECT_EQ(ed().defaults.menu_attr(), c.menu);
        // The screen state takes the new attributes at the same time as the record.
        EXPECT_EQ(ed().screen.text_attr, c.screen);
        EXPECT_EQ(ed().screen.menu_attr, c.menu);
    }
    // the blink bit stays with a new foreground and goes with a new background
    const auto blinking = [](DefaultsRecord& d) { d.set_screen_attr(0x97); };
    start(open_panel + "Tab*10 F10 Ctrl-F F10", blinking);
    // 0x97 with the next foreground gives 0x98, keeping the top bit. A new background gives 0x27:
    // background 1 becomes 2 and the top bit is cleared.
    EXPECT_EQ(ed().defaults.screen_attr(), 0x98);
    start(open_panel + "Tab*10 F10 Ctrl-B F10", blinking);
    EXPECT_EQ(ed().defaults.screen_attr(), 0x27);
}

TEST_F(DefaultsPanel, PrinterCodesTheirDescriptionsAndAttributes) {
    struct Case {
        std::string keys;
        int code;  // 1..12, the one that changed
        std::string description, escape_code;
        std::uint8_t attribute;
    };
    // Descriptions are twelve characters. Tab moves from a description to its escape code and then
    // to its attribute, and End places typing after the existing code. Shift-Tab wraps to code
    // 12's escape code. Esc keeps nothing typed, not even the description.
    const std::vector<Case> cases{
        {"\"Bold On     \" F10", 1, "Bold On     ",
         "\x1B"
         "E",
         0x48},
        {"Tab Ctrl-F F10", 1, "Emphasize On",
         "\x1B"
         "E",
         0x49},
        {"Tab*2 End \"1\" F10", 1, "Emphasize On",
         "\x1B"
         "E1",
         0x48},
        // the underline codes' descriptions are passed over
        {"Tab*6 Ctrl-B F10", 3, "Underline On", "\x1B-\x01", 0x19},
        {"Shift-Tab \"(0)\" F10", 12, "Italics  Off", "(0)", 0x05},
        {"\"Bold On\" Tab Ctrl-F Esc", 1, "Emphasize On",
         "\x1B"
         "E",
         0x48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        start(open_panel + "Tab*4 F10 " + c.keys);
        EXPECT_EQ(ed().defaults.prc_description(c.code), c.description);
        EXPECT_EQ(ed().defaults.printer_code(c.code), c.escape_code);
        EXPECT_EQ(ed().defaults.code_attribute(c.code), c.attribute);
        EXPECT_TRUE(h->on_screen("MODIFY DEFAULTS PANEL"));
    }
}

TEST_F(DefaultsPanel, TheDefaultTabRulerIsTheRulerInForce) {
    // Shift-Tab six times from the first entry reaches index 15, Default TAB Definition. Esc
    // returns to the panel on that entry.
    start(open_panel + "Shift-Tab*6 F10 Esc");
    EXPECT_TRUE(highlighted(15, 43));
    EXPECT_EQ(ed().defaults.tab_ruler(5), 'L');
}

TEST_F(DefaultsPanel, TheSpellingDirectoryMustBeADirectory) {
    TempDir dir(TempDir::Cwd::enter);
    std::filesystem::create_directory("dicts");
    // Shift-Tab wraps to Spell Warden Files. A path that is not a directory is refused with a
    // message, and the factory path stays.
    start(open_panel + "Shift-Tab F10 F6 \"nowhere\" F10");
    EXPECT_EQ(message(), "File list not the same.  Check Disk.");
    EXPECT_EQ(ed().defaults.spell_path(), "a:\\klm_dic");
    start(open_panel + "Shift-Tab F10 F6 \"dicts\" F10");
    EXPECT_EQ(ed().defaults.spell_path(), "dicts");
    EXPECT_TRUE(highlighted(20, 7));
}

TEST_F(DefaultsPanel, TheHelpDirectoryIsEditedOnTheCommandLine) {
    // Tab*19 reaches HELP Files, whose path is typed on the message line.
    start(open_panel + "Tab*19 F10");
    EXPECT_EQ(message(), "Enter drive where Help files are located - then press F10   (Esc=exit)");
    start(open_panel + "Tab*19 F10 \"b:helpdirectory\" F10");
    EXPECT_EQ(ed().defaults.help_path(), "b:helpdirectory");
}

TEST_F(DefaultsPanel, AChangedNumberOfHeaderOrFooterLines) {
    struct Case {
        std::string name;
        std::string keys;  // in the page format panel
        int header_lines, footer_lines, text_lines;
        std::string header;   // stored, with its end mark
        std::string editing;  // the file now edited ("" the panel)
        std::string message;
    };
    const std::string six = "\r\n\r\n\r\n\r\n\r\n\r\n";
    // Text lines are the sheet length less header and footer: 66 − 0 − 5 = 61, 66 − 3 − 5 = 58, 66
    // − 6 − 2 = 58, 70 − 6 − 5 = 59. Twenty lines less 10 and 10 leaves none, so F10 is refused,
    // as it is for 16 header lines, and Esc keeps 55. Going to zero empties the stored text at
    // once. A new non-zero size leaves the old six lines stored until they are redefined.
    const std::vector<Case> cases{
        {"to_zero_empties_the_text", "Tab \"0\" F10", 0, 5, 61, end_mark_text, "", ""},
        {"to_three_redefines_it", "Tab \"3\" F10", 3, 5, 58, six + end_mark_text, "Header",
         "You must define EXACTLY 03 lines for this Header.  (Press F9 when done.)"},
        {"the_footer_too", "Tab*2 \"2\" F10", 6, 2, 58, six + end_mark_text, "Footer",
         "You must define EXACTLY 02 lines for this Footer.  (Press F9 when done.)"},
        {"out_of_range_stays_in_the_field", "Tab \"16\" F10 Esc", 6, 5, 55, six + end_mark_text, "",
         ""},
        {"no_lines_for_text_is_refused", "\"20\" Tab \"10\" Tab \"10\" F10 Esc", 6, 5, 55,
         six + end_mark_text, "", ""},
        {"sheet_length_alone", "\"70\" F10", 6, 5, 59, six + end_mark_text, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(open_page_format + c.keys);
        const DefaultsRecord& d = ed().defaults;
        EXPECT_EQ(d.header_lines(), c.header_lines);
        EXPECT_EQ(d.footer_lines(), c.footer_lines);
        EXPECT_EQ(d.page_text_lines(), c.text_lines);
        EXPECT_EQ(stored(dflt::header_text), c.header);
        EXPECT_EQ(ed().cur().name, c.editing.empty() ? "DOC.TXT" : c.editing);
        if (c.editing.empty()) {
            EXPECT_TRUE(h->on_screen("MODIFY DEFAULTS PANEL"));
        } else {
            EXPECT_EQ(message(), c.message);
        }
    }
}

TEST_F(DefaultsPanel, BothSizesChangedAreRedefinedOneAfterTheOther) {
    start(open_page_format + "Tab \"2\" Tab \"1\" F10");
    EXPECT_EQ(ed().cur().name, "Header");
    more("F4");
    // F4 is refused while a new size forces the redefinition.
    EXPECT_EQ(message(), "Cannot QUIT HEADER/FOOTER size redefinition.");
    // The header opens with its old six lines; removing four leaves the two the new size needs.
    more("F5*4 F9");  // six lines less four
    EXPECT_EQ(ed().cur().name, "Footer");
    EXPECT_EQ(stored(dflt::header_text), "\r\n\r\n" + end_mark_text);
    EXPECT_EQ(message(),
              "You must define EXACTLY 01 lines for this Footer.  (Press F9 when done.)");
    more("F5*4 F9");
    EXPECT_EQ(ed().cur().name, "DOC.TXT");
    EXPECT_EQ(stored(dflt::footer_text), "\r\n" + end_mark_text);
    // Once both are stored, the panel returns on the page format entry.
    EXPECT_TRUE(highlighted(11, 7));
}

TEST_F(DefaultsPanel, FromZeroLinesTheTextStartsEmpty) {
    start(open_page_format + "Tab \"2\" F10", [](DefaultsRecord& d) {
        d.set_byte(dflt::header_lines, 0);
        d.set_byte(dflt::page_text_lines, 61);
        // The stored header becomes the end mark alone, with a byte count of zero.
        d.field(dflt::header_text)[0] = 0;  // the end mark at once
        d.field(dflt::header_text)[1] = 0xFA;
        d.field(dflt::header_text)[2] = 0xCE;
        d.set_word(dflt::header_bytes, 0);
    });
    EXPECT_EQ(ed().cur().name, "Header");
    // Two empty lines to define, however little text was stored.
    EXPECT_EQ(h->file_lines(), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(stored(dflt::header_text), "\r\n\r\n" + end_mark_text);
}

TEST_F(DefaultsPanel, RefusedWhileAFileIsPrintedInTheBackground) {
    TempDir dir(TempDir::Cwd::enter);
    std::string report;
    // 5000 lines make the background print long enough to be running when the panel is asked for.
    for (int i = 0; i < 5000; ++i)
        report += "a line of the report to print\r\n";
    dir.write("report.txt", report);
    // Shift-F3 starts printing report.txt to bg.prn, and F8 F2 then tries to open the panel.
    start("Shift-F3 \"report.txt\" Tab \"bg.prn\" F10 " + open_panel);
    // (the print has ended by the time the keys ran out, with its own message)
    EXPECT_EQ(ed().last_message, "Defaults may not be altered while file is being printed");
    EXPECT_FALSE(h->on_screen("MODIFY DEFAULTS PANEL"));
}

}  // namespace
}  // namespace kalmir
