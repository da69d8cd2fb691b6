// Scenarios of LABELS SHEET FORMAT DEFINITION (menu key F8) and the measuring sheet.
#include <gtest/gtest.h>

#include "labels/label_setup_file.h"
#include "labels/measuring_sheet.h"
#include "marquet_scenario.h"

namespace marquet {
namespace {

class SheetFormat : public testing::MarquetScenario {
  protected:
    // Runs the keys, then saves the setup with F3 and reads it back.
    LabelSetup setup_after(const std::string& sheet_keys) {
        // After F3, the first Enter accepts the path and the second picks New_File; the name S
        // gives S.lbl, and F4 ends the run so the file can be read back.
        keys = "Space F8 " + sheet_keys + " F3 Enter Enter \"S\" Enter F4";
        auto r = run();
        EXPECT_EQ(r.exit_code, 0) << sheet_keys;
        auto text = read_file("S.lbl");
        LabelSetup s;
        EXPECT_EQ(read_label_setup(std::vector<std::uint8_t>(text.begin(), text.end()), s), 0);
        return s;
    }
};

TEST_F(SheetFormat, AWholeDefinition) {
    // The four area answers 2, 6, 2 and 26 are given counting from 1 and stored counting from 0 as
    // 1, 5, 1 and 25; n answers the outside text question.
    LabelSetup s = setup_after(
        R"(3 Enter "10" Enter "9" Enter "30" Enter "28" Enter 2 Enter 6 Enter 2 Enter "26" Enter n)");
    EXPECT_EQ(s.labels_across, 3);
    EXPECT_EQ(s.labels_down, 10);
    EXPECT_EQ(s.label_pitch_lines, 9);
    EXPECT_EQ(s.label_pitch_cols, 30);
    EXPECT_EQ(s.label_width, 28);
    EXPECT_EQ(s.first_row, 1);
    EXPECT_EQ(s.last_row, 5);
    EXPECT_EQ(s.first_col, 1);
    EXPECT_EQ(s.last_col, 25);
    EXPECT_EQ(s.outside_text_flag, 'N');
}

TEST_F(SheetFormat, OneLabelAcrossSkipsThePitchQuestionAndTakesTheWidth) {
    LabelSetup s =
        setup_after(R"(1 Enter "99" Enter 6 Enter "35" Enter 1 Enter 5 Enter 1 Enter "35" Enter)");
    EXPECT_EQ(s.labels_down, 99);
    EXPECT_EQ(s.label_width, 35);
    EXPECT_EQ(s.label_pitch_cols, 35);
    EXPECT_EQ(s.last_row, 4);
}

TEST_F(SheetFormat, ValuesOutOfRangeAreAskedAgain) {
    // 0 across is refused, 2 accepted, 26 down refused; the down question is asked again with its
    // field empty.
    keys = R"(Space F8 0 Enter 2 Enter "26" Enter)";
    auto r = run();
    EXPECT_EQ(r.beeps, 2);
    EXPECT_TRUE(r.shows("How many labels down one label sheet?"));
    EXPECT_EQ(r.text_at(12, 78), "");  // asked again with the value it had
    keys += R"( "25" Enter)";
    r = run();
    EXPECT_TRUE(r.shows("the top of one label to the top"));
    // a label wider than the distance between labels is refused
    LabelSetup s = setup_after(R"(2 Enter 5 Enter 6 Enter "20" Enter "25" Enter "20" Enter Esc)");
    EXPECT_EQ(s.label_width, 20);
    EXPECT_EQ(s.label_pitch_cols, 20);
}

TEST_F(SheetFormat, EscKeepsTheValuesAlreadyAccepted) {
    // Esc comes while 7 is typed but not entered, so the pitch stays 0 while across and down keep
    // 3 and 12.
    LabelSetup s = setup_after(R"(3 Enter "12" Enter "7" Esc)");
    EXPECT_EQ(s.labels_across, 3);
    EXPECT_EQ(s.labels_down, 12);
    EXPECT_EQ(s.label_pitch_lines, 0);
}

struct AreaCase {
    // Keys for the four area questions only; the sheet questions come from the loop.
    const char* entries;  // first row, last row, first column, last column
    int beeps;
    // Expected stored values, counted from 0.
    int first_row, last_row, first_col, last_col;
};

TEST_F(SheetFormat, UsableAreaOfTheSmallestLabel) {
    // pitch 6, width 10: rows 1-3 up to 1-6, columns 1 to 10 or 11
    const AreaCase cases[] = {
        {"1 Enter 3 Enter 1 Enter \"10\" Enter n", 0, 0, 2, 0, 9},
        {"1 Enter 6 Enter 1 Enter \"11\" Enter", 0, 0, 5, 0, 10},
        {"1 Enter 2 Enter 7 Enter 6 Enter 1 Enter 9 Enter \"12\" Enter \"11\" Enter", 4, 0, 5, 0,
         10},
        {"5 Enter 4 Enter 6 Enter 3 Enter 2 Enter \"11\" Enter n", 2, 3, 5, 1, 10},
    };
    // Each case follows one across, one down, pitch 6 and width 10. In the third, 2 and 7 are
    // asked again before 6 is taken as last row, and 9 and 12 before 11 as last column; in the
    // fourth, 5 and 3 are asked again. The second case fills the label, so no outside question and
    // no n.
    for (const auto& c : cases) {
        LabelSetup s =
            setup_after(std::string(R"(1 Enter 1 Enter 6 Enter "10" Enter )") + c.entries);
        EXPECT_EQ(s.first_row, c.first_row) << c.entries;
        EXPECT_EQ(s.last_row, c.last_row) << c.entries;
        EXPECT_EQ(s.first_col, c.first_col) << c.entries;
        EXPECT_EQ(s.last_col, c.last_col) << c.entries;
    }
}

TEST_F(SheetFormat, UsableAreaStartsAgainWhenTheLabelChangesSize) {
    const std::string first =
        R"(1 Enter 1 Enter "9" Enter "30" Enter 3 Enter 6 Enter 4 Enter "20" Enter n )";
    // Four Enters keep across, down, pitch and width, and the first row question offers the 3
    // given before.
    keys = "Space F8 " + first + "F8 Enter Enter Enter Enter";
    auto r = run();
    EXPECT_EQ(r.text_at(5, 18), "Enter the FIRST available row in the label for lb_data: 3");
    // Changing the pitch from 9 to 8 starts the row answers again at first row 1 and last row 7,
    // while the first column question still offers 4.
    keys = "Space F8 " + first + "F8 Enter Enter 8 Enter Enter Enter";
    r = run();
    EXPECT_EQ(r.text_at(5, 18), "Enter the FIRST available row in the label for lb_data: 1");
    keys += " Enter";
    r = run();
    EXPECT_EQ(r.text_at(7, 18), "Enter the LAST  available row in the label for lb_data: 7");
    EXPECT_EQ(r.text_at(9, 18), "Enter the FIRST available column in the label for lb_data: 4");
}

TEST_F(SheetFormat, TextOutsideTheUsableArea) {
    // pitch 9: printed rows 0-7, usable rows 1-5, so rows 0, 6 and 7 take text
    const std::string sheet =
        R"(1 Enter 1 Enter "9" Enter "12" Enter 2 Enter 6 Enter 1 Enter "12" Enter )";
    // Pitch 9 with rows 2 to 6 given, stored as 1 to 5.
    keys = "Space F8 " + sheet;
    auto r = run();
    EXPECT_EQ(r.text_at(11, 6),
              "Do you want to place any text in the area not available for labels?");
    keys += "y";
    r = run();
    // After y the picture shades the usable rows.
    EXPECT_EQ(r.text_at(3, 33, 14), "│░░░░░░░░░░░░│");  // the usable rows shaded

    // Row 0 gets 14 keys in a 12-wide field; Down Down goes to row 6 then 7, passing the usable
    // rows, for CARE; Up Up comes back through 6 to row 0, where X replaces the first character.
    LabelSetup s = setup_after(sheet + R"(y "FROM: ACME Co." Down Down "CARE" Up Up "X" F10)");
    EXPECT_EQ(s.outside_text_flag, 'Y');
    // Only 12 characters are kept, and the last of them is the last key typed, the period.
    EXPECT_EQ(s.outside_text[0], "XROM: ACME .");  // the field is as wide as the label
    // Row 6 was only passed through, so it stays empty.
    EXPECT_EQ(s.outside_text[6], "");
    EXPECT_EQ(s.outside_text[7], "CARE");

    s = setup_after(sheet + "n");
    EXPECT_EQ(s.outside_text_flag, 'N');
}

TEST_F(SheetFormat, OutsideTextIsCutToANarrowerLabel) {
    // The second F8 changes the width from 20 to 12 with last column 12; the 20 characters in row
    // 0 are then cut to the first 12.
    LabelSetup s =
        setup_after(R"(1 Enter 1 Enter "9" Enter "20" Enter 2 Enter 6 Enter 1 Enter "20" Enter )"
                    R"(y "ABCDEFGHIJKLMNOPQRST" F10 )"
                    R"(F8 Enter Enter Enter "12" Enter Enter Enter Enter "12" Enter F10 Down F10)");
    EXPECT_EQ(s.label_width, 12);
    EXPECT_EQ(s.outside_text[0], "ABCDEFGHIJKL");
}

TEST_F(SheetFormat, NoOutsideQuestionWhenTheUsableAreaFillsTheLabel) {
    // Rows 1 to 5 of pitch 6 and columns 1 to 10 of width 10 leave nothing outside, so the
    // definition ends at the function menu.
    keys = R"(Space F8 1 Enter 1 Enter 6 Enter "10" Enter 1 Enter 5 Enter 1 Enter "10" Enter)";
    auto r = run();
    EXPECT_TRUE(r.shows("MARQUETO Function Selection Menu"));
}

class MeasuringSheet : public testing::MarquetScenario {};

TEST_F(MeasuringSheet, QuestionMarkPrintsTheSheetAndAsksAgain) {
    // AltNum-27 and "@(0)" make the printer codes under F7; ? at the column pitch question offers
    // the measuring sheet.
    keys = R"k(Space F7 AltNum-27 "@(0)" Enter F8 1 Enter 1 Enter "?")k";
    auto r = run();
    EXPECT_EQ(r.text_at(13, 10), "Insert a sheet of paper in your printer and turn printer on.");
    EXPECT_TRUE(r.printed.empty());
    keys += " Space";
    r = run();
    EXPECT_EQ(r.text_at(11, 10), "A set of rows of numbers is being sent to your printer.  When");
    EXPECT_EQ(r.text_at(20, 25), "Press any key to continue ...");
    // The codes and a CR LF go before the sheet; the explicit length keeps the zero byte inside
    // the expected string.
    EXPECT_EQ(r.printed, std::string("\x1b@\0\r\n", 5) + measuring_sheet_text());
    keys += " Space";
    r = run();
    // After printing, the question where ? was typed is asked again.
    EXPECT_TRUE(r.shows("of the next label. (max 22 - min 6)"));
}

TEST_F(MeasuringSheet, Layout) {
    std::string sheet = measuring_sheet_text();
    // Line n, counting from 1, of the CR LF separated sheet.
    auto line = [&](int n) {
        std::size_t at = 0;
        for (int i = 1; i < n; ++i)
            at = sheet.find("\r\n", at) + 2;
        return sheet.substr(at, sheet.find("\r\n", at) - at);
    };
    EXPECT_EQ(line(1), "          123456789012345678901234567890123456789012345678901234567890");
    EXPECT_EQ(line(2),
              "          2        1         2         3         4         5         6         ");
    EXPECT_EQ(line(25),
              "         25        1         2         3         4         5         6         ");
    EXPECT_EQ(line(26).substr(0, 12), "         26 ");
    // The first line has 70 characters and the other 25 have 79, each ending in CR LF: 72 + 25 ×
    // 81 = 2097 bytes in 26 lines.
    EXPECT_EQ(sheet.size(), 72u + 25u * 81u);
}

TEST_F(MeasuringSheet, ThePrinterIsTriedAgainUntilItTakesTheSheet) {
    printer_failures = 3;
    keys = R"(Space F8 1 Enter 1 Enter "?" Space)";
    auto r = run();
    // No codes were set, so only CR LF precedes the sheet once the printer takes it after three
    // failures.
    EXPECT_EQ(r.printed, "\r\n" + measuring_sheet_text());
    EXPECT_EQ(r.text_at(20, 25), "Press any key to continue ...");
}

TEST_F(MeasuringSheet, EscGivesUpWhileThePrinterIsNotReady) {
    printer_failures = 1000;
    keys = R"(Space F8 1 Enter 1 Enter "?" Space Esc)";
    auto r = run();
    EXPECT_TRUE(r.printed.empty());
    EXPECT_TRUE(r.shows("of the next label. (max 22 - min 6)"));
    // Esc abandons the one job; nothing reached the printer.
    EXPECT_EQ(r.abandoned_jobs, 1);
}

TEST_F(MeasuringSheet, AFailingHandOverIsAPrinterThatIsOff) {
    // A print command that ends with a failing status: the sheet is not printed.
    hand_over_failures = 1000;
    keys = R"(Space F8 1 Enter 1 Enter "?" Space)";
    auto r = run();
    // A failing hand-over shows the printer-off message, not the continue prompt.
    EXPECT_EQ(r.text_at(20, 25), "Make sure your printer is on.");
    EXPECT_EQ(r.text_at(21, 25), "(Press Esc to stop printing.)");
    EXPECT_FALSE(r.shows("Press any key to continue ..."));
    EXPECT_EQ(r.print_jobs, 0);
    // The Esc gives up the run, and is not taken as the answer to the next question.
    keys += " Esc";
    r = run();
    EXPECT_TRUE(r.shows("of the next label. (max 22 - min 6)"));
    EXPECT_FALSE(r.shows("Press any key to continue ..."));
    EXPECT_EQ(r.print_jobs, 0);
    EXPECT_EQ(r.abandoned_jobs, 1);

    // It is tried again until it works.
    hand_over_failures = 2;
    keys = R"(Space F8 1 Enter 1 Enter "?" Space)";
    r = run();
    // After two failed hand-overs the third works, and the second message line is cleared.
    EXPECT_EQ(r.text_at(20, 25), "Press any key to continue ...");
    EXPECT_EQ(r.text_at(21, 25), "");
    EXPECT_EQ(r.print_jobs, 1);
}

}  // namespace
}  // namespace marquet

namespace marquet {
namespace {

class TallestLabel : public testing::MarquetScenario {};

TEST_F(TallestLabel, PicturesFitTheScreen) {
    // pitch 22: the usable-area picture ends on row 24, the outside text picture on row 23
    keys = R"(Space F8 1 Enter 1 Enter "22" Enter "75" Enter 3 Enter)";
    auto r = run();
    EXPECT_EQ(r.text_at(24, 3, 1), "└");
    EXPECT_EQ(r.text_at(23, 1, 3), "22│");
    // Rows 3 to 20 are given, stored as 2 to 19, so label row 20 is outside and shows on screen
    // row 22 as an empty field 75 wide.
    keys += R"( "20" Enter 1 Enter "75" Enter y)";
    r = run();
    EXPECT_EQ(r.text_at(23, 1, 1), "└");
    EXPECT_EQ(r.text_at(22, 2), std::string(75, ' ') + "│");  // row 20, outside, empty
    // The key help for outside text is on row 24.
    EXPECT_EQ(r.line(24),
              "    Outside text:  Enter/Down=next row  Up=previous row  F10=done  Esc=exit");
}

}  // namespace
}  // namespace marquet
