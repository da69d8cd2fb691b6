/*
 * Tests how read_stream turns a byte stream into line records: line ends, control bytes, TAB, page
 * lines and special lines, markers, breaking of long lines, skipping and counting by lines or
 * pages, and stopping when the sink is full. Each test reads bytes through read_bytes and compares
 * the records in their describe form, where markers show as {mCODE@COLUMN}. The last tests show
 * that splitting the input over smaller read buffers gives the same records, and how many 16-byte
 * paragraphs a read counts.
 */
#include "editor/text/stream_reader.h"

#include <gtest/gtest.h>

#include "stream_test_support.h"

namespace kalmir {
namespace {

using namespace std::string_literals;
using testing::describe_all;
using testing::read_bytes;
using Lines = std::vector<std::string>;

// The six marker slots per line are what the marker tests fill.
const Geometry g = Geometry::make(100, 6);  // 111 text columns

// read_bytes adds the tab stops 5, 15, 35, 55 and 74 when the settings carry none.
Lines read(std::string_view bytes, ReaderSettings s = {}) {
    return describe_all(read_bytes(bytes, g, s), g);
}

TEST(StreamReader, LineEndsAndControlBytes) {
    struct Case {
        const char* name;
        std::string in;
        Lines out;
    };
    // A lone LF counts as a blank in a file that uses CR LF, but ends a line in a file that uses
    // LF only. A TAB at column 1 goes to stop 5, so x gets four blanks. From stop 5 it goes to 15,
    // so x gets fourteen. After column 80 no stop is left, so the TAB ends the line.
    const Case cases[] = {
        {"CR LF lines", "one\r\ntwo\r\n", {"one", "two"}},
        {"last line without CR LF gets one", "one\r\ntwo", {"one", "two"}},
        {"a final CR alone", "one\r", {"one"}},
        {"CR alone ends a line", "one\rtwo\r\n", {"one", "two"}},
        {"LF alone in a DOS file is a blank", "one\ntwo\r\n", {"one two"}},
        {"LF-only files: each LF ends a line", "one\ntwo\n", {"one", "two"}},
        {"trailing Ctrl Z run dropped, inner kept",
         std::string("a\x1A"
                     "b\r\n\x1A\x1A\x1A"),
         {"a\x1A"
          "b"}},
        {"0x00 reads as the digit 0", std::string("a\0b\r\n", 5), {"a0b"}},
        {"TAB to the next stop", "\tx\r\n", {"    x"}},
        {"TAB from a stop to the next", "    \tx\r\n", {"              x"}},
        {"TAB beyond the last stop ends the line",
         std::string(80, 'a') + "\tb\r\n",
         {std::string(80, 'a'), "b"}},
        {"blank lines", "\r\n\r\nx\r\n", {"", "", "x"}},
        {"trailing blanks are not text", "x   \r\n", {"x"}},
        {"FF not at column 1 is a blank",
         "a\x0C"
         "b\r\n",
         {"a b"}},
        {"0xFF and another byte: a blank, then the byte",
         "a\xFF"
         "b\r\n",
         {"a b"}},
        {"special code not at column 1",
         "a\xFF\x11"
         "b\r\n",
         {"a \x11"
          "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(read(c.in), c.out);
    }
}

TEST(StreamReader, SpecialAndPageLines) {
    std::string in =
        "\x0C"
        "after auto\r\n"
        "\x0C\x0A\x0C\x00"  // absolute User-Page 12
        "\x0C\x07\x03\x00"  // relative +3
        "\xFF\x0F"          // an Auto-Page in the 0xFF form
        "\xFF\x10"          // a User-Page +0 in the 0xFF form
        "\xFF\x11\xFF\x12\xFF\x13\xFF\x14\xFF\x15\xFF\x16\xFF\x17"
        "\xFF\x18\xFF\x19\xFF\x1A\xFF\x1B"
        "last\r\n"s;
    // The four-byte User-Page form stores the page number low byte first, so 0C 00 reads as 12,
    // which matches the 02 01 the writer test expects for 0x0102.
    Lines expected = {"<Auto-Page>",           "after auto",
                      "<User-Page 12  >",      "<User-Page +3  >",
                      "<Auto-Page>",           "<User-Page +0  >",
                      "<Begin NO Reformat>",   "<End NO Reformat>",
                      "<Begin Header Def.>",   "<End Header Def.>",
                      "<Begin Footer Def.>",   "<End Footer Def.>",
                      "<Paragraph Marker>",    "<Bgn Mail Merge Def.>",
                      "<End Mail Merge Def.>", "<Begin No Print Def.>",
                      "<End No Print Def.>",   "last"};
    EXPECT_EQ(read(in), expected);
}

TEST(StreamReader, MarkersGoToTheColumnOfTheNextCharacter) {
    // Each marker takes the column of the next text character, so m1 sits before a at column 1 and
    // m2 before c at column 3.
    EXPECT_EQ(read("\xFF\x01"
                   "ab\xFF\x02"
                   "c\r\n"),
              (Lines{"abc{m1@1}{m2@3}"}));
    EXPECT_EQ(read("\xFF\x03 \r\n"), (Lines{"{m3@1}"})) << "a line of markers only";
    // Seven markers sit between a and b, and all get column 2.
    auto r = read_bytes(
        "a\xFF\x01\xFF\x02\xFF\x01\xFF\x02\xFF\x01\xFF\x02\xFF\x01"
        "b\r\n",
        g);
    // Only six are kept, which is the number of slots in g.
    EXPECT_EQ(describe_all(r, g), (Lines{"ab{m1@2}{m2@2}{m1@2}{m2@2}{m1@2}{m2@2}"}));
    EXPECT_TRUE(r.outcome.markers_lost) << "the seventh marker finds no slot";
    // With no marker slots, each marker is dropped but the text around it is kept.
    auto none = Geometry::make(100, 0);
    auto r0 = read_bytes(
        "a\xFF\x01"
        "b\r\n",
        none);
    EXPECT_EQ(describe_all(r0, none), (Lines{"ab"}));
    EXPECT_TRUE(r0.outcome.markers_lost);
}

TEST(StreamReader, LongLinesBreakAtTheirLastBlank) {
    std::string words;
    // Forty words of five bytes each make 200 bytes.
    while (words.size() < 200)
        words += "word ";
    auto lines = read(words + "\r\n");
    ASSERT_GE(lines.size(), 2u);
    // No line may be longer than the 111 text columns.
    for (const auto& l : lines)
        EXPECT_LE(l.size(), 111u);
    EXPECT_EQ(lines[0], words.substr(0, 110 - 1));  // 22 words, cut after the blank at 110
    // Joining the lines with single blanks gives back the original words, so the only thing a cut
    // drops is the blank it broke at.
    std::string joined;
    for (const auto& l : lines)
        joined += l + " ";
    EXPECT_EQ(joined.substr(0, words.size() - 1), words.substr(0, words.size() - 1));

    auto hard = read(std::string(250, 'x') + "\r\n");
    // With no blank to break at, the line is cut hard: 111 + 111 + 28 = 250.
    EXPECT_EQ(hard, (Lines{std::string(111, 'x'), std::string(111, 'x'), std::string(28, 'x')}));

    // exactly full, then a blank: the blank starts the next line
    auto full = read(std::string(111, 'y') + " z\r\n");
    // The blank at column 112 is kept at the start of the second line.
    EXPECT_EQ(full, (Lines{std::string(111, 'y'), " z"}));
}

TEST(StreamReader, MarkersBeyondTheCutMoveToTheNextLine) {
    // The blank at column 106 is the last one within 111 columns, and the marker stands before cc
    // at column 109.
    std::string in = std::string(105, 'a') +
                     " bb\xFF\x03"
                     "cc" +
                     std::string(10, 'd') + "\r\n";
    auto lines = read(in);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(105, 'a'));
    // The marker moves with its character to column 109 - 106 = 3 of the new line.
    EXPECT_EQ(lines[1], "bbccdddddddddd{m3@3}");
}

TEST(StreamReader, FromAndForInLines) {
    // Seven records: five text lines, one page line and one paragraph marker.
    const std::string text = "l1\r\nl2\r\n\x0Cl3\r\n\xFF\x17l4\r\nl5\r\n";
    ReaderSettings s;
    s.from = 2;  // skip two lines
    EXPECT_EQ(read(text, s), (Lines{"<Auto-Page>", "l3", "<Paragraph Marker>", "l4", "l5"}));
    s.from = 3;  // the page line counts as a line
    EXPECT_EQ(read(text, s), (Lines{"l3", "<Paragraph Marker>", "l4", "l5"}));
    s.for_count = 2;
    EXPECT_EQ(read(text, s), (Lines{"l3", "<Paragraph Marker>"}));
    // Skipping all seven records leaves nothing, which is reported as a start past the end, and
    // for_count does not matter.
    s.from = 7;
    auto past = read_bytes(text, g, s);
    EXPECT_TRUE(past.outcome.start_past_end);
    EXPECT_TRUE(past.records.empty());
}

TEST(StreamReader, FromAndForInPages) {
    std::string text;
    for (int i = 1; i <= 12; ++i)
        text += "p" + std::to_string(i) + "\r\n";
    ReaderSettings s;
    s.unit = CountUnit::pages;
    s.page_text_lines = 4;  // pages: p1-p4, p5-p8, p9-p12
    s.from = 1;
    s.for_count = 1;
    // from and for_count now count whole pages of four text lines, so skipping one page starts at
    // p5.
    EXPECT_EQ(read(text, s), (Lines{"p5", "p6", "p7", "p8"}));
    // a page line ends a page early; header definitions do not count
    std::string with_page =
        "a\r\n\x0C"
        "b\r\n\xFF\x13h1\r\nh2\r\n\xFF\x14"
        "c\r\nd\r\ne\r\nf\r\n";
    // The page line after a ends page 1 early, so skipping one page skips a and the page line
    // itself, and the header lines do not fill page 2.
    s.from = 1;
    s.for_count = read_to_end;
    EXPECT_EQ(read(with_page, s), (Lines{"b", "<Begin Header Def.>", "h1", "h2",
                                         "<End Header Def.>", "c", "d", "e", "f"}));
    // an absolute User-Page 5 makes the next page page 5
    std::string numbered =
        "a\r\n\x0C\x0A\x05\x00"
        "b\r\nc\r\n"s;
    // The page line numbers the next page 5, so skipping up to page 4 leaves out only a and the
    // page line.
    s.from = 4;  // from page 5
    EXPECT_EQ(read(numbered, s), (Lines{"b", "c"}));
}

TEST(StreamReader, StopsWhenTheSinkIsFull) {
    // The sink holds two records, and a third line being left over is what sets too_large.
    auto r = read_bytes("a\r\nb\r\nc\r\n", g, {}, 2);
    EXPECT_TRUE(r.outcome.too_large);
    EXPECT_EQ(r.records.size(), 2u);
    auto exact = read_bytes("a\r\nb\r\n", g, {}, 2);
    EXPECT_FALSE(exact.outcome.too_large) << "nothing was left over";
}

TEST(StreamReader, ANoPrintLineAtTheEndSurvivesThePadding) {
    std::string in = std::string("x\r\n\xFF\x1A") + std::string(123, '\x1A');
    // The 0x1A that is the code byte of FF 1A belongs to the special line, and only the 123
    // padding bytes after it are dropped.
    EXPECT_EQ(read(in), (Lines{"x", "<Begin No Print Def.>"}));
}

// Every two- and four-byte form, placed so that a chunk boundary of the smallest read buffer
// falls before, inside and after it, reads the same as in one piece.
TEST(StreamReader, ChunkBoundariesInsideEveryForm) {
    // The forms are CR LF, both four-byte page forms, a marker, a special code, a lone FF, FF with
    // an ordinary byte, TAB and LF.
    const std::string forms[] = {
        "\r\n",
        std::string("\x0C\x0A\x22\x01", 4),
        std::string("\x0C\x07\x05\x00", 4),
        "\xFF\x01",
        "\xFF\x13",
        "\x0C",
        "\377b",
        "\t",
        "\n",
    };
    ReaderSettings small;
    small.buffer_bytes = 1024;
    ReaderSettings large;
    large.buffer_bytes = 10240;
    for (const auto& form : forms) {
        for (int shift = 0; shift < 8; ++shift) {
            // lines of 9 bytes; the form starts at a line start near 1024 - 4 + shift
            std::string text;
            // form_at runs from 1020 to 1027, so the 1024-byte buffer boundary falls 4 bytes into
            // the form at shift 0 and before it from shift 4 on.
            const std::size_t form_at = 1024 - 4 + static_cast<std::size_t>(shift);
            while (text.size() < form_at)
                text += "abcdefg\r\n";
            text.resize(form_at);
            // A long line of z follows, so a line is also broken after the form.
            text += form + "tail\r\n" + std::string(300, 'z') + "\r\n";
            SCOPED_TRACE(::testing::PrintToString(form) + " shift " + std::to_string(shift));
            auto a = read_bytes(text, g, small);
            auto b = read_bytes(text, g, large);
            // The 10240-byte buffer holds the whole text in one piece, so it serves as the
            // reference.
            EXPECT_EQ(describe_all(a, g), describe_all(b, g));
        }
    }
}

TEST(StreamReader, ParagraphsReadFollowTheChunkPlan) {
    ReaderSettings s;
    s.buffer_bytes = 1024;
    // 1030 bytes: 65 paragraphs, one over a whole buffer: read as one chunk
    std::string text;
    while (text.size() < 1030)
        text += "0123456789abcdefghij\r\n";
    // The text is cut to 1028 bytes and closed with CR LF, so it is exactly 1030 bytes long and
    // ends a line.
    text.resize(1028);
    text += "\r\n";
    EXPECT_EQ(read_bytes(text, g, s).outcome.paragraphs_read, 1030u / 16);
    // 3000 bytes: two whole buffers and a last chunk of 952 bytes
    std::string big;
    while (big.size() < 3000)
        big += "0123456789abcdefghij\r\n";
    big.resize(2998);
    big += "\r\n";
    // Each full 1024-byte buffer counts 1024 / 16 = 64, and the 952 bytes left over count 952 / 16
    // = 59, which makes 187 in all.
    EXPECT_EQ(read_bytes(big, g, s).outcome.paragraphs_read, 2u * 64 + 952 / 16);
}

}  // namespace
}  // namespace kalmir
