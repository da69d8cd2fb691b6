// Every block command over lines of any bytes and rectangles of any place and size: nothing
// reads or writes outside the records, and every text length stays right.
#include <gtest/gtest.h>

#include <random>

#include "blocks_test_support.h"
#include "editor/blocks/align.h"
#include "editor/blocks/box_drawing.h"
#include "editor/blocks/case_change.h"
#include "editor/blocks/number_sum.h"
#include "editor/blocks/sort_lines.h"

namespace kalmir {
namespace {

using testing::TextLines;

// The fixed seed 11 makes all 400 rounds repeat exactly. Each round refills 40 lines, picks a
// rectangle and runs one of eight commands chosen by round % 8. It then checks every record for
// its CR LF ending and a stored length equal to a fresh recompute.
TEST(BlockCommands, LinesOfAnyBytesKeepTheirRecordsWhole) {
    std::mt19937 rng(11);
    // Returns 0 to n-1, so n must be positive.
    const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    TextLines t{};
    // Mixes digits, signs, separators and money and bracket characters for the sum parser, letters
    // for case change, and a few bytes above 127.
    const std::string alphabet = "0123456789.,$<>+- -aZ\x82\x90\xC4\xB3\xC5\xBA\xCD";
    for (int i = 0; i < 40; ++i)
        t.append("");
    const int cap = t.g.text_capacity;
    for (int round = 0; round < 400; ++round) {
        for (std::size_t i = 0; i < t.area.size(); ++i) {
            RecordView r = t.line(i);
            make_blank(r);
            if (pick(15) == 0) {
                make_special(r, SpecialLineType::auto_page);
                continue;
            }
            // Lengths run from 0 to the full text capacity.
            const int len = pick(cap + 1);
            for (int c = 1; c <= len; ++c)
                char_at(r, c) = pick(3)
                                    ? static_cast<std::uint8_t>(alphabet[static_cast<std::size_t>(
                                          pick(static_cast<int>(alphabet.size())))])
                                    : static_cast<std::uint8_t>(pick(256));
            recompute_text_length(r);
            for (int m = pick(7); m > 0; --m)
                add_marker(r, {static_cast<std::uint8_t>(1 + pick(cap + 1)), 1});
        }
        const std::size_t first = static_cast<std::size_t>(pick(40));
        // first plus lines never exceeds 40, so the block's lines all exist.
        const std::size_t lines = 1 + static_cast<std::size_t>(pick(static_cast<int>(40 - first)));
        // left can lie up to 5 past the capacity. The width bound cap + 10 - left stays at least
        // 5, so pick gets a positive count.
        const int left = 1 + pick(cap + 5);
        const BlockRect rect = t.block(first, lines, left, 1 + pick(cap + 10 - left));
        switch (round % 8) {
            case 0: {
                // The key column runs from -10 to cap + 9 and the length from 0 to 299, both
                // reaching outside the record.
                const SortKey k{text_column(pick(cap + 20) - 10), pick(300),
                                SortDirection::descending, CaseRule::insensitive};
                sort_block(t.area, rect, {&k, 1}, SortMove::block_columns);
                break;
            }
            case 1:
                sort_block(t.area, rect, {}, SortMove::whole_lines);
                break;
            case 2:
                align_block(t.area, rect, {'.', text_column(pick(cap + 40) - 20)});
                break;
            case 3: {
                const SumResult sum = add_numbers(t.area, rect, {});
                RecordView below = t.line(rect.first.value);
                make_blank(below);
                // The sum is written only when add_numbers finished, onto a line blanked just
                // before.
                if (sum.status == SumStatus::done) write_sum(below, sum);
                break;
            }
            case 4:
                // The end column reaches up to 299, past the record's text.
                change_case(t.area,
                            {AreaShape::string,
                             {rect.first, text_column(left)},
                             {rect.last(), text_column(pick(300))}},
                            CaseChange::upper);
                break;
            case 5:
                draw_box(t.area, rect, BoxDefinition::shipped());
                break;
            case 6:
                erase_drawing(t.area, rect);
                break;
            default:
                draw_line(t.area, rect, static_cast<std::uint8_t>(pick(256)));
                break;
        }
        for (std::size_t i = 0; i < t.area.size(); ++i) {
            RecordView r = t.line(i);
            const auto bytes = r.bytes();
            ASSERT_EQ(bytes[bytes.size() - 2], '\r');
            ASSERT_EQ(bytes[bytes.size() - 1], '\n');
            // A special line must keep a text length of zero.
            if (r.is_special()) {
                ASSERT_EQ(r.text_length(), 0);
                continue;
            }
            const int length = r.text_length();
            // If the command left the stored length wrong, recomputing it changes the value.
            recompute_text_length(r);
            ASSERT_EQ(r.text_length(), length) << "round " << round << " line " << i;
        }
    }
}

}  // namespace
}  // namespace kalmir
