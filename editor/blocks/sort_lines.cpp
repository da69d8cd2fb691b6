#include "editor/blocks/sort_lines.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <numeric>
#include <utility>
#include <vector>

namespace kalmir {
namespace {

// A key in the form the comparison uses: offsets into the text field, its weights.
struct KeyRun {
    std::size_t offset;
    std::size_t length;
    bool descending;
    const WeightTable* weights;
};

std::vector<KeyRun> key_runs(std::span<const SortKey> keys, const BlockRect& rect,
                             const Geometry& g) {
    std::vector<KeyRun> runs;
    const SortKey fallback = whole_width_key(rect);
    if (keys.empty()) keys = {&fallback, 1};
    for (const auto& k : keys.first(std::min(keys.size(), max_sort_keys))) {
        const int from = std::max(column_number(k.start), 1);
        const int to = std::min(column_number(k.start) + k.length - 1, g.text_capacity);
        if (to < from) continue;
        runs.push_back({static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1),
                        k.direction == SortDirection::descending, &collating_weights(k.case_rule)});
    }
    return runs;
}

int compare_texts(const std::uint8_t* a, const std::uint8_t* b, std::span<const KeyRun> runs) {
    for (const auto& k : runs) {
        const auto& w = *k.weights;
        for (std::size_t i = k.offset; i < k.offset + k.length; ++i) {
            const int wa = w[a[i]];
            const int wb = w[b[i]];
            if (wa != wb) return (wa < wb) == k.descending ? 1 : -1;
        }
    }
    return 0;
}

// Puts the contents of the places into the new order by following the cycles of the
// permutation through one spare buffer: place k receives what place order[k] held. `order`
// is used up. Content is addressed by place through `bytes_of`.
template <class BytesOf>
void apply_order(std::vector<std::size_t>& order, std::vector<std::uint8_t>& spare,
                 BytesOf bytes_of) {
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (order[start] == start) continue;
        std::memcpy(spare.data(), bytes_of(start), spare.size());
        std::size_t k = start;
        for (;;) {
            const std::size_t from = order[k];
            order[k] = k;
            if (from == start) {
                std::memcpy(bytes_of(k), spare.data(), spare.size());
                break;
            }
            std::memcpy(bytes_of(k), bytes_of(from), spare.size());
            k = from;
        }
    }
}

}  // namespace

int compare_by_keys(ConstRecordView a, ConstRecordView b, std::span<const SortKey> keys) {
    const Geometry& g = a.geometry();
    const BlockRect whole = BlockRect::whole_lines(RecordIndex{}, 1, g);
    const auto runs = key_runs(keys, whole, g);
    return compare_texts(a.text().data(), b.text().data(), runs);
}

SortResult sort_block(LineArea& lines, const BlockRect& rect, std::span<const SortKey> keys,
                      SortMove move) {
    const Geometry& g = lines.geometry();
    const ColumnRange cols = columns_of(rect, g);
    if (rect.lines < 2 || cols.empty()) return SortResult::sorted;
    try {
        // Every piece of memory is claimed before the first line moves.
        const auto runs = key_runs(keys, rect, g);
        std::vector<RecordIndex> places;  // the lines taking part, in order
        places.reserve(rect.lines);
        for (std::size_t i = 0; i < rect.lines; ++i) {
            const RecordIndex at = rect.line(i);
            if (move == SortMove::whole_lines || !lines[at].is_special()) places.push_back(at);
        }
        std::vector<const std::uint8_t*> texts(places.size());
        for (std::size_t i = 0; i < places.size(); ++i)
            texts[i] = std::as_const(lines)[places[i]].text().data();
        std::vector<std::size_t> order(places.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        const std::size_t moved_bytes = move == SortMove::whole_lines
                                            ? static_cast<std::size_t>(g.record_size)
                                            : static_cast<std::size_t>(cols.size());
        std::vector<std::uint8_t> spare(moved_bytes);

        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return compare_texts(texts[a], texts[b], runs) < 0;
        });

        if (move == SortMove::whole_lines) {
            apply_order(order, spare, [&](std::size_t k) { return lines[places[k]].bytes().data(); });
        } else {
            apply_order(order, spare, [&](std::size_t k) { return &lines[places[k]].at(cols.from); });
            for (RecordIndex at : places)
                recompute_text_length(lines[at]);
        }
        return SortResult::sorted;
    } catch (const std::bad_alloc&) {
        return SortResult::no_memory;
    }
}

}  // namespace kalmir
