// Golden pages of the print engine: the page cycle, headers and footers with "%" and runs,
// page lines, spacing, extra left spaces, the translation table, No Print regions and
// header and footer definitions in the document. The expected bytes are written out by hand
// from the page rules. The small sheet has 12 lines: "Head %" and a blank line, 8 text
// lines, a blank line and "- % -".
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/editor/print_test_support.h"

namespace kalmir::testing {
namespace {

// Numbered text lines from `from` to `to` inclusive, for example lines(1, 3) gives "l1\nl2\nl3\n";
// the result is empty when from is greater than to.
std::string lines(int from, int to) {
    std::string s;
    for (int i = from; i <= to; ++i)
        s += "l" + std::to_string(i) + "\n";
    return s;
}

// A named document in test notation and the full bytes it must print on the small sheet with a
// default request.
struct GoldenCase {
    const char* name;
    std::string document;
    std::string expected;
};

class SmallSheet : public ::testing::TestWithParam<GoldenCase> {};

// Compares the whole printed output, so any extra or missing blank line fails the case.
TEST_P(SmallSheet, PrintsTheGoldenPages) {
    PrintRun run;
    EXPECT_EQ(run.print(GetParam().document), PrintOutcome::completed);
    EXPECT_EQ(run.printed(), visible(GetParam().expected));
}

// The short document gets 5 blank lines after its 3 text lines to fill the 8-line area; exactly 8
// or 16 lines produce no trailing blank page; a ninth line starts page 2; lines after a full page
// that print nothing start no new page.
INSTANTIATE_TEST_SUITE_P(
    PageCycle, SmallSheet,
    ::testing::Values(GoldenCase{"short_document_is_filled_to_the_footer", "one\ntwo\nthree\n",
                                 R"(Head 1

one
two
three






- 1 -
)"},
                      GoldenCase{"a_document_that_fills_its_page_prints_no_blank_page", lines(1, 8),
                                 "Head 1\n\n" + lines(1, 8) + "\n- 1 -\n"},
                      GoldenCase{"two_full_pages_print_two_pages", lines(1, 16),
                                 "Head 1\n\n" + lines(1, 8) + "\n- 1 -\n" +  //
                                     "Head 2\n\n" + lines(9, 16) + "\n- 2 -\n"},
                      GoldenCase{"one_line_more_begins_a_page", lines(1, 9),
                                 "Head 1\n\n" + lines(1, 8) + "\n- 1 -\n" +  //
                                     "Head 2\n\nl9\n" + blank(7) + "\n- 2 -\n"},
                      GoldenCase{"lines_that_print_nothing_after_a_full_page_print_no_page",
                                 lines(1, 8) + "<S11><S14>hidden\n<S15><S5>",
                                 "Head 1\n\n" + lines(1, 8) + "\n- 1 -\n"},
                      GoldenCase{"a_page_line_after_a_full_last_page_prints_no_page",
                                 lines(1, 8) + "<PG>", "Head 1\n\n" + lines(1, 8) + "\n- 1 -\n"},
                      GoldenCase{"empty_lines_print_as_blank_lines", "a\n\n\nb\n",
                                 "Head 1\n\na\n\n\nb\n" + blank(4) + "\n- 1 -\n"}),
    [](const auto& test) { return std::string(test.param.name); });

// <PG=n> sets the number of the next page, while <PG+n> adds n to the number it would otherwise
// get: 2+3 gives 5 after page 1, and at the start <PG=7><PG+2> gives 9 for the first page; two
// page lines in a row print an empty page, and the <S3> and <S4> special lines also end the page.
INSTANTIATE_TEST_SUITE_P(
    PageLines, SmallSheet,
    ::testing::Values(GoldenCase{"a_page_line_ends_the_text_area", "a\n<PG>b\n",
                                 "Head 1\n\na\n" + blank(7) + "\n- 1 -\n" +  //
                                     "Head 2\n\nb\n" + blank(7) + "\n- 2 -\n"},
                      GoldenCase{"a_page_number_numbers_the_next_page", "a\n<PG=10>b\n",
                                 "Head 1\n\na\n" + blank(7) + "\n- 1 -\n" +  //
                                     "Head 10\n\nb\n" + blank(7) + "\n- 10 -\n"},
                      GoldenCase{"an_adjustment_of_0_numbers_the_next_page_current_plus_1",
                                 "a\n<PG+0>b\n",
                                 "Head 1\n\na\n" + blank(7) + "\n- 1 -\n" +  //
                                     "Head 2\n\nb\n" + blank(7) + "\n- 2 -\n"},
                      GoldenCase{"an_adjustment_skips_pages", "a\n<PG+3>b\n",
                                 "Head 1\n\na\n" + blank(7) + "\n- 1 -\n" +  //
                                     "Head 5\n\nb\n" + blank(7) + "\n- 5 -\n"},
                      GoldenCase{"leading_page_lines_set_the_first_number", "<PG=7><PG+2>a\n",
                                 "Head 9\n\na\n" + blank(7) + "\n- 9 -\n"},
                      GoldenCase{"a_leading_plain_page_line_prints_no_blank_page", "<PG>a\n",
                                 "Head 1\n\na\n" + blank(7) + "\n- 1 -\n"},
                      GoldenCase{"a_page_line_right_after_a_full_page_ends_that_page",
                                 lines(1, 8) + "<PG=20>l9\n",
                                 "Head 1\n\n" + lines(1, 8) + "\n- 1 -\n" +  //
                                     "Head 20\n\nl9\n" + blank(7) + "\n- 20 -\n"},
                      GoldenCase{"two_page_lines_make_a_blank_page", "a\n<PG><PG>b\n",
                                 "Head 1\n\na\n" + blank(7) + "\n- 1 -\n" +   //
                                     "Head 2\n\n" + blank(8) + "\n- 2 -\n" +  //
                                     "Head 3\n\nb\n" + blank(7) + "\n- 3 -\n"},
                      GoldenCase{"page_line_forms_of_special_lines", "a\n<S3>b\n<S4>c\n",
                                 "Head 1\n\na\n" + blank(7) + "\n- 1 -\n" +      //
                                     "Head 2\n\nb\n" + blank(7) + "\n- 2 -\n" +  //
                                     "Head 3\n\nc\n" + blank(7) + "\n- 3 -\n"}),
    [](const auto& test) { return std::string(test.param.name); });

// A region from <S14> to <S15> is dropped, and without <S15> everything after it is dropped,
// including the page line; a header definition between <S7> and <S8> takes effect on the next
// page, and its line count sets the header height while the text area keeps 8 lines, so page 2 of
// the first definition case has 11 lines; the text after <S12> still prints.
INSTANTIATE_TEST_SUITE_P(
    RegionsAndDefinitions, SmallSheet,
    ::testing::Values(
        GoldenCase{"a_no_print_region_is_left_out", "a\n<S14>secret\nmore\n<S15>b\n",
                   "Head 1\n\na\nb\n" + blank(6) + "\n- 1 -\n"},
        GoldenCase{"a_no_print_region_without_its_end_hides_the_rest", "a\n<S14>secret\n<PG>more\n",
                   "Head 1\n\na\n" + blank(7) + "\n- 1 -\n"},
        GoldenCase{"other_special_lines_print_nothing", "a\n<S5><S11><S6>b\n<S12>.fs x\n<S13>",
                   "Head 1\n\na\nb\n.fs x\n" + blank(5) + "\n- 1 -\n"},
        GoldenCase{"a_header_definition_applies_from_the_next_page", "a\n<S7>New %\n<S8><PG>b\n",
                   "Head 1\n\na\n" + blank(7) + "\n- 1 -\n" +  //
                       "New 2\nb\n" + blank(7) + "\n- 2 -\n"},
        GoldenCase{"a_definition_at_a_page_boundary_applies_to_the_page_it_begins",
                   lines(1, 8) + "<S7>Top %\n\n<S8><S9>\nEnd %\n<S10>l9\n",
                   "Head 1\n\n" + lines(1, 8) + "\n- 1 -\n" +  //
                       "Top 2\n\nl9\n" + blank(7) + "\nEnd 2\n"},
        GoldenCase{"a_footer_definition_in_a_page_applies_to_its_footer",
                   "a\n<S9>\n******* % *******\n<S10>b\n",
                   "Head 1\n\na\nb\n" + blank(6) + "\n******* 1 *******\n"},
        GoldenCase{"a_definition_ends_at_the_next_begin", "<S7>one\n<S9>two\n<S10>a\n",
                   "one\na\n" + blank(7) + "two\n"},
        GoldenCase{"a_leading_definition_applies_to_the_first_page", "<S7>First %\n<S8>a\n",
                   "First 1\na\n" + blank(7) + "\n- 1 -\n"}),
    [](const auto& test) { return std::string(test.param.name); });

// The definition is over the limit, so page 2 keeps the old header "Head 2" and a bell is logged
// as the second log entry.
TEST(PrintLayout, ADefinitionTooLongIsNotTakenOverAndNotPrinted) {
    PrintRun run;
    // 300 bytes that pack to no less: 50 lines of "abcd" with their line ends
    std::string definition;
    for (int i = 0; i < 50; ++i)
        definition += "abcd\n";
    // A definition of exactly 297 bytes is accepted; its 50 lines become the header, followed by
    // the single text line, 7 blanks and the default footer.
    run.print("a\n<S7>" + definition + "<S8><PG>b\n");
    EXPECT_EQ(run.printed(), visible("Head 1\n\na\n" + blank(7) + "\n- 1 -\n" +  //
                                     "Head 2\n\nb\n" + blank(7) + "\n- 2 -\n"));
    EXPECT_EQ(run.ui.log[1], "bell: New Header/Footer definition too large for buffer.");
}

TEST(PrintLayout, ADefinitionOf297BytesIsTakenOver) {
    PrintRun run;
    // 49 lines of "abcd" (294 bytes) and "a" with its line end: 297 bytes in all
    std::string definition;
    for (int i = 0; i < 49; ++i)
        definition += "abcd\n";
    run.print("<S7>" + definition + "a\n<S8>x\n");
    std::string expected = definition + "a\nx\n" + blank(7) + "\n- 1 -\n";
    EXPECT_EQ(run.printed(), visible(expected));
}

// The factory format lays out 6 header lines, a 55-line text area (10 text lines and 45 blanks)
// and 5 footer lines, 66 in all.
TEST(PrintLayout, ShippedFormatPrintsTenLinesOnSixtySixLines) {
    PrintRun run;
    run.defaults = DefaultsRecord::factory();
    run.print(lines(1, 10));
    // 6 blank header lines, 10 text lines, 45 blank lines, and the five footer lines of
    // which the second holds 38 spaces and "-1-"
    std::string expected =
        blank(6) + lines(1, 10) + blank(45) + "\n" + std::string(38, ' ') + "-1-\n" + blank(3);
    EXPECT_EQ(run.printed(), visible(expected));
    // Counts line feeds in the raw printer bytes, not the visible form, to confirm the 66-line
    // page.
    EXPECT_EQ(std::count(run.outputs.state.printer.begin(), run.outputs.state.printer.end(), '\n'),
              66);
}

// 110 lines fill two 55-line text areas exactly, so no third page starts.
TEST(PrintLayout, ShippedFormatFillsTwoPagesExactly) {
    PrintRun run;
    run.defaults = DefaultsRecord::factory();
    run.print(lines(1, 110));
    std::string footer = "\n" + std::string(38, ' ');
    std::string expected = blank(6) + lines(1, 55) + footer + "-1-\n" + blank(3) +  //
                           blank(6) + lines(56, 110) + footer + "-2-\n" + blank(3);
    EXPECT_EQ(run.printed(), visible(expected));
}

// With headers off the header and footer areas print as blank lines of the same height: 2 each on
// page 1, and 3 header lines on page 2 from the three-line definition.
TEST(PrintLayout, HeadersOffLeaveBlankAreas) {
    PrintRun run;
    PrintRequest r;
    r.headers = false;
    run.print("a\n<S7>x\ny\nz\n<S8><PG>b\n", r);
    // the definition of three lines makes the header area three lines high
    EXPECT_EQ(run.printed(), visible(blank(2) + "a\n" + blank(7) + blank(2) +  //
                                     blank(3) + "b\n" + blank(7) + blank(2)));
}

// The run prints as 22 equal signs, and each % becomes the page number set by <PG=123>.
TEST(PrintLayout, HeaderRunsAndPageNumbers) {
    PrintRun run;
    set_area_text(run.defaults, false, "<RUN = 22>\nPage %<RUN . 5>%\n", 2);
    run.print("<PG=123>a\n");
    EXPECT_EQ(run.printed(),
              visible(std::string(22, '=') + "\nPage 123.....123\na\n" + blank(7) + "\n- 123 -\n"));
}

// The three spaces go before the header, the footer and each non-empty text line; the empty line
// stays empty and " two" ends up with four leading spaces.
TEST(PrintLayout, ExtraLeftSpacesGoBeforeNonEmptyLinesOnly) {
    PrintRun run;
    PrintRequest r;
    r.left_spaces = 3;
    run.print("one\n\n two\n", r);
    EXPECT_EQ(run.printed(),
              visible("   Head 1\n\n   one\n\n    two\n" + blank(5) + "\n   - 1 -\n"));
}

// With one extra line per text line the 8-line area holds l1 to l4, and l5 starts page 2, followed
// by its spacing line and 6 blanks.
TEST(PrintLayout, DoubleSpacing) {
    PrintRun run;
    PrintRequest r;
    r.spacing = 1;
    run.print(lines(1, 5), r);
    EXPECT_EQ(run.printed(), visible("Head 1\n\nl1\n\nl2\n\nl3\n\nl4\n\n\n- 1 -\n"  //
                                     "Head 2\n\nl5\n\n" +
                                     blank(6) + "\n- 2 -\n"));
}

// l1 and l2 take 3 lines each, so l3 has only 2 lines left, itself and one spacing line, and l4
// moves to page 2.
TEST(PrintLayout, TripleSpacingOnTheLastLineOfAPageUsesOnlyTheLinesLeft) {
    PrintRun run;
    PrintRequest r;
    r.spacing = 2;
    run.print(lines(1, 4), r);
    EXPECT_EQ(run.printed(), visible("Head 1\n\nl1\n\n\nl2\n\n\nl3\n\n\n- 1 -\n"  //
                                     "Head 2\n\nl4\n\n\n" +
                                     blank(5) + "\n- 2 -\n"));
}

// The table turns e into E, 1 into I, a space into an underscore and * into +; the page number and
// the run in the header are translated too, but the left spaces and the bytes of the escape codes
// are not.
TEST(PrintLayout, TheTranslationTableTranslatesTextButNotCodesSpacesOrLineEnds) {
    PrintRun run;
    auto table = run.defaults.field(dflt::translate_table);
    table['e'] = 'E';
    table['1'] = 'I';
    table[' '] = '_';
    table['*'] = '+';
    set_area_text(run.defaults, false, "<M1>h%e<M2> <RUN * 3>\n\n", 2);
    PrintRequest r;
    r.left_spaces = 2;
    // The hard space prints as a plain space that is not translated, and the soft period prints as
    // a period.
    run.print("one two<x16>x<xFA>\n", r);
    // the left spaces, the escape codes and the line ends stay as they are
    EXPECT_EQ(run.printed(),
              visible("  <ESC>EhIE<ESC>F_+++\n\n  onE_two x.\n" + blank(7) + "\n  -_I_-\n"));
}

// A document with bare line-feed line ends is started directly and prints like one with the usual
// line ends.
TEST(PrintLayout, HostTextFilesWithLineFeedsAlone) {
    PrintRun run;
    Bytes doc = {'a', 0x0A, 'b', 0x0A};
    run.job.start_print({}, doc);
    EXPECT_EQ(run.printed(), visible("Head 1\n\na\nb\n" + blank(6) + "\n- 1 -\n"));
}

}  // namespace
}  // namespace kalmir::testing
