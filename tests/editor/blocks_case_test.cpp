// Upper and lower case through the case pairs, over line, string and block areas.
#include <gtest/gtest.h>

#include "blocks_test_support.h"
#include "editor/blocks/case_change.h"

namespace kalmir {
namespace {

using testing::Picture;
using testing::TextLines;

// Turns the shown UTF-8 into code-page bytes, maps each byte through changed_case, then turns the
// result back, so cases can be written as readable text.
std::string changed(std::string_view shown, CaseChange change) {
    std::string bytes = platform::utf8_to_cp437(shown);
    for (char& c : bytes)
        c = static_cast<char>(changed_case(static_cast<std::uint8_t>(c), change));
    return platform::cp437_to_utf8(bytes);
}

// The first pair holding a character decides its change. So é goes up to E, É goes down to é, and
// ç goes up to C. Characters in no pair, like Ç, ÿ and [, stay as they are.
TEST(CasePairs, FortyEightPairsTheFirstMatchDeciding) {
    EXPECT_EQ(case_pairs().size(), 48u);
    struct Case {
        const char* text;
        const char* upper;
        const char* lower;
    };
    const Case cases[] = {
        {"façade", "FACADE", "façade"},
        {"ÉLAN", "ÉLAN", "élan"},
        {"élan", "ELAN", "élan"},
        {"üäåæöñ", "ÜÄÅÆÖÑ", "üäåæöñ"},
        {"ÜÄÅÆÖÑ", "ÜÄÅÆÖÑ", "üäåæöñ"},
        {"éâàçêëèïîìôáíóú", "EAACEEEIIIOAIOU", "éâàçêëèïîìôáíóú"},
        {"EAACEEEIIIOAIOU", "EAACEEEIIIOAIOU", "eaaceeeiiioaiou"},
        {"Hello, World 42!", "HELLO, WORLD 42!", "hello, world 42!"},
        {"ÿòùûÇ[]", "ÿòùûÇ[]", "ÿòùûÇ[]"},  // no partners in the pairs
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(changed(c.text, CaseChange::upper), c.upper);
        EXPECT_EQ(changed(c.text, CaseChange::lower), c.lower);
    }
}

// Every case starts from the same four lines and upper-cases one area. Both ends of a string are
// included, across line ends, and a block takes columns 2 to 5 of every line. é becomes E, while
// ñ, which is paired with Ñ, becomes Ñ.
TEST(ChangeCase, CoversTheAreaOfEachShape) {
    struct Case {
        const char* name;
        AreaShape shape;
        TextPosition start, end;
        Picture after;
    };
    const Case cases[] = {
        {"lines: whole lines",
         AreaShape::lines,
         {RecordIndex{1}, text_column(1)},
         {RecordIndex{2}, text_column(255)},
         {"abc déf", "ABC DEF", "GHI ÑAI", "jkl ñaï"}},
        {"string: from the start column across lines to the end column",
         AreaShape::string,
         {RecordIndex{0}, text_column(5)},
         {RecordIndex{2}, text_column(2)},
         {"abc DEF", "ABC DEF", "GHi ñaï", "jkl ñaï"}},
        {"string within one line",
         AreaShape::string,
         {RecordIndex{3}, text_column(2)},
         {RecordIndex{3}, text_column(5)},
         {"abc déf", "abc déf", "ghi ñaï", "jKL Ñaï"}},
        {"block: the columns of every line",
         AreaShape::block,
         {RecordIndex{0}, text_column(2)},
         {RecordIndex{3}, text_column(5)},
         {"aBC Déf", "aBC Déf", "gHI Ñaï", "jKL Ñaï"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextLines t{"abc déf", "abc déf", "ghi ñaï", "jkl ñaï"};
        change_case(t.area, {c.shape, c.start, c.end}, CaseChange::upper);
        EXPECT_EQ(t.picture(), c.after);
    }
}

// The begin-header special line sits inside the lines area, yet its bytes must come through
// unchanged. The marker at column 3 also stays as it was.
TEST(ChangeCase, LowerCaseLeavesMarkersAndSpecialLines) {
    TextLines t{"ÉLAN VITAL", "", "FAÇADE"};
    add_marker(t.line(0), {3, 5});
    make_special(t.line(1), SpecialLineType::begin_header);
    const std::string picture(t.line(1).text().begin(), t.line(1).text().end());
    change_case(
        t.area,
        {AreaShape::lines, {RecordIndex{0}, text_column(1)}, {RecordIndex{2}, text_column(255)}},
        CaseChange::lower);
    EXPECT_EQ(t.shown(0), "élan vital");
    EXPECT_EQ(t.shown(2), "faÇade");  // Ç is in no pair: only ç becomes C, one way
    EXPECT_EQ(t.line(0).marker(0), (PrinterMarker{3, 5}));
    EXPECT_EQ(std::string(t.line(1).text().begin(), t.line(1).text().end()), picture);
}

}  // namespace
}  // namespace kalmir
