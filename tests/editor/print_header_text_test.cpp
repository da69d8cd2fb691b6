// Header and footer texts: the stored form of definition lines (runs of five or more equal
// characters packed, the 297-byte limit) and walking a stored text item by item.
#include <gtest/gtest.h>

#include "editor/print/header_text.h"
#include "tests/editor/print_test_support.h"

namespace kalmir::testing {
namespace {

std::string packed(std::string_view lines) {
    auto text = pack_definition(decode(lines));
    return text ? visible(Bytes(text->bytes().begin(), text->bytes().end())) : "<too long>";
}

TEST(PrintHeaderText, PackingDefinitionLines) {
    EXPECT_EQ(packed("abcdeeeeefg\n"), visible("abcd<RUN e 5>fg\n"));
    EXPECT_EQ(packed("aaaa bbbbbb\n"), visible("aaaa <RUN b 6>\n"));
    // runs stop at markers; longer runs are cut into runs of at most 255
    EXPECT_EQ(packed("xxx<M1>xxx\n"), visible("xxx<M1>xxx\n"));
    EXPECT_EQ(packed(std::string(300, '-') + "\n"), visible("<RUN - 255><RUN - 45>\n"));
    // 0xFE and 0x00 alone would read as a run or as the end mark
    EXPECT_EQ(packed("a<xFE>b<x00><x00>c\n"), visible("a<xFE><xFE><x01>b<xFE><x00><x02>c\n"));
    EXPECT_EQ(packed(""), "");
}

TEST(PrintHeaderText, TheLimitIs297BytesAfterPacking) {
    std::string fits(295, 'a');
    for (std::size_t i = 0; i < fits.size(); ++i)
        fits[i] = static_cast<char>('a' + i % 2);
    EXPECT_NE(packed(fits + "\n"), "<too long>");   // 297 bytes
    EXPECT_EQ(packed(fits + "x\n"), "<too long>");  // 298 bytes
    // 2000 equal characters pack into 24 bytes
    EXPECT_EQ(pack_definition(decode(std::string(2000, '=') + "\n"))->bytes().size(), 26u);
}

TEST(PrintHeaderText, StoredTextsEndAtTheEndMark) {
    Bytes field = decode("one\ntwo\n<x00><xFA><xCE>three\n");
    field.resize(300, 0);
    HeaderText text = HeaderText::from_stored(field);
    EXPECT_EQ(visible(Bytes(text.bytes().begin(), text.bytes().end())), visible("one\ntwo\n"));
    EXPECT_EQ(text.line_count(), 2);
    // a zero byte not followed by the rest of the mark is text
    EXPECT_EQ(HeaderText::from_stored(decode("a<x00>b\n<x00><xFA><xCE>")).bytes().size(), 5u);
    // without an end mark the whole field counts
    EXPECT_EQ(HeaderText::from_stored(decode("ab\n")).line_count(), 1);
}

TEST(PrintHeaderText, UnpackingWritesRunsOutAndPackingTakesThemBack) {
    struct Case {
        std::string_view stored, lines;
    };
    const Case cases[] = {
        {"\n<RUN   38>-%-\n\n",
         "\n"
         "                                      -%-\n\n"},
        {"a<M1>b<RUN = 6><M2>\n", "a<M1>b======<M2>\n"},
        {"x<xFE><xFE><x01>y<xFE><x00><x02>\n", "x<xFE>y<x00><x00>\n"},
        {"", ""},
    };
    for (const Case& c : cases) {
        const Bytes lines = unpack_definition(decode(c.stored));
        EXPECT_EQ(visible(lines), visible(c.lines)) << c.stored;
        EXPECT_EQ(packed(visible(lines)), visible(c.stored)) << c.stored;
    }
    // a run cut off by the end of the text is dropped
    EXPECT_EQ(visible(unpack_definition(decode("ab<xFE>c"))), "ab");
}

std::string walk(std::string_view notation) {
    Bytes bytes = decode(notation);
    HeaderCursor c(bytes);
    std::string out;
    for (auto item = c.next(); item.kind != HeaderItem::end; item = c.next()) {
        switch (item.kind) {
            case HeaderItem::character:
                out += static_cast<char>(item.value);
                break;
            case HeaderItem::page_number:
                out += "#";
                break;
            case HeaderItem::marker:
                out += "{" + std::to_string(item.value) + "}";
                break;
            case HeaderItem::line_end:
                out += "|";
                break;
            case HeaderItem::end:
                break;
        }
    }
    return out;
}

TEST(PrintHeaderText, WalkingAText) {
    EXPECT_EQ(walk("a<RUN - 3>%\n<M3>b<M4><CR>c"), "a---#|{3}b{4}|c");
    // a run of none, a pair that is no marker, a run cut off at the end
    EXPECT_EQ(walk("a<RUN x 0>b<xFF><x1C>c<xFE>x"), "abc");
}

TEST(PrintHeaderText, PeekShowsTheNextItemWithoutTakingIt) {
    Bytes bytes = decode("<RUN x 0><RUN y 2>\n");
    HeaderCursor c(bytes);
    EXPECT_EQ(c.peek().kind, HeaderItem::character);
    EXPECT_EQ(c.peek().value, 'y');
    EXPECT_EQ(c.next().value, 'y');
    EXPECT_EQ(c.peek().value, 'y');
    EXPECT_EQ(c.next().value, 'y');
    EXPECT_EQ(c.peek().kind, HeaderItem::line_end);
}

}  // namespace
}  // namespace kalmir::testing
