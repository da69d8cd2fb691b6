// The command line's parser: the command word table (groups, compare lengths, NUL and blank
// endings, either case), find and replace forms with their delimiters, line numbers and
// moves, and the file parts of get, getl, getp and edit. Also the case partner table.
#include <gtest/gtest.h>

#include <string>

#include "editor/commands/case_partners.h"
#include "editor/commands/command_messages.h"
#include "editor/commands/instruction.h"

namespace kalmir {
namespace {

using namespace instruction;
// Short names for the two directions and two case modes, so each table row reads as pattern,
// direction and case.
constexpr auto up = SearchDirection::toward_top;
constexpr auto down = SearchDirection::toward_end;
constexpr auto ignore = CaseMode::ignore;
constexpr auto respect = CaseMode::respect;

// Turns a parsed instruction into one line of text by visiting the variant, so every table can
// compare results as strings. Only the pattern, replacement, number or file spec is shown.
// Direction and case mode are left out and checked separately in the find test. Any alternative
// not named in a branch prints as "ornatix".
std::string show(const Instruction& i) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // Each branch is chosen at compile time for one alternative type, so it can read only
            // that type's fields (v.message, v.request, v.part and so on).
            if constexpr (std::is_same_v<T, Refused>)
                return "refused: " + std::string(v.message);
            else if constexpr (std::is_same_v<T, Find>)
                return "find '" + v.request.pattern + "'";
            else if constexpr (std::is_same_v<T, Replace>)
                return "replace '" + v.request.pattern + "' by '" + v.replacement + "'";
            else if constexpr (std::is_same_v<T, GoToLine>)
                return "line " + std::to_string(v.line);
            else if constexpr (std::is_same_v<T, MoveLines>)
                return "move " + std::to_string(v.lines);
            else if constexpr (std::is_same_v<T, Get>)
                return "get " + v.part.file_spec;
            else if constexpr (std::is_same_v<T, Edit>)
                return "edit " + v.part.file_spec;
            else if constexpr (std::is_same_v<T, Name>)
                return "name '" + v.file_spec + "'";
            else if constexpr (std::is_same_v<T, Dos>)
                return "dos '" + v.command + "'";
            else if constexpr (std::is_same_v<T, Help>)
                return "help";
            else if constexpr (std::is_same_v<T, Print>)
                return "print";
            else
                return "ornatix";
        },
        i);
}

// Expected refusals are built from the command_message constants, so the tables follow the message
// wording rather than repeating it.
const std::string not_recognized = "refused: " + std::string(command_message::not_recognized);
const std::string needs_file = "refused: " + std::string(command_message::requires_file_spec);

// Case matters nowhere in the word, but the ending does. get, getp and dos need a blank and more
// text, otherwise the input is not recognized. getl alone is refused with the file-spec message.
// getl or printl followed directly by anything is accepted.
TEST(CommandWords, EachWordInAnyCaseAndOnlyInItsAcceptedForms) {
    struct Case {
        const char* text;
        std::string expected;
    };
    const Case cases[] = {
        {"GET a.txt", "get a.txt"},
        {"get a.txt", "get a.txt"},
        {"Dos dir", "dos 'dir'"},
        {"dos  dir /w", "dos ' dir /w'"},  // everything after "dos "
        {"HELP", "help"},
        {"help", "help"},
        {"help x", not_recognized},  // help stands alone
        {"helpx", not_recognized},
        {"dos", not_recognized},  // dos, get and getp need more after a blank
        {"get", not_recognized},
        {"getp", not_recognized},
        {"getl", needs_file},              // getl with nothing after it
        {"getlfile.txt", "get file.txt"},  // getl + anything
        {"getl file.txt", "get file.txt"},
        {"GETP b.txt 2", "get b.txt"},
        {"getx a", not_recognized},
        {"edit b.txt", "edit b.txt"},
        {"edit", not_recognized},
        {"Name  New.TXT", "name 'New.TXT'"},  // leading blanks skipped, case kept
        {"name a b", "name 'a b'"},           // up to the end of the instruction
        {"print", "print"},
        {"PRINT now", "print"},
        {"printl", "print"},
        {"printlx", "print"},  // printl + anything
        {"printp", "print"},
        {"printp 2", "print"},
        {"printpx", not_recognized},
        {"printx", not_recognized},
        {"prin", not_recognized},
        {"ornatix", "ornatix"},
        {"ORNATIX", "ornatix"},
        {"ornatix x", not_recognized},
        {"ornati", not_recognized},
        {"", not_recognized},
        {"     ", not_recognized},
        {"   help", "help"},  // leading blanks skipped
        {"help   ", "help"},  // trailing blanks are not part of the instruction
        {"xyz", not_recognized},
        {"+/abc", not_recognized},
        {"-", not_recognized},
        {"+", not_recognized},
        {"-x", not_recognized},
    };
    // The input text is streamed on failure so the failing row is named.
    for (const auto& c : cases)
        EXPECT_EQ(show(parse_instruction(c.text)), c.expected) << c.text;
}

