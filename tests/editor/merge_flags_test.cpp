// Flags, values, macros and mail-file records of the merge, as tables of cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/merge/merge_document.h"
#include "editor/merge/merge_flags.h"
#include "editor/merge/merge_source.h"

namespace kalmir::testing {
namespace {

// A one-character string holding the soft period, for building expected values.
const std::string soft(1, soft_period);

TEST(MergeFlags, FlagsWithTheirFormats) {
    struct Case {
        std::string_view line;
        char open;
        std::size_t at, length;
        std::string name;
        FlagFormat format;
    };
    // In "Dear .<NAME>," the flag starts at index 5 and ".<NAME>" is 7 long; format letters after
    // the closing bracket, in either order and case and closed by a second bracket, lengthen it,
    // so ".<NAME>PJ>" is 10.
    const std::vector<Case> cases = {
        {"Dear .<NAME>,", '<', 5, 7, "NAME", FlagFormat::none},
        {"x .<NAME>L> y", '<', 2, 9, "NAME", FlagFormat::line},
        {".<NAME>j>", '<', 0, 9, "NAME", FlagFormat::line_justified},
        {".<NAME>p>", '<', 0, 9, "NAME", FlagFormat::paragraph},
        {".<NAME>PJ>", '<', 0, 10, "NAME", FlagFormat::paragraph_justified},
        {".<NAME>jp>", '<', 0, 10, "NAME", FlagFormat::paragraph_justified},
        {".<A> and .<B>", '<', 0, 4, "A", FlagFormat::none},  // no format between flags
        {"at .[CITY]", '[', 3, 7, "CITY", FlagFormat::none},
        {".[CITY]PJ]", '[', 0, 10, "CITY", FlagFormat::paragraph_justified},
        {". <no> .<KEYIN Your name?>", '<', 7, 19, "KEYIN Your name?", FlagFormat::none},
    };
    for (const Case& c : cases) {
        // Finds the first flag made of a period directly followed by the given bracket; ". <no>"
        // is skipped because a blank comes between them.
        const auto f = find_flag(c.line, c.open);
        ASSERT_TRUE(f) << c.line;
        EXPECT_EQ(f->at, c.at) << c.line;
        EXPECT_EQ(f->length, c.length) << c.line;
        EXPECT_EQ(f->name, c.name) << c.line;
        EXPECT_EQ(f->format, c.format) << c.line;
        // fixed_width is set only for flags opened with a square bracket.
        EXPECT_EQ(f->fixed_width, c.open == '[');
    }
    // An empty name, an unclosed flag and a square flag closed by an angle bracket give no flag.
    EXPECT_FALSE(find_flag("a .<> b .<unclosed", '<'));
    EXPECT_FALSE(find_flag("a .[NAME> b", '['));
}

TEST(MergeFlags, ValuesAreTrimmedTurnedRoundAndGetSoftPeriods) {
    struct Case {
        std::string_view raw;
        bool fixed;
        std::string prepared;
    };
    // Blanks are trimmed and "Smith~John" is turned round at the tilde; a period that ends a word
    // becomes a soft period, one between digits stays; a fixed-width value keeps its leading
    // blanks; NUL or CR ends the value.
    const std::vector<Case> cases = {
        {"  Smith~John  ", false, "John Smith"},
        {"12 Main St.", false, "12 Main St" + soft},
        {"Dr. No", false, "Dr" + soft + " No"},
        {"3.14", false, "3.14"},
        {"  left kept  ", true, "  left kept"},
        {std::string_view("cut\0here", 8), false, "cut"},
        {"cut\rhere", false, "cut"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(prepare_value(c.raw, c.fixed), c.prepared) << c.raw;
}

TEST(MergeFlags, FixedWidthFlagsAlwaysKeepTheirWidth) {
    const Flag seven{0, 7, true, "NAME", FlagFormat::none};  // .[NAME]
    // A fixed flag's replacement is as long as the flag itself, 7 for ".[NAME]", padded with
    // spaces or cut.
    EXPECT_EQ(flag_replacement(seven, "Al"), "Al     ");
    EXPECT_EQ(flag_replacement(seven, "Bartholomew"), "Barthol");
    const Flag open{0, 7, false, "NAME", FlagFormat::none};
    // An open flag takes the whole value, whatever its length.
    EXPECT_EQ(flag_replacement(open, "Bartholomew"), "Bartholomew");
}

TEST(MergeFlags, MatchAndIfCompareDifferently) {
    struct Case {
        std::string_view value;
        bool matches, agrees;
    };
    // .match STATE,"CA" and .IF STATE,"CA",...
    const std::vector<Case> cases = {
        {"CA", true, true}, {"ca", true, true}, {"CALIF", true, true},
        {"C", false, true}, {"", false, true},  {"NY", false, false},
    };
    // .match needs the value to begin with the text, ignoring case; .IF also agrees when the value
    // is a beginning of the text, so "C" and the empty value agree without matching.
    for (const Case& c : cases) {
        EXPECT_EQ(match_accepts(c.value, "CA"), c.matches) << c.value;
        EXPECT_EQ(if_agrees(c.value, "CA"), c.agrees) << c.value;
    }
}

TEST(MergeFlags, MacrosAreAPeriodAndTwoLetters) {
    // find_macro returns the position of the period, and the two letters after it name the macro,
    // so ".egroup" is no group macro.
    EXPECT_EQ(find_macro("x.Indeed", Macro::include), 1u);
    EXPECT_EQ(find_macro("  .group", Macro::group), 2u);
    EXPECT_FALSE(find_macro(".egroup", Macro::group));
    // An include needs the whole keyword and a file name; only the first word after the keyword is
    // kept.
    EXPECT_FALSE(read_include(".Indeed it is"));
    EXPECT_FALSE(read_include(".include"));
    EXPECT_EQ(read_include(".INCLUDE  para.txt rest"), "para.txt");
    // An IF line needs a field, a comma, quoted text, a comma and a file spec; blanks around the
    // commas are allowed.
    const auto m = read_if(".IF State , \"CA\" , west.txt");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->field, "State");
    EXPECT_EQ(m->text, "CA");
    EXPECT_EQ(m->fspec, "west.txt");
    for (std::string_view bad : {".IF State,\"CA\"", ".IFState,\"CA\",f", ".IF State \"CA\",f",
                                 ".IF ,\"CA\",f", ".IF State,\"CA,f"})
        EXPECT_FALSE(read_if(bad)) << bad;
    struct Case {
        std::string_view line;
        bool keeps;
    };
    // R keeps the group's lines when it follows EGROUP directly or after one blank, in either
    // case; two blanks or another letter do not.
    for (const Case& c : std::vector<Case>{{".EGROUP", false},
                                           {".EGROUPR", true},
                                           {".egroup r", true},
                                           {".EGROUP  R", false},
                                           {".EGROUP X", false}})
        EXPECT_EQ(group_keeps_lines(c.line), c.keeps) << c.line;
}

TEST(MergeFlags, MailLinesSplitAtCommasAndQuotes) {
    struct Case {
        std::string_view line;
        std::vector<std::string> fields;
    };
    const std::vector<Case> cases = {
        {"a,b,c", {"a", "b", "c"}},
        {"\"Smith, John\",12 Main St.", {"Smith, John", "12 Main St."}},
        {"\"quoted\" ignored,next", {"quoted", "next"}},
        {",,", {"", "", ""}},
        {"", {""}},
    };
    // Commas split the fields and quotes let a field hold commas; text after a closing quote up to
    // the next comma is dropped, two commas give three empty fields and an empty line one.
    for (const Case& c : cases)
        EXPECT_EQ(split_mail_line(c.line), c.fields) << c.line;
}

TEST(MergeFlags, LabelRecordsQuoteEachLine) {
    // Blank lines are dropped and leading blanks trimmed; each line is quoted with its inner
    // quotes left as they are, joined by commas and ended with CR LF.
    EXPECT_EQ(label_record({"  John Smith", "", "12 Main St", "Say \"hi\""}),
              "\"John Smith\",\"12 Main St\",\"Say \"hi\"\"\r\n");
}

}  // namespace
}  // namespace kalmir::testing
