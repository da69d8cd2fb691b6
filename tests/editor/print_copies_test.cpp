// Several copies: one copy is printed into the temporary file and then sent once per copy,
// with "Beginning copy number NN", pauses for the paper at the page ends when printing to
// the printer, one form feed after the last copy, and the messages of every failure of the
// temporary file and the output.
#include <gtest/gtest.h>

#include "tests/editor/print_test_support.h"

namespace kalmir::testing {
namespace {

// The document notation for one text line, a page line and a second text line, which prints as two
// pages of the small sheet.
constexpr const char* two_pages = "a\n<PG>b\n";
// One copy of two_pages as printed: per page the header line and its blank, the single text line,
// blank(7) to fill the 8-line text area, the blank line and the footer, 12 lines a page.
const std::string two_pages_printed =
    "Head 1\n\na\n" + blank(7) + "\n- 1 -\nHead 2\n\nb\n" + blank(7) + "\n- 2 -\n";

// The final question after a full print; the tests compare the logged questions against these
// texts word for word.
const std::string completed = "Print file completed ... press a letter key to continue.";
// Asked when the print ends early, after Esc or after a failure that offers no retry.
const std::string aborted = "Printing aborted.... press a letter key to continue.";
// The paper question asked at page ends when pausing on the printer.
const std::string align = "Align paper - press a letter key when ready to begin.";

// A default request with only the copy count changed; the cast narrows to 16 bits, which the small
// counts used here fit.
PrintRequest copies(int n) {
    PrintRequest r;
    r.copies = static_cast<std::uint16_t>(n);
    return r;
}

// Keeps only the copy banners and the questions from the log, in log order, so other entries such
// as bells do not disturb the comparisons.
std::vector<std::string> shown(const ScriptedInteraction& ui) {
    std::vector<std::string> out;
    // rfind with a start position of 0 can only match at the front, so each test is a prefix
    // check.
    for (const auto& l : ui.log)
        if (l.rfind("show: Beginning", 0) == 0 || l.rfind("ask: ", 0) == 0) out.push_back(l);
    return out;
}

// Both copies come out identical, the banners number the copies with two digits, and the only
// question is the final one.
TEST(PrintCopies, TwoCopiesToThePrinter) {
    PrintRun run;
    EXPECT_EQ(run.print(two_pages, copies(2)), PrintOutcome::completed);
    EXPECT_EQ(run.printed(), visible(two_pages_printed + two_pages_printed));
    EXPECT_EQ(shown(run.ui),
              (std::vector<std::string>{"show: Beginning copy number 01 - Press Ctrl\\ to abort.",
                                        "show: Beginning copy number 02 - Press Ctrl\\ to abort.",
                                        "ask: " + completed}));
    // After the run the temporary file is closed and both copies went out in a single printer job.
    EXPECT_EQ(run.outputs.state.copy_files_open, 0);
    EXPECT_EQ(run.outputs.state.printer_jobs, 1);
}

// Each two-page copy asks for paper once, after its first page and not after its last, which gives
// one align question after each banner.
TEST(PrintCopies, ThreeCopiesWithThePauseAskForPaperAtEveryPageEnd) {
    PrintRun run;
    PrintRequest r = copies(3);
    r.pause = true;
    run.print(two_pages, r);
    // The printed output is the single copy repeated three times.
    EXPECT_EQ(run.printed(), visible(two_pages_printed + two_pages_printed + two_pages_printed));
    EXPECT_EQ(shown(run.ui),
              (std::vector<std::string>{
                  "show: Beginning copy number 01 - Press Ctrl\\ to abort.", "ask: " + align,
                  "show: Beginning copy number 02 - Press Ctrl\\ to abort.", "ask: " + align,
                  "show: Beginning copy number 03 - Press Ctrl\\ to abort.", "ask: " + align,
                  "ask: " + completed}));
    // the temporary file holds exactly one copy: the page ends are not in it
    EXPECT_EQ(visible(run.outputs.state.copy_contents), visible(two_pages_printed));
}

// The printer code puts zero bytes into the stored copy; the run checks that reading them back
// does not add paper questions or cut the pages.
TEST(PrintCopies, ZeroBytesOfCodesAreNeverTakenForPageEnds) {
    // "(0)(0)(0)(0)" sends four zero bytes, to the printer with the pause and to a file.
    const std::string printed = "Head 1\n\n<x00><x00><x00><x00>a\n" + blank(7) +
                                "\n- 1 -\nHead 2\n\nb\n" + blank(7) + "\n- 2 -\n";
    // The same document goes once to the printer and once to a file, since only the printer pauses
    // for paper.
    for (bool to_file : {false, true}) {
        PrintRun run;
        // Code 1 is the on-code sent for the <M1> marker at the start of the document.
        run.defaults.set_printer_code(1, "(0)(0)(0)(0)");
        PrintRequest r = copies(2);
        r.pause = true;
        // With an output file the pause asks nothing, so only the final question is expected.
        if (to_file) r.output_file = "OUT.PRN";
        run.print("<M1>a\n<PG>b\n", r);
        EXPECT_EQ(to_file ? run.file("OUT.PRN") : run.printed(), visible(printed + printed));
        std::vector<std::string> expected_asks;
        // One align per copy, the same count as in the pause test without codes.
        if (!to_file) expected_asks = {align, align};
        expected_asks.push_back(completed);
        // The streamed text names the branch that failed.
        EXPECT_EQ(run.ui.asked(), expected_asks) << (to_file ? "to a file" : "to the printer");
    }
}

// The form feed byte appears once, after the second copy, and nothing reaches the printer because
// the output is a file.
TEST(PrintCopies, OneFormFeedAfterTheLastCopy) {
    PrintRun run;
    PrintRequest r = copies(2);
    r.form_feed_at_end = true;
    r.output_file = "OUT.PRN";
    run.print("a\n", r);
    std::string page = "Head 1\n\na\n" + blank(7) + "\n- 1 -\n";
    EXPECT_EQ(run.file("OUT.PRN"), visible(page + page + "<x0C>"));
    EXPECT_TRUE(run.outputs.state.printer.empty());
}

// One failure scenario: name becomes the test name, arrange plants the failure in the output state
// before printing, asked is the full list of questions and complete says whether the file must end
// up holding both copies.
struct CopyFailure {
    const char* name;
    void (*arrange)(OutputState&);
    std::vector<std::string> asked;
    bool complete;
};

class CopyFailures : public ::testing::TestWithParam<CopyFailure> {};

// Each planted failure fires once, so the single non-Esc answer retries and the retry succeeds,
// except where no retry is offered.
TEST_P(CopyFailures, AskToFixOrGiveUp) {
    PrintRun run;
    GetParam().arrange(run.outputs.state);
    PrintRequest r = copies(2);
    r.output_file = "OUT.PRN";
    run.ui.answers = {PrintKey::other};  // the first question: try again
    run.print(two_pages, r);
    EXPECT_EQ(run.ui.asked(), GetParam().asked);
    // The output is checked only in the scenarios that go on to completion.
    if (GetParam().complete) {
        EXPECT_EQ(run.file("OUT.PRN"), visible(two_pages_printed + two_pages_printed));
    }
    // Whatever the outcome, the temporary file is closed and the job is over.
    EXPECT_EQ(run.outputs.state.copy_files_open, 0);
    EXPECT_FALSE(run.job.in_progress());
}

// Only the failure to create the temporary file aborts at once, with no question that offers a
// retry.
INSTANTIATE_TEST_SUITE_P(
    Temporary, CopyFailures,
    ::testing::Values(
        CopyFailure{"temporary_file_cannot_be_made",
                    [](OutputState& s) { s.refuse_copy_file = true; },
                    {"Cannot open Temporary file.", aborted},
                    false},
        CopyFailure{"temporary_file_cannot_be_opened_again",
                    [](OutputState& s) { s.failed_rewinds = 1; },
                    {"Cannot open Temp file - fix problem and press letter key or press Esc to "
                     "stop",
                     completed},
                    true},
        CopyFailure{"temporary_file_cannot_be_rewound_for_the_next_copy",
                    [](OutputState& s) {
                        // One good rewind first moves the failure to the second rewind, so it
                        // reports repositioning; with failed_rewinds alone the first rewind fails
                        // and reports that the file cannot be opened.
                        s.good_rewinds = 1;
                        s.failed_rewinds = 1;
                    },
                    {"Cannot reposition Temp file - fix and press a letter key or press Esc to "
                     "stop",
                     completed},
                    true},
        CopyFailure{"temporary_file_cannot_be_read",
                    [](OutputState& s) { s.failed_reads = 1; },
                    {"Cannot read Temp file - fix problem and press letter key or press Esc to "
                     "stop",
                     completed},
                    true},
        CopyFailure{
            "temporary_file_cannot_be_written",
            [](OutputState& s) { s.copy_failed_writes = 1; },
            {"Cannot send character to Printer. Fix problem or press Esc to Abort.", completed},
            true},
        CopyFailure{"output_cannot_be_opened",
                    [](OutputState& s) { s.refused_creates = 1; },
                    {"Cannot open output file - fix and press a letter key or press Esc to quit.",
                     completed},
                    true},
        CopyFailure{"output_cannot_be_written",
                    [](OutputState& s) { s.failed_writes = 1; },
                    {"Cannot write to output device - fix and press letter key or press Esc to "
                     "quit.",
                     completed},
                    true}),
    [](const auto& test) { return std::string(test.param.name); });

// The read from the temporary file fails before anything is sent, so with Esc the printer stays
// empty and the outcome is aborted.
TEST(PrintCopies, EscAtAFailureEndsThePrintAndRemovesTheTemporaryFile) {
    PrintRun run;
    run.outputs.state.failed_reads = 1;
    run.ui.answers = {PrintKey::escape};
    EXPECT_EQ(run.print(two_pages, copies(2)), PrintOutcome::aborted);
    EXPECT_EQ(run.ui.asked(),
              (std::vector<std::string>{
                  "Cannot read Temp file - fix problem and press letter key or press Esc to stop",
                  aborted}));
    EXPECT_TRUE(run.outputs.state.printer.empty());
    EXPECT_EQ(run.outputs.state.copy_files_open, 0);
}

// The first align, after copy 1's first page, is answered with a letter; the second, after copy
// 2's first page, gets Esc, so printing stops there and the aborted message follows.
TEST(PrintCopies, EscAtThePaperStopsTheCopies) {
    PrintRun run;
    PrintRequest r = copies(2);
    r.pause = true;
    run.ui.answers = {PrintKey::other, PrintKey::escape};
    run.print(two_pages, r);
    // the first copy whole, the second up to its first page end
    std::string first_page = "Head 1\n\na\n" + blank(7) + "\n- 1 -\n";
    EXPECT_EQ(run.printed(), visible(two_pages_printed + first_page));
    EXPECT_EQ(run.ui.asked(), (std::vector<std::string>{align, align, aborted}));
}

}  // namespace
}  // namespace kalmir::testing