// The opening delimiter sets the case rule: "/" ignores case and "\" respects it. A leading "-"
// turns the search toward the top. A middle delimiter splits off a replacement.
TEST(CommandWords, FindAndReplaceFormsFollowTheirDelimiters) {
    struct Case {
        const char* text;
        std::string expected;
        // Defaults let the plain "/" rows omit direction and mode; only backslash or "-" rows
        // spell them out.
        SearchDirection direction = down;
        CaseMode mode = ignore;
    };
    // Worked example: in "/a/b/c/" the last delimiter closes, and the last one before it splits.
    // That gives pattern "a/b" and replacement "c". "//x/" has nothing before its middle
    // delimiter, so it is a find of "/x".
    const Case cases[] = {
        {"/abc/", "find 'abc'"},
        {"/abc", "find 'abc'"},
        {"/a/b", "find 'a/b'"},               // no closing delimiter: all of it is the pattern
        {"/a//", "replace 'a' by ''"},        // replaced with nothing
        {"//x/", "find '/x'"},                // nothing before the middle delimiter
        {"/a/b/c/", "replace 'a/b' by 'c'"},  // the last middle delimiter counts
        {"/old/new/", "replace 'old' by 'new'"},
        {"\\Abc\\", "find 'Abc'", down, respect},
        {"\\Abc", "find 'Abc'", down, respect},
        {"\\a\\B\\", "replace 'a' by 'B'", down, respect},
        {"\\a/b/", "find 'a/b'", down, respect},  // "/" closes, but "\" opened it
        {"/abc\\", "find 'abc'"},                 // either slash closes
        {"-/abc/", "find 'abc'", up},
        {"-\\x\\y\\", "replace 'x' by 'y'", up, respect},
        {" -/x", "find 'x'", up},
        {"/x y /", "find 'x y '"},  // blanks inside stay
        {"/", not_recognized},
        {"//", not_recognized},
        {"\\\\", not_recognized},
        {"-/", not_recognized},
        {"-//", not_recognized},
    };
    for (const auto& c : cases) {
        Instruction i = parse_instruction(c.text);
        EXPECT_EQ(show(i), c.expected) << c.text;
        // r stays null for refused input, and the row then skips the direction and case checks.
        const FindRequest* r = nullptr;
        if (auto* f = std::get_if<Find>(&i)) r = &f->request;
        if (auto* f = std::get_if<Replace>(&i)) r = &f->request;
        if (!r) continue;
        EXPECT_EQ(r->direction, c.direction) << c.text;
        EXPECT_EQ(r->case_mode, c.mode) << c.text;
    }
}

TEST(CommandWords, LineNumbersAndMovesTakeOneToFiveDigits) {
    struct Case {
        const char* text;
        std::string expected;
    };
    const Case cases[] = {
        {"0", "line 0"},          {"12", "line 12"},          {"99999", "line 99999"},
        {"00012", "line 12"},     {"123456", not_recognized}, {"12a", not_recognized},
        {"12 3", not_recognized}, {"+5", "move 5"},           {"-5", "move -5"},
        {"+99999", "move 99999"}, {"-0", "move 0"},           {"+123456", not_recognized},
        {"-12x", not_recognized}, {"+ 5", not_recognized},
    };
    for (const auto& c : cases)
        EXPECT_EQ(show(parse_instruction(c.text)), c.expected) << c.text;
}

