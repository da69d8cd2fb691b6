// How a print starts, runs and ends: the messages, a print started by a program option,
// Esc and Ctrl \ in the foreground, a printer that refuses or fails, background printing
// of a file on disk step by step, part of a file by lines or by pages, the form feed at
// the end, the echo and the progress bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/editor/print_test_support.h"
#include "tests/support/temp_dir.h"

namespace kalmir::testing {
namespace {

using test_support::TempDir;

// These are compared word for word with what the run asks or shows, so any change to a message's
// text fails these tests.
const std::string completed = "Print file completed ... press a letter key to continue.";
const std::string aborted = "Printing aborted.... press a letter key to continue.";
const std::string align = "Align paper - press a letter key when ready to begin.";
const std::string cannot_send =
    "Cannot send character to Printer. Fix problem or press Esc to Abort.";

std::string lines(int from, int to) {
    std::string s;
    for (int i = from; i <= to; ++i)
        s += "l" + std::to_string(i) + "\n";
    return s;
}

// count is the number of body lines, so the padding brings every page to eight body lines. For
// example, page(2, "b\n", 1) is "Head 2", an empty line, "b", seven padding lines and "- 2 -".
std::string page(int number, const std::string& body, int count) {
    std::string n = std::to_string(number);
    return "Head " + n + "\n\n" + body + blank(8 - count) + "\n- " + n + " -\n";
}

// Written in decode's notation, where "<PG>" starts a new page, so the document prints as two
// pages of one line each.
const std::string two_pages = "a\n<PG>b\n";
const std::string two_pages_printed = page(1, "a\n", 1) + page(2, "b\n", 1);

TEST(PrintControl, AForegroundPrintShowsItsMessagesAndEndsWithAKey) {
    PrintRun run;
    EXPECT_EQ(run.print("a\n"), PrintOutcome::completed);
    EXPECT_EQ(run.ui.log, (std::vector<std::string>{
                              "show: Printing internal file ... to abort print, press Ctrl \\ ...",
                              "ask: " + completed, "keys"}));
    EXPECT_FALSE(run.job.in_progress());
    // The count shows that the whole print went to the printer as one job.
    EXPECT_EQ(run.outputs.state.printer_jobs, 1);
}

// With startup set, the pause is not applied: no "Align paper" is asked, and the end is rung as a
// bell instead of being asked.
TEST(PrintControl, AProgramOptionPrintNeitherPausesNorWaits) {
    PrintRun run;
    PrintRequest r;
    r.startup = true;
    r.pause = true;
    run.print(two_pages, r);
    EXPECT_EQ(run.printed(), visible(two_pages_printed));
    EXPECT_EQ(run.ui.log, (std::vector<std::string>{
                              "show: Printing file - press Esc to Halt or press Ctrl\\ to abort..",
                              "bell: " + completed, "keys"}));
}

TEST(PrintControl, NothingToPrint) {
    // The second and third documents hold only codes and a page break around a little text; the
    // test expects them to count as empty, the same as "".
    for (std::string doc : {"", "<PG><S11><S14>x\n<S15>", "<S7>x\n<S8>"}) {
        PrintRun run;
        EXPECT_EQ(run.print(doc), PrintOutcome::aborted) << doc;
        EXPECT_EQ(run.ui.asked(), (std::vector<std::string>{
                                      "Empty File... Press a letter key to continue.", aborted}));
        EXPECT_TRUE(run.outputs.state.printer.empty());
    }
}

TEST(PrintControl, AFileThatCannotBeReadOrWritten) {
    TempDir dir(TempDir::Cwd::enter);
    {
        PrintRun run;
        EXPECT_EQ(run.print_file("NOPE.TXT"), PrintOutcome::aborted);
        EXPECT_EQ(run.ui.log.front(), "show: .. Reading file ..");
        EXPECT_EQ(run.ui.asked(),
                  (std::vector<std::string>{
                      "Cannot find requested print file data. Press a letter key...", aborted}));
    }
    {
        PrintRun run;
        // refused_names makes opening this output name fail, so the print stops before anything is
        // sent.
        run.outputs.state.refused_names.insert("OUT.PRN");
        PrintRequest r;
        r.output_file = "OUT.PRN";
        EXPECT_EQ(run.print("a\n", r), PrintOutcome::aborted);
        EXPECT_EQ(run.ui.asked(),
                  (std::vector<std::string>{
                      "Cannot open specified output file ... press a letter key", aborted}));
    }
}

TEST(PrintControl, AFileIsNeverPrintedIntoItself) {
    TempDir dir(TempDir::Cwd::enter);
    dir.write("DOC.TXT", "a\r\n");
    // The output path reaches DOC.TXT through a symlink and a "./" prefix, so a check on the names
    // alone would not catch it. With one or two copies, the source must stay unchanged.
    std::filesystem::create_symlink(dir.path() / "DOC.TXT", dir.path() / "LINK.TXT");
    for (int copies : {1, 2}) {
        PrintRun run;
        PrintRequest r;
        r.output_file = "./LINK.TXT";
        r.copies = static_cast<std::uint16_t>(copies);
        EXPECT_EQ(run.print_file("DOC.TXT", r), PrintOutcome::aborted);
        EXPECT_EQ(run.ui.asked(),
                  (std::vector<std::string>{
                      "Cannot open specified output file ... press a letter key", aborted}));
        EXPECT_EQ(dir.read("DOC.TXT"), "a\r\n");
    }
}

TEST(PrintControl, ThePauseAsksForPaperBeforeEveryPage) {
    PrintRun run;
    PrintRequest r;
    r.pause = true;
    run.print(two_pages, r);
    EXPECT_EQ(run.printed(), visible(two_pages_printed));
    EXPECT_EQ(run.ui.asked(), (std::vector<std::string>{align, align, completed}));

    // Esc at the first "Align paper" stops the print before any byte reaches the printer.
    PrintRun escaped;
    escaped.ui.answers = {PrintKey::escape};
    EXPECT_EQ(escaped.print(two_pages, r), PrintOutcome::aborted);
    EXPECT_EQ(escaped.ui.asked(), (std::vector<std::string>{align, aborted}));
    EXPECT_TRUE(escaped.outputs.state.printer.empty());

    // into a file there is no paper to change
    PrintRun to_file;
    // r still has pause set, so only the output file makes the paper question go away.
    r.output_file = "OUT.PRN";
    to_file.print(two_pages, r);
    EXPECT_EQ(to_file.ui.asked(), (std::vector<std::string>{completed}));
}

TEST(PrintControl, EscHaltsAndAnyKeyGoesOn) {
    PrintRun run;
    // polled_keys maps a poll's index to the key it returns, so Esc arrives at the sixth poll
    // during the print; the answer that follows lets the print go on.
    run.ui.polled_keys[5] = PrintKey::escape;
    run.ui.answers = {PrintKey::other};
    EXPECT_EQ(run.print(two_pages), PrintOutcome::completed);
    EXPECT_EQ(run.printed(), visible(two_pages_printed));
    EXPECT_EQ(run.ui.asked(),
              (std::vector<std::string>{"Press Esc to Abort print - any letter key to continue.",
                                        completed}));
    EXPECT_NE(std::find(run.ui.log.begin(), run.ui.log.end(),
                        "show: Printing file - press Esc to Halt or press Ctrl\\ to abort.."),
              run.ui.log.end());
}

TEST(PrintControl, EscTwiceOrCtrlBackslashAbortAndSendNothingMore) {
    for (bool ctrl_backslash : {false, true}) {
        PrintRun run;
        run.ui.polled_keys[5] = ctrl_backslash ? PrintKey::abort : PrintKey::escape;
        run.ui.answers = {PrintKey::escape};
        PrintRequest r;
        r.form_feed_at_end = true;
        EXPECT_EQ(run.print(two_pages, r), PrintOutcome::aborted);
        std::string out = run.printed();
        // what was printed is the start of the whole print, without the form feed
        EXPECT_FALSE(out.empty());
        EXPECT_LT(out.size(), visible(two_pages_printed).size());
        EXPECT_EQ(visible(two_pages_printed).compare(0, out.size(), out), 0);
        EXPECT_EQ(run.ui.asked().back(), aborted);
    }
}

TEST(PrintControl, SkippingAMergeRecordFinishesItsPage) {
    PrintRun run;
    PrintRequest r;
    r.merge_record = true;
    // poll 0 comes before the first step: the header is not begun yet
    run.ui.polled_keys[4] = PrintKey::escape;
    run.ui.answers = {PrintKey::skip};
    EXPECT_EQ(run.print("abc\n<PG>b\n", r), PrintOutcome::completed);
    // a merge record's end is shown without a wait: the merge waits once after its last
    EXPECT_EQ(
        run.ui.asked(),
        (std::vector<std::string>{"Press Esc to Abort - S to skip current - another to continue"}));
    EXPECT_NE(std::find(run.ui.log.begin(), run.ui.log.end(), "show: " + std::string(completed)),
              run.ui.log.end());
    EXPECT_EQ(run.printed(), visible(page(1, "\n", 1)));
}

TEST(PrintControl, APrinterThatFailsIsRetriedAfterAKey) {
    PrintRun run;
    // The first two writes fail; each "Cannot send" question is answered with the default key,
    // which retries, and the full text still arrives.
    run.outputs.state.failed_writes = 2;
    EXPECT_EQ(run.print(two_pages), PrintOutcome::completed);
    EXPECT_EQ(run.printed(), visible(two_pages_printed));
    EXPECT_EQ(run.ui.asked(), (std::vector<std::string>{cannot_send, cannot_send, completed}));

    PrintRun given_up;
    given_up.outputs.state.failed_writes = 1;
    given_up.ui.answers = {PrintKey::escape};
    EXPECT_EQ(given_up.print(two_pages), PrintOutcome::aborted);
    EXPECT_EQ(given_up.ui.asked(), (std::vector<std::string>{cannot_send, aborted}));
}

TEST(PrintControl, APrinterThatIsNotReadyIsWaitedFor) {
    PrintRun run;
    // busy_writes makes five writes find the printer not ready, and take_limit caps how much one
    // write takes; these waits are silent, with no question asked.
    run.outputs.state.busy_writes = 5;
    run.outputs.state.take_limit = 3;
    EXPECT_EQ(run.print(two_pages), PrintOutcome::completed);
    EXPECT_EQ(run.printed(), visible(two_pages_printed));
    EXPECT_GE(run.ui.printer_waits, 5);
    EXPECT_EQ(run.ui.asked(), (std::vector<std::string>{completed}));
}

TEST(PrintControl, AFileOnDiskPrintsInTheBackgroundStepByStep) {
    TempDir dir(TempDir::Cwd::enter);
    Bytes doc = decode(two_pages);
    dir.write("DOC.TXT", std::string(doc.begin(), doc.end()));
    PrintRun run;
    // A file on disk without startup is only read here; printing is left to print_step, so nothing
    // has reached the printer yet.
    EXPECT_EQ(run.print_file("DOC.TXT"), PrintOutcome::running);
    EXPECT_EQ(run.job.state(), PrintState::background);
    EXPECT_EQ(run.ui.log, (std::vector<std::string>{"show: .. Reading file ..", "keys"}));
    EXPECT_TRUE(run.outputs.state.printer.empty());

    // a few steps print a little; the editor goes on between them
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(run.job.print_step(), PrintStep::advanced);
    std::size_t after_ten = run.outputs.state.printer.size();
    EXPECT_GT(after_ten, 0u);
    // Ten steps send some bytes but fewer than 30, so each step sends only a small part.
    EXPECT_LT(after_ten, 30u);

    // a printer that takes nothing makes a step wait, not block
    run.outputs.state.busy_writes = 3;
    int waits = 0;
    for (int i = 0; i < 10; ++i)
        waits += run.job.print_step() == PrintStep::waiting;
    // Each step that meets a busy printer returns waiting rather than blocking, so three busy
    // writes give exactly three waiting steps out of ten.
    EXPECT_EQ(waits, 3);

    run.run_to_end();
    EXPECT_EQ(run.printed(), visible(two_pages_printed));
    EXPECT_EQ(run.ui.asked(), (std::vector<std::string>{completed}));
    EXPECT_EQ(run.job.outcome(), PrintOutcome::completed);
    // The echo stays empty for a print run in the background.
    EXPECT_TRUE(run.ui.echo.empty());
    EXPECT_EQ(run.job.print_step(), PrintStep::idle);
}

TEST(PrintControl, OnlyOnePrintAtATimeAndCtrlBackslashAbortsABackgroundPrint) {
    TempDir dir(TempDir::Cwd::enter);
    dir.write("DOC.TXT", "a\r\nb\r\n");
    PrintRun run;
    run.print_file("DOC.TXT");
    // Ten steps into the background print, a second print is refused and the first keeps going.
    run.job.advance(10);
    EXPECT_EQ(run.print("x\n"), PrintOutcome::refused);
    EXPECT_EQ(run.ui.asked(),
              (std::vector<std::string>{
                  "File already being printed ... press a letter key to continue."}));
    EXPECT_TRUE(run.job.in_progress());
    run.job.abort_print();
    EXPECT_FALSE(run.job.in_progress());
    EXPECT_EQ(run.job.outcome(), PrintOutcome::aborted);
    EXPECT_EQ(run.ui.asked().back(), aborted);
    // Ten steps had sent only the header and its blank line when the print was aborted.
    EXPECT_EQ(run.printed(), visible("Head 1\n\n"));
}

TEST(PrintControl, AProgramOptionPrintsAFileOnDiskInTheForeground) {
    TempDir dir(TempDir::Cwd::enter);
    dir.write("DOC.TXT", "a\r\n");
    PrintRun run;
    PrintRequest r;
    r.startup = true;
    EXPECT_EQ(run.print_file("DOC.TXT", r), PrintOutcome::completed);
    EXPECT_EQ(run.printed(), visible(page(1, "a\n", 1)));
}

// first counts lines or pages from 1, with 0 meaning the beginning; an amount of 0 prints to the
// end.
struct PartCase {
    const char* name;
    std::string document;
    CountUnit unit;
    std::uint16_t first;
    std::uint16_t amount;
    std::string expected;
};

class PartOfFile : public ::testing::TestWithParam<PartCase> {};

TEST_P(PartOfFile, PrintsTheGoldenPages) {
    const PartCase& c = GetParam();
    PrintRun run;
    PrintRequest r;
    r.part = true;
    r.unit = c.unit;
    r.first = c.first;
    r.amount = c.amount;
    run.print(c.document, r);
    EXPECT_EQ(run.printed(), visible(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Golden, PartOfFile,
    ::testing::Values(PartCase{"two_lines_from_line_3", lines(1, 6), CountUnit::lines, 3, 2,
                               page(1, "l3\nl4\n", 2)},
                      PartCase{"from_line_3_to_the_end", lines(1, 6), CountUnit::lines, 3, 0,
                               page(1, "l3\nl4\nl5\nl6\n", 4)},
                      PartCase{"eight_lines_fill_one_page_and_no_more", lines(1, 20),
                               CountUnit::lines, 1, 8, page(1, lines(1, 8), 8)},
                      PartCase{"special_lines_count_as_lines_when_skipping", "a\n<S11>b\nc\nd\n",
                               CountUnit::lines, 3, 1, page(1, "b\n", 1)},
                      PartCase{"page_2_is_numbered_2", lines(1, 20), CountUnit::pages, 2, 1,
                               page(2, lines(9, 16), 8)},
                      PartCase{"from_page_2_to_the_end", lines(1, 20), CountUnit::pages, 2, 0,
                               page(2, lines(9, 16), 8) + page(3, lines(17, 20), 4)},
                      PartCase{"a_page_number_passed_over_numbers_the_first_page",
                               "a\n<PG=10>b\n<PG>c\n", CountUnit::pages, 2, 1, page(10, "b\n", 1)},
                      PartCase{"first_0_is_the_beginning", "a\n<PG>b\n", CountUnit::pages, 0, 1,
                               page(1, "a\n", 1)}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PrintControl, AFirstLineOrPagePastTheEndIsAnEmptyPrint) {
    for (CountUnit unit : {CountUnit::lines, CountUnit::pages}) {
        PrintRun run;
        PrintRequest r;
        r.part = true;
        r.unit = unit;
        r.first = 30;
        EXPECT_EQ(run.print(lines(1, 6), r), PrintOutcome::aborted);
        EXPECT_EQ(run.ui.asked(), (std::vector<std::string>{
                                      "Empty File... Press a letter key to continue.", aborted}));
    }
}

TEST(PrintControl, AFormFeedEndsAPrintToAFile) {
    PrintRun run;
    PrintRequest r;
    r.form_feed_at_end = true;
    r.output_file = "OUT.PRN";
    run.print("a\n", r);
    // The final form feed goes into the file, shown in visible() notation, and nothing goes to the
    // printer.
    EXPECT_EQ(run.file("OUT.PRN"), visible(page(1, "a\n", 1) + "<x0C>"));
    EXPECT_TRUE(run.outputs.state.printer.empty());
}

TEST(PrintControl, TheEchoShowsThePrintedTextWithoutCodes) {
    PrintRun run;
    std::string long_line(100, 'x');
    run.print("<M1>a<M2>b\n" + long_line + "\n");
    // The echo leaves out the <M1> and <M2> codes, so "ab" shows joined; the 100-character line is
    // shown as 77 characters and then 23, with six padding lines for the three body lines.
    std::string expected = "Head 1\n\nab\n" + std::string(77, 'x') + "\n" + std::string(23, 'x') +
                           "\n" + blank(6) + "\n- 1 -\n";
    EXPECT_EQ(run.ui.echo, expected);
}

TEST(PrintControl, TheProgressBarFillsToItsEnd) {
    PrintRun run;
    // 1760 bytes: 110 units, 20 cells of 6 units
    std::string doc;
    for (int i = 0; i < 160; ++i)
        doc += "123456789\n";
    run.print(doc);
    EXPECT_EQ(run.ui.progress_cells, 20);
    ASSERT_EQ(run.ui.progress_filled.size(), 20u);
    // Each cell is expected to be reported once, in order from the first.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(run.ui.progress_filled[static_cast<std::size_t>(i)], i);

    PrintRun small;
    small.print("a\n");  // under one unit: counted as 1000 units, 21 cells
    EXPECT_EQ(small.ui.progress_cells, 21);
    EXPECT_EQ(small.ui.progress_filled.size(), 21u);
}

}  // namespace
}  // namespace kalmir::testing
