// Golden output of printer markers: escape codes sent for on-codes at once and for
// off-codes after the character they stand on, "(0)" as a zero byte, underlining suspended
// over line ends, left spaces, leading blanks and the header and footer areas. The factory
// codes: 1 ESC E, 2 ESC F, 3 ESC - 1, 4 ESC - 0, 5 ESC G, 7 ESC S 0.
#include <gtest/gtest.h>

#include "tests/editor/print_test_support.h"

namespace kalmir::testing {
namespace {

// The first page of the small sheet around body lines (`count` of them).
std::string page_one(const std::string& body, int count, const std::string& left = "") {
    // For example count 1 gives blank(7) after the body; left goes only before the header and
    // footer, so the body must carry its own left spaces.
    return left + "Head 1\n\n" + body + blank(8 - count) + "\n" + left + "- 1 -\n";
}

// One marker document; lines is the number of text lines in body, used to fill the rest of the
// 8-line text area.
struct MarkerCase {
    const char* name;
    std::string document;
    std::string body;  // the printed text lines
    int lines;
};

class Markers : public ::testing::TestWithParam<MarkerCase> {};

// Each case prints with the default codes and compares the whole first page.
TEST_P(Markers, PrintTheGoldenCodes) {
    PrintRun run;
    run.print(GetParam().document);
    EXPECT_EQ(run.printed(), visible(page_one(GetParam().body, GetParam().lines)));
}

// An off-code is sent after the character that follows its marker, so <M2> before "i" leaves "i"
// bold; codes held back go out in reverse order; underlining is switched off before each line end
// and switched on again at the next printed character, skipping leading blanks and hard spaces.
INSTANTIATE_TEST_SUITE_P(
    Golden, Markers,
    ::testing::Values(
        MarkerCase{"on_at_column_5_off_at_column_9_covers_columns_5_to_9", "abcd<M1>efgh<M2>ij\n",
                   "abcd<ESC>Eefghi<ESC>Fj\n", 1},
        MarkerCase{"an_off_marker_on_a_blank_switches_off_before_it", "ab<M1>cd<M2> ef\n",
                   "ab<ESC>Ecd<ESC>F ef\n", 1},
        MarkerCase{"off_codes_kept_back_go_last_one_first", "<M1><M3>bold<M4><M2>x y\n",
                   "<ESC>E<ESC>-<x01>boldx<ESC>F<ESC>-<x00> y\n", 1},
        MarkerCase{"an_on_code_goes_at_once_while_off_codes_wait", "a<M2><M5>b\n",
                   "a<ESC>Gb<ESC>F\n", 1},
        MarkerCase{"off_codes_go_before_a_line_end", "abc<M2>\nd\n", "abc<ESC>F\nd\n", 2},
        MarkerCase{"zero_bytes_of_a_code", "<M7>2<M8>x\n", "<ESC>S<x00>2x<ESC>T\n", 1},
        MarkerCase{"underlining_stops_at_the_line_end_and_goes_on_at_the_next_mark",
                   "ab <M3>cd ef\ngh ij<M4>k\n",
                   "ab <ESC>-<x01>cd ef<ESC>-<x00>\n<ESC>-<x01>gh ijk<ESC>-<x00>\n", 2},
        MarkerCase{"underlining_is_suspended_over_empty_lines", "<M3>a\n\nb<M4>c\n",
                   "<ESC>-<x01>a<ESC>-<x00>\n\n<ESC>-<x01>bc<ESC>-<x00>\n", 3},
        MarkerCase{"underlining_leaves_out_leading_blanks_and_hard_spaces",
                   "<M3>ab\n <x16>cd<M4>e\n",
                   "<ESC>-<x01>ab<ESC>-<x00>\n  <ESC>-<x01>cde<ESC>-<x00>\n", 2},
        MarkerCase{"a_hard_space_and_a_soft_period_after_an_off_marker",
                   "<M1>a<M2><x16>b <M1>Mr<M2><xFA> X\n", "<ESC>Ea <ESC>Fb <ESC>EMr.<ESC>F X\n", 1},
        MarkerCase{"codes_beyond_the_twelve_and_lone_marker_bytes_print_nothing", "a<xFF><x1C>b\n",
                   "ab\n", 1}),
    [](const auto& test) { return std::string(test.param.name); });

// The underline is switched back on after the two left spaces and the line's own two blanks,
// before "g".
TEST(PrintMarkers, UnderliningGoesOnAfterTheLeftSpaces) {
    PrintRun run;
    PrintRequest r;
    r.left_spaces = 2;
    run.print("ab <M3>cd\n  gh<M4>i\n", r);
    EXPECT_EQ(run.printed(),
              visible(page_one("  ab <ESC>-<x01>cd<ESC>-<x00>\n    <ESC>-<x01>ghi<ESC>-<x00>\n", 2,
                               "  ")));
}

// The underline is switched off at the end of l8, the footer and next header print without it, and
// it resumes at l9.
TEST(PrintMarkers, UnderliningOverAPageEndLeavesTheFooterAndHeaderAlone) {
    PrintRun run;
    run.print("l1\nl2\nl3\nl4\nl5\nl6\nl7\n<M3>l8\nl9<M4>x\n");
    EXPECT_EQ(run.printed(), visible("Head 1\n\nl1\nl2\nl3\nl4\nl5\nl6\nl7\n"
                                     "<ESC>-<x01>l8<ESC>-<x00>\n\n- 1 -\n"
                                     "Head 2\n\n<ESC>-<x01>l9x<ESC>-<x00>\n" +
                                     blank(7) + "\n- 2 -\n"));
}

// The bold codes wrap the page number as printed, so 12 sits inside them on the second header
// line.
TEST(PrintMarkers, MarkersInHeadersAndAroundThePageNumber) {
    PrintRun run;
    set_area_text(run.defaults, false, "<M1>Head<M2> %\n<M1>p<M2>%\n", 2);
    run.print("<PG=12>a\n");
    EXPECT_EQ(run.printed(),
              visible("<ESC>EHead<ESC>F 12\n<ESC>Ep12<ESC>F\na\n" + blank(7) + "\n- 12 -\n"));
}

// The header switches its underline on and off on each of its own lines, and the body line "a"
// prints without it.
TEST(PrintMarkers, UnderlineInAHeaderIsItsOwn) {
    PrintRun run;
    set_area_text(run.defaults, false, "<M3>Head\n%<M4>\n", 2);
    run.print("a\n");
    EXPECT_EQ(run.printed(), visible("<ESC>-<x01>Head<ESC>-<x00>\n<ESC>-<x01>1<ESC>-<x00>\na\n" +
                                     blank(7) + "\n- 1 -\n"));
}

// "(0)" becomes a zero byte, "x" stays literal and the unclosed "(0" is sent as text; the empty
// code 2 sends nothing for <M2>.
TEST(PrintMarkers, CodesAreChangedInTheDefaults) {
    PrintRun run;
    run.defaults.set_printer_code(1, "(0)x(0)(0");
    run.defaults.set_printer_code(2, "");
    run.print("<M1>a<M2>b\n");
    EXPECT_EQ(run.printed(), visible(page_one("<x00>x<x00>(0ab\n", 1)));
}

}  // namespace
}  // namespace kalmir::testing