// A FilePart holds the file spec, the unit (lines or pages), the first unit and an optional count.
// A missing count, std::nullopt, means reading to the end.
TEST(CommandWords, FileSpecificationFirstUnitAndCount) {
    struct Case {
        const char* text;
        FilePart part;
    };
    // A first unit of 0, 1 or a non-number all become 1. A count that is not a number leaves the
    // count unset, while an explicit 0 is kept. The oversized first unit is clamped to 4294967295,
    // the largest unsigned 32-bit value.
    const Case cases[] = {
        {"get a.txt", {"a.txt", PartUnit::lines, 1, std::nullopt}},
        {"get a.txt 5", {"a.txt", PartUnit::lines, 5, std::nullopt}},
        {"get  a.txt   5  10", {"a.txt", PartUnit::lines, 5, 10}},
        {"get a.txt 0 3", {"a.txt", PartUnit::lines, 1, 3}},  // 0 and 1: the beginning
        {"get a.txt 1 3", {"a.txt", PartUnit::lines, 1, 3}},
        {"get a.txt x 3", {"a.txt", PartUnit::lines, 1, 3}},  // not a number: the beginning
        {"get a.txt 4 y", {"a.txt", PartUnit::lines, 4, std::nullopt}},  // to the end
        {"get a.txt 4 0", {"a.txt", PartUnit::lines, 4, 0}},
        {"getp C:\\DOCS\\B.TXT 2 1", {"C:\\DOCS\\B.TXT", PartUnit::pages, 2, 1}},
        {"getl b 7", {"b", PartUnit::lines, 7, std::nullopt}},
        {"get a 99999999999", {"a", PartUnit::lines, 4294967295u, std::nullopt}},
    };
    for (const auto& c : cases) {
        Instruction i = parse_instruction(c.text);
        auto* g = std::get_if<Get>(&i);
        // ASSERT ends the whole test at the first row that did not parse to Get, so g is never
        // dereferenced when null.
        ASSERT_NE(g, nullptr) << c.text;
        EXPECT_EQ(g->part, c.part) << c.text;
    }
    Instruction e = parse_instruction("edit b.txt 3 4");
    ASSERT_TRUE(std::holds_alternative<Edit>(e));
    EXPECT_EQ(std::get<Edit>(e).part, (FilePart{"b.txt", PartUnit::lines, 3, 4}));
}

// case_partner returns the other-case byte, or 0 when there is none. Plain letters pair both ways,
// as do some accented bytes such as 0x84 and 0x8E. Others point one way only: 0x82 maps to 'E',
// but 'E' maps back to 'e'.
TEST(CasePartners, PairsBothWaysAndAccentsOneWay) {
    EXPECT_EQ(case_partner('a'), 'A');
    EXPECT_EQ(case_partner('Z'), 'z');
    EXPECT_EQ(case_partner(0x82), 'E');   // é -> E
    EXPECT_EQ(case_partner('E'), 'e');    // but E -> e
    EXPECT_EQ(case_partner(0x90), 0x82);  // É -> é
    EXPECT_EQ(case_partner(0x84), 0x8E);  // ä <-> Ä
    EXPECT_EQ(case_partner(0x8E), 0x84);
    EXPECT_EQ(case_partner(0x94), 0x99);  // ö <-> Ö
    EXPECT_EQ(case_partner(0x99), 0x94);
    EXPECT_EQ(case_partner(0xA4), 0xA5);  // ñ <-> Ñ
    EXPECT_EQ(case_partner(0xA3), 'U');   // ú -> U
    EXPECT_EQ(case_partner(0x95), 0);     // ò has none
    EXPECT_EQ(case_partner('1'), 0);
    EXPECT_EQ(case_partner(0), 0);
    // one-way: é accepts E, E does not accept é
    EXPECT_TRUE(accepts_ignoring_case(0x82, 'E'));
    EXPECT_FALSE(accepts_ignoring_case('E', 0x82));
    EXPECT_FALSE(accepts_ignoring_case(0x82, 'e'));
    // Every byte value 0..255 is counted through the uint8_t cast. 52 is the number of ASCII
    // letters in both cases, and the 28 are the other bytes that have a partner.
    int pairs = 0;
    for (int c = 0; c < 256; ++c)
        pairs += case_partner(static_cast<std::uint8_t>(c)) != 0;
    EXPECT_EQ(pairs, 52 + 28);
}

}  // namespace
}  // namespace kalmir
