// Paragraphs: finding the one around a line, the no-reformat protection, the walk to the
// next one, and the paragraph commands run through a document.
#include <gtest/gtest.h>

#include "editor/format/reformat_command.h"
#include "editor/state/margin_settings.h"
#include "format_test_support.h"

namespace kalmir {
namespace {

using testing::Doc;
using testing::DocHost;

const std::vector<std::string> sample = {
    "aaa",                  // 1
    "bbb",                  // 2
    "",                     // 3
    "ccc",                  // 4
    "<Begin NO Reformat>",  // 5
    "ddd",                  // 6
    "<End NO Reformat>",    // 7
    "eee",                  // 8
    "",                     // 9
    "<Begin NO Reformat>",  // 10
    "",                     // 11
    "fff",                  // 12
    "",                     // 13
    "<End NO Reformat>",    // 14
    "ggg",                  // 15
};

TEST(FindParagraph, StopsAtEmptyAndSpecialLinesAndSeesTheProtection) {
    struct Case {
        int cursor, first, last;
        bool no_reformat;
    };
    const Case cases[] = {
        {1, 1, 2, false},    {2, 1, 2, false},
        {3, 1, 4, false},  // an empty cursor line joins the paragraphs around it
        {4, 4, 4, false},    {6, 6, 6, true},  // Begin NO Reformat above
        {8, 8, 8, false},                      // an End NO Reformat line above does not protect
        {12, 12, 12, false},                   // inside a region but touching neither end line
        {15, 15, 15, false},
    };
    Doc doc(sample);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cursor);
        auto p = find_paragraph(doc.area, doc.file, Doc::line(c.cursor));
        EXPECT_EQ(p.first, Doc::line(c.first));
        EXPECT_EQ(p.last, Doc::line(c.last));
        EXPECT_EQ(p.no_reformat, c.no_reformat);
    }
    // Here xxx sits directly above the End line, which protects it even though the Begin line is
    // two lines up.
    Doc below({"<Begin NO Reformat>", "", "xxx", "<End NO Reformat>"});
    EXPECT_TRUE(find_paragraph(below.area, below.file, Doc::line(3)).no_reformat);
}

// Each walk skips empty lines, special lines and whole protected regions: from 5 the region 5 to 7
// is passed to reach 8, and from 9 the empty line and region 10 to 14 are passed to reach 15; from
// 16, past the last text line, nothing is found and the start line comes back as last_available.
TEST(NextParagraph, PassesOverEmptyAndSpecialLinesAndNoReformatRegions) {
    struct Case {
        int from;
        NextParagraphStatus status;
        int line;
    };
    const Case cases[] = {
        {3, NextParagraphStatus::found, 4},
        {5, NextParagraphStatus::found, 8},
        {9, NextParagraphStatus::found, 15},
        {16, NextParagraphStatus::last_available, 16},
    };
    Doc doc(sample);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        auto n = next_paragraph(doc.area, doc.file, Doc::line(c.from));
        EXPECT_EQ(n.status, c.status);
        EXPECT_EQ(n.line, Doc::line(c.line));
    }
    // A Begin line with no End after it leaves nothing to reach, so the walk reports
    // last_available.
    Doc open_region({"aaa", "<Begin NO Reformat>", "bbb"});
    EXPECT_EQ(next_paragraph(open_region.area, open_region.file, Doc::line(2)).status,
              NextParagraphStatus::last_available);
}

// Builds the settings with a text capacity of 111, the first-line flag off and two spaces after
// sentence ends.
ReformatSettings settings(int left, int right, int indent, FormatMode mode) {
    return {testing::margins_at(left, right, indent, 111), false, true, mode};
}

// Ctrl R from the top, again and again: every paragraph outside the no-reformat regions is
// refilled (its first line indented), and the last step says it was the last one.
TEST(ReformatParagraph, RepeatedFromTheTopVisitsEveryParagraph) {
    Doc doc({"one two three", "four", "", "<Begin NO Reformat>", "keep  these   spaces",
             "<End NO Reformat>", "five six seven eight", "", "", "nine"});
    DocHost host(doc);
    Reformatter reformatter;
    RecordIndex cursor = Doc::line(1);
    std::vector<NextParagraphStatus> walk;
    // The ten-step bound turns a walk that never stops into a failure rather than a hang; the loop
    // leaves at the first status other than found.
    for (int step = 0; step < 10; ++step) {
        auto r = reformat_paragraph(doc.area, doc.file, cursor,
                                    settings(1, 12, 3, FormatMode::refill), host, reformatter);
        ASSERT_EQ(r.status, ParagraphStatus::done);
        walk.push_back(r.next.status);
        if (r.next.status != NextParagraphStatus::found) break;
        cursor = r.next.line;
    }
    EXPECT_EQ(walk, (std::vector<NextParagraphStatus>{NextParagraphStatus::found,
                                                      NextParagraphStatus::found,
                                                      NextParagraphStatus::last_available}));
    // Indent 3 gives each first line two leading blanks, and right margin 12 splits "  one two
    // three" (15 wide) after "two"; the protected lines keep their spaces and both empty lines
    // stay.
    EXPECT_EQ(doc.lines(),
              (std::vector<std::string>{"  one two", "three four", "", "<Begin NO Reformat>",
                                        "keep  these   spaces", "<End NO Reformat>", "  five six",
                                        "seven eight", "", "", "  nine"}));
}

