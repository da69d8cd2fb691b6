// The find scanner: direction, both case rules with the one-way partners, the start next to
// the cursor, matches confined to one record's text (never in the header, never across a
// line end), the Start and End lines never searched, and the same answers as a plain
// column-by-column search on random texts in every geometry, with the LineArea's free
// records standing in the middle of the text.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "editor/commands/case_partners.h"
#include "editor/commands/find_scan.h"
#include "tests/support/editor_harness.h"

namespace kalmir {
namespace {

using testing::BasicEditorHarness;
using testing::EditorHarness;
constexpr auto down = SearchDirection::toward_end;
constexpr auto up = SearchDirection::toward_top;
constexpr auto ignore = CaseMode::ignore;
constexpr auto respect = CaseMode::respect;

FileExtent extent_of(const FileState& f) {
    return FileExtent{f.first, f.end};
}

// Finds from the cursor as a find instruction does; "line:column" or "-" when not found.
std::string find_from_cursor(EditorHarness& h, std::string pattern, SearchDirection dir,
                             CaseMode mode, int line, int column) {
    const FileState& f = h.ed->cur();
    TextPosition cursor = position_at(h.line(line), TextCol{column});
    auto hit = find_text(h.ed->lines, extent_of(f), FindRequest{std::move(pattern), dir, mode},
                         search_start(cursor, dir));
    if (!hit) return "-";
    return std::to_string(hit->record - f.first) + ":" + std::to_string(column_number(hit->column));
}

TEST(FindScanner, DirectionCaseAndStartNextToTheCursor) {
    EditorHarness h;
    h.add_file("a", {"Abc abc ABC", "", "xx abc", "aBc"});
    struct Case {
        const char* pattern;
        SearchDirection dir;
        CaseMode mode;
        int line, column;
        const char* expected;
    };
    const Case cases[] = {
        {"abc", down, ignore, 1, 1, "1:5"},  // one after the cursor: not the Abc under it
        {"abc", down, respect, 1, 1, "1:5"},
        {"Abc", down, respect, 1, 1, "-"},  // only the one under the cursor
        {"ABC", down, respect, 1, 1, "1:9"},
        {"ABC", down, ignore, 1, 5, "1:9"},
        {"abc", down, ignore, 1, 9, "3:4"},  // over the empty line
        {"abc", down, ignore, 3, 4, "4:1"},
        {"abc", down, ignore, 4, 1, "-"},  // the last match is under the cursor
        {"abc", up, ignore, 4, 1, "3:4"},  // one before the cursor: the line above
        {"abc", up, ignore, 1, 9, "1:5"},
        {"abc", up, ignore, 1, 10, "1:5"},  // a match that reaches the cursor is not taken
        {"abc", up, ignore, 1, 12, "1:9"},  // ends one before the cursor
        {"abc", up, respect, 4, 3, "3:4"},
        {"Abc", up, respect, 4, 3, "1:1"},
        {"Abc", up, respect, 1, 1, "-"},  // -/x on the first character: not found
        {"a", up, ignore, 1, 1, "-"},
        {"A", down, ignore, 3, 6, "4:1"},
        {"c a", down, ignore, 1, 1, "1:3"},
        {"C x", down, ignore, 1, 1, "-"},  // "C" ends line 1; "xx" starts line 3
    };
    for (const auto& c : cases) {
        EXPECT_EQ(find_from_cursor(h, c.pattern, c.dir, c.mode, c.line, c.column), c.expected)
            << c.pattern << (c.dir == up ? " up" : " down")
            << (c.mode == ignore ? " any" : " exact") << " from " << c.line << ":" << c.column;
    }
}

TEST(FindScanner, AccentedLettersFindTheirPartnerOneWay) {
    EditorHarness h;
    h.add_file("a", {"cafe caf\x82 CAFE Caf\x90"});  // café with é (0x82), CafÉ (0x90)
    // é finds é and E; E finds E and e but never é; É finds É and é
    EXPECT_EQ(find_from_cursor(h, "caf\x82", down, ignore, 1, 1), "1:6");
    EXPECT_EQ(find_from_cursor(h, "caf\x82", down, ignore, 1, 6), "1:11");  // CAFE
    EXPECT_EQ(find_from_cursor(h, "caf\x82", down, ignore, 1, 11), "-");    // not CafÉ
    EXPECT_EQ(find_from_cursor(h, "CAFE", down, ignore, 1, 1), "1:11");     // not café
    EXPECT_EQ(find_from_cursor(h, "cafe", up, ignore, 1, 20), "1:11");
    EXPECT_EQ(find_from_cursor(h, "caf\x90", down, ignore, 1, 1), "1:6");  // É finds é
    EXPECT_EQ(find_from_cursor(h, "caf\x82", down, respect, 1, 6), "-");
}

TEST(FindScanner, MatchesStayInsideTheTextOfOneRecord) {
    EditorHarness h;
    const int capacity = h.ed->geometry.text_capacity;
    std::string full(static_cast<std::size_t>(capacity - 1), 'z');
    full += 'q';
    // line 1 ends with q in the last column, line 2 begins with r: "qr" spans the line end
    h.add_file("a", {full, "r", std::string(104, 'y'), "ta il"});
    EXPECT_EQ(find_from_cursor(h, "qr", down, ignore, 1, 1), "-");
    EXPECT_EQ(find_from_cursor(h, "qr", up, ignore, 4, 1), "-");
    EXPECT_EQ(find_from_cursor(h, "q", down, ignore, 1, 1), "1:" + std::to_string(capacity));
    // the blanks that pad a line after its last character are not text
    EXPECT_EQ(find_from_cursor(h, "r ", down, ignore, 1, 1), "-");
    EXPECT_EQ(find_from_cursor(h, " ", down, ignore, 1, 1), "4:3");  // none in lines 1..3
    EXPECT_EQ(find_from_cursor(h, " ", up, ignore, 4, 1), "-");
    // the length byte of line 3 is 104, an "h"; a marker at column 97 ("a") with code 3
    RecordView marked = h.ed->lines[h.line(4)];
    add_marker(marked, PrinterMarker{97, 3});
    EXPECT_EQ(find_from_cursor(h, "h", down, ignore, 1, 1), "-");
    EXPECT_EQ(find_from_cursor(h, "h", up, respect, 4, 4), "-");
    EXPECT_EQ(find_from_cursor(h, "a", down, respect, 1, 1), "4:2");
    EXPECT_EQ(find_from_cursor(h, "a", up, respect, 4, 1), "-");
}

TEST(FindScanner, SpecialLinesStartAndEndAreNeverSearchedNorTheNextFile) {
    EditorHarness h;
    h.add_file("a", {"one", "Page", "two"});
    make_special(h.ed->lines[h.line(2)], SpecialLineType::auto_page);
    const FileExtent first = extent_of(h.ed->cur());
    h.add_file("b", {"two", "Start"});
    const FileExtent second = extent_of(h.ed->cur());
    const LineArea& area = h.ed->lines;
    EXPECT_EQ(find_text(area, first, FindRequest{"page", down, ignore},
                        position_at(first.start, TextCol{1})),
              std::nullopt);
    FindRequest start{"Start", down, ignore};
    FindRequest end{"End", up, ignore};
    EXPECT_FALSE(find_text(area, first, start, position_at(first.start, TextCol{1})));
    EXPECT_FALSE(find_text(area, first, end, position_at(first.end, TextCol{200})));
    EXPECT_EQ(find_text(area, second, start, position_at(second.start, TextCol{1})),
              (position_at(second.start + 2, TextCol{1})));
    // the first file's search stops at its End line, before the second file
    FindRequest two{"two", down, ignore};
    EXPECT_EQ(find_text(area, first, two, position_at(first.start + 3, TextCol{2})), std::nullopt);
    EXPECT_EQ(find_text(area, second, FindRequest{"one", up, ignore},
                        position_at(second.end, TextCol{1})),
              std::nullopt);
}

// The plain search the scanner must agree with: every column of every line in turn.
std::optional<TextPosition> column_by_column(const LineArea& area, FileExtent file,
                                             const FindRequest& r, TextPosition from) {
    const int capacity = area.geometry().text_capacity;
    const int m = static_cast<int>(r.pattern.size());
    auto match_at = [&](RecordIndex rec, int col) {
        if (col < 1 || col + m - 1 > area[rec].text_length()) return false;
        auto text = area[rec].text();
        for (int i = 0; i < m; ++i) {
            auto p = static_cast<std::uint8_t>(r.pattern[static_cast<std::size_t>(i)]);
            auto t = text[static_cast<std::size_t>(col - 1 + i)];
            bool ok = r.case_mode == CaseMode::ignore ? accepts_ignoring_case(p, t) : t == p;
            if (!ok) return false;
        }
        return true;
    };
    if (r.direction == SearchDirection::toward_end) {
        for (RecordIndex rec = std::max(from.record, file.start + 1); rec < file.end; ++rec)
            for (int col = rec == from.record ? column_number(from.column) : 1; col <= capacity;
                 ++col)
                if (match_at(rec, col)) return position_at(rec, TextCol{col});
        return std::nullopt;
    }
    for (RecordIndex rec = std::min(from.record, file.end - 1); rec > file.start; --rec)
        for (int col = capacity; col >= 1; --col)
            if ((rec != from.record || col + m - 1 <= column_number(from.column)) &&
                match_at(rec, col))
                return position_at(rec, TextCol{col});
    return std::nullopt;
}

TEST(FindScanner, AgreesWithAColumnByColumnSearchOnRandomTexts) {
    const Geometry geometries[] = {Geometry::make(100, 6), Geometry::make(78, 0),
                                   Geometry::make(255, 20)};
    const std::string alphabet = "aAbeE \x82\x90/";
    std::mt19937 rng(11);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
    int found = 0, compared = 0;
    for (const Geometry& g : geometries) {
        BasicEditorHarness<> h(testing::EditorSetup{.geometry = g});
        const int capacity = g.text_capacity;
        std::vector<FileExtent> files;
        for (int file = 0; file < 2; ++file) {
            std::vector<std::string> lines;
            for (int i = 0; i < 60; ++i) {
                // lengths up to the full width, some of them the "a" of the length byte
                std::size_t len = i % 7 == 0 ? 97 : pick(static_cast<std::size_t>(capacity) + 1);
                if (i % 11 == 0) len = static_cast<std::size_t>(capacity);
                std::string s;
                for (std::size_t k = 0; k < len; ++k)
                    s += alphabet[pick(alphabet.size())];
                lines.push_back(s);
            }
            h.add_file("f" + std::to_string(file), lines);
            files.push_back(extent_of(h.ed->cur()));
            for (int i = 1; i <= 60 && g.markers_per_line > 0; i += 5)
                add_marker(h.ed->lines[h.line(i)], PrinterMarker{'a', 'E'});
        }
        // the free records of the LineArea now stand inside the first file
        const RecordIndex middle = files[0].start + 30;
        h.ed->lines.insert_blank(middle, 3);
        h.ed->lines.erase(middle, 3);
        for (int trial = 0; trial < 3000; ++trial) {
            const FileExtent file = files[pick(2)];
            FindRequest r;
            r.direction = pick(2) ? down : up;
            r.case_mode = pick(2) ? ignore : respect;
            std::size_t len = 1 + pick(4);
            if (pick(20) == 0) len = static_cast<std::size_t>(capacity) - pick(2);
            for (std::size_t k = 0; k < len; ++k)
                r.pattern += alphabet[pick(alphabet.size())];
            TextPosition from{
                file.start + static_cast<std::ptrdiff_t>(pick(63)),
                TextColumn{static_cast<int>(pick(static_cast<std::size_t>(capacity) + 2))}};
            auto expected = column_by_column(h.ed->lines, file, r, from);
            auto got = find_text(h.ed->lines, file, r, from);
            ASSERT_EQ(got, expected)
                << "pattern '" << r.pattern << "' dir " << int(r.direction) << " case "
                << int(r.case_mode) << " from " << (from.record - file.start) << ":"
                << column_number(from.column) << " width " << g.line_width;
            found += got.has_value();
            ++compared;
        }
    }
    // both kinds of answer were checked often
    EXPECT_GT(found, compared / 4);
    EXPECT_LT(found, compared * 3 / 4 + compared / 5);
}

}  // namespace
}  // namespace kalmir
