// Print runs where the printer refuses label rows: the user is told and the rows are sent
// again, whole and once, or the run ends at Esc. Also what a print run leaves behind.
#include <gtest/gtest.h>

#include "marquet_scenario.h"

namespace marquet {
namespace {

class PrintRunScenario : public testing::MarquetScenario {
  protected:
    PrintRunScenario() {
        write_file("labels.txt", "ONE\n\nTWO\n");
        // One label across, 6 lines of 20 characters; a pure ASCII file; to the printer.
        keys =
            "Space F8 \"1\" Enter \"99\" Enter \"6\" Enter \"20\" Enter Enter Enter Enter Enter "
            "F10 Down Down Down Enter Enter \"labels.txt\" Enter p \"1\" Enter n n ";
    }
    // A row of one label of one line: two empty lines above it (centred in five rows), the
    // label centred across, then the rest of the pitch.
    static std::string row_of(const std::string& label) {
        return "\r\n\r\n" + std::string((20 - label.size()) / 2, ' ') + label + "\r\n\r\n\r\n\r\n";
    }
};

TEST_F(PrintRunScenario, RefusedRowsAreSentAgainWholeAndOnce) {
    printer_failures = 3;
    keys += "y";  // keys pressed while the printer refuses would be taken as a try at Esc
    auto r = run();
    EXPECT_EQ(r.printed, row_of("ONE"));
    EXPECT_TRUE(r.shows("Print label? Press Y/N or X=>Y and don't ask (or Esc)"));
    EXPECT_FALSE(r.shows("Make sure your printer is on.")) << "cleared once the row went out";
}

TEST_F(PrintRunScenario, EscWhileThePrinterRefusesEndsTheRun) {
    printer_failures = 1000;
    keys += "y Esc";
    auto r = run();
    EXPECT_TRUE(r.printed.empty());
    EXPECT_TRUE(r.shows("MARQUETO Function Selection Menu"));
    // The run was closed: F10 asks for the source again.
    keys += " F10";
    r = run();
    EXPECT_TRUE(r.shows("MARQUETO SOURCE DEFINITION"));
}

TEST_F(PrintRunScenario, AFailingHandOverAtTheEndIsAPrinterThatIsOff) {
    // A print command that fails when the run is handed over, at the end of the run.
    hand_over_failures = 1000;
    keys += "y y Esc";
    auto r = run();
    EXPECT_EQ(r.printed, row_of("ONE") + row_of("TWO"));
    EXPECT_EQ(r.text_at(24, 8, 29), "Make sure your printer is on.");
    EXPECT_EQ(r.text_at(24, 44, 29), "(Press Esc to stop printing.)");
    EXPECT_EQ(r.print_jobs, 0);
    keys += " Esc";
    r = run();
    EXPECT_TRUE(r.shows("MARQUETO Function Selection Menu"));
    EXPECT_EQ(r.abandoned_jobs, 1) << "Esc gives the run up";
    EXPECT_EQ(r.print_jobs, 0);

    hand_over_failures = 2;
    keys = keys.substr(0, keys.size() - 4);
    r = run();
    EXPECT_TRUE(r.shows("MARQUETO Function Selection Menu"));
    EXPECT_EQ(r.print_jobs, 1) << "tried again until the printer had the run";
}

TEST_F(PrintRunScenario, FileNamesTypedInAnotherCaseAreTheFilesOnDisk) {
    write_file("out.txt", "old");
    keys =
        "Space F8 \"1\" Enter \"99\" Enter \"6\" Enter \"20\" Enter Enter Enter Enter Enter "
        "F10 Down Down Down Enter Enter \"LABELS.TXT\" Enter f End \"/OUT.TXT\" F10 "
        "\"1\" Enter n y y Esc";
    auto r = run();
    EXPECT_TRUE(r.shows("MARQUETO Function Selection Menu"));
    EXPECT_EQ(read_file("out.txt").size(), 2 * 6 * 2 + 2 * 3u) << "two rows, written over";
    EXPECT_FALSE(file_exists("OUT.TXT"));
}

TEST_F(PrintRunScenario, CopiesFileIsDeletedWhenTheRunEnds) {
    write_file("labels.txt", "ONE\n\nTWO\n");
    keys =
        "Space F8 \"1\" Enter \"99\" Enter \"6\" Enter \"20\" Enter Enter Enter Enter Enter "
        "F10 Down Down Down Enter Enter \"labels.txt\" Enter f End \"/out.txt\" F10 "
        "\"2\" Enter s Enter n y y y y Esc";
    auto r = run();
    EXPECT_TRUE(r.shows("MARQUETO Function Selection Menu"));
    EXPECT_FALSE(file_exists("~~temp.dup"));
    EXPECT_EQ(read_file("out.txt").size(), 4 * 6 * 2 + 4 * 3u);  // four rows, their labels
}

}  // namespace
}  // namespace marquet