TEST(ReformatParagraph, AnEmptyCursorLineJoinsTheParagraphsAroundIt) {
    Doc doc({"one two", "", "three", "", "four"});
    DocHost host(doc);
    Reformatter reformatter;
    auto r = reformat_paragraph(doc.area, doc.file, Doc::line(2),
                                settings(1, 40, 0, FormatMode::refill), host, reformatter);
    EXPECT_EQ(r.status, ParagraphStatus::done);
    EXPECT_EQ(doc.lines(), (std::vector<std::string>{"one two three", "", "four"}));
    EXPECT_EQ(r.next.status, NextParagraphStatus::found);
    EXPECT_EQ(r.next.line, Doc::line(3));
}

TEST(ReformatParagraph, CentringIgnoresTheIndent) {
    Doc doc({"ab cd"});
    DocHost host(doc);
    Reformatter reformatter;
    auto r = reformat_paragraph(doc.area, doc.file, Doc::line(1),
                                settings(1, 11, 5, FormatMode::centre), host, reformatter);
    EXPECT_EQ(r.status, ParagraphStatus::done);
    // Columns 1 to 11 leave 11 - 5 = 6 spare beside "ab cd"; half of them, 3, go on the left, and
    // the indent of 5 plays no part.
    EXPECT_EQ(doc.lines(), std::vector<std::string>{"   ab cd"});
}

TEST(ReformatParagraph, RefusesAProtectedParagraphAndChangesNothing) {
    Doc doc({"<Begin NO Reformat>", "a   b", "<End NO Reformat>"});
    DocHost host(doc);
    Reformatter reformatter;
    auto r = reformat_paragraph(doc.area, doc.file, Doc::line(2),
                                settings(1, 40, 0, FormatMode::refill), host, reformatter);
    EXPECT_EQ(r.status, ParagraphStatus::no_reformat);
    EXPECT_EQ(doc.lines()[1], "a   b");
    // A refused paragraph puts nothing into host.saved.
    EXPECT_TRUE(host.saved.empty());
}

TEST(ReformatLines, SavesTheFirstTenLinesAndClaimsTheRoomFirst) {
    std::vector<std::string> lines(12, "word word word");
    Doc doc(lines);
    DocHost host(doc);
    Reformatter reformatter;
    // Three words per line, 36 in all, fit two to a 10-wide line ("word word" is 9, a third word
    // would reach 14).
    host.room = 5;  // the refill at width 10 needs 18 lines: 6 more than the 12
    const auto before = doc.lines();
    EXPECT_THROW(reformat_lines(doc.area, Doc::line(1), Doc::line(12),
                                settings(1, 10, 0, FormatMode::refill), host, reformatter),
                 std::length_error);
    // The failing run still asked for all 6 lines and stored 10 lines in host.saved, yet left the
    // document as it was.
    EXPECT_EQ(host.claimed, 6u);
    EXPECT_EQ(host.saved.size(), 10u);
    EXPECT_EQ(doc.lines(), before);

    host.room = 6;
    auto r = reformat_lines(doc.area, Doc::line(1), Doc::line(12),
                            settings(1, 10, 0, FormatMode::refill), host, reformatter);
    EXPECT_EQ(r.status, ReformatStatus::ok);
    EXPECT_EQ(r.line_count, 18u);
    EXPECT_EQ(r.last, Doc::line(18));
    EXPECT_EQ(doc.lines().back(), "word word");
    // The end record must follow the refilled text directly, at the index file.end now holds.
    EXPECT_EQ(doc.area[doc.file.end].type(), SpecialLineType::end);
}

TEST(ReformatLines, RefusesSpecialLinesAndRangesOf64KOrMore) {
    Doc doc({"aaa", "<Paragraph Marker>", "bbb"});
    DocHost host(doc);
    Reformatter reformatter;
    auto r = reformat_lines(doc.area, Doc::line(1), Doc::line(3),
                            settings(1, 40, 0, FormatMode::refill), host, reformatter);
    EXPECT_EQ(r.status, ReformatStatus::special_line);
    EXPECT_EQ(doc.lines()[2], "bbb");

    // 128-byte records: 511 lines are under 64 KB, 512 are not
    Doc big(std::vector<std::string>(512, "w"));
    DocHost big_host(big);
    // The bound counts whole records, not text: 512 one-letter lines still fill 64 KB.
    EXPECT_EQ(reformat_lines(big.area, Doc::line(1), Doc::line(512),
                             settings(1, 40, 0, FormatMode::refill), big_host, reformatter)
                  .status,
              ReformatStatus::range_too_large);
    EXPECT_EQ(reformat_lines(big.area, Doc::line(1), Doc::line(511),
                             settings(1, 40, 0, FormatMode::refill), big_host, reformatter)
                  .status,
              ReformatStatus::ok);
}

// While the guard lives, use_block_columns(20, 40, 111) gives left 20, width 21 (40 - 20 + 1),
// left_offset 19, right_slack 71 (111 - 40) and indent 0; leaving the scope, by its end or by the
// thrown error, must bring back every field.
TEST(MarginOverride, PutsTheMarginsBackOnEveryWayOut) {
    MarginSettings live = testing::margins_at(5, 74, 10, 111);
    const MarginSettings ruler = live;
    {
        MarginOverride guard(live);
        guard.use_block_columns(TextColumn{20}, TextColumn{40}, 111);
        EXPECT_EQ(live.left, TextColumn{20});
        EXPECT_EQ(live.width, 21);
        EXPECT_EQ(live.left_offset, 19);
        EXPECT_EQ(live.right_slack, 71);
        EXPECT_EQ(live.indent, TextColumn{0});
        EXPECT_TRUE(guard.overridden());
    }
    EXPECT_EQ(live, ruler);
    try {
        MarginOverride guard(live);
        guard.set_indent(TextColumn{0});
        throw std::runtime_error("command failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(live, ruler);
}

}  // namespace
}  // namespace kalmir
