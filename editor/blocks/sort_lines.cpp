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

// Compares two text fields by the keys, leaving out the first `skip` key characters.
int compare_texts(const std::uint8_t* a, const std::uint8_t* b, std::span<const KeyRun> runs,
                  std::size_t skip = 0) {
    for (const auto& k : runs) {
        if (skip >= k.length) {
            skip -= k.length;
            continue;
        }
        const auto& w = *k.weights;
        for (std::size_t i = k.offset + skip; i < k.offset + k.length; ++i) {
            const int wa = w[a[i]];
            const int wb = w[b[i]];
            if (wa != wb) return (wa < wb) == k.descending ? 1 : -1;
        }
        skip = 0;
    }
    return 0;
}

// The first key characters of every line, as weights (inverted for descending keys) one
// after the other, so that most comparisons are one memcmp over a small contiguous table;
// lines that agree there are compared on through the rest of their keys.
class KeyPrefixes {
  public:
    static constexpr std::size_t max_width = 32;

    KeyPrefixes(std::span<const std::uint8_t* const> texts, std::span<const KeyRun> runs)
        : width_(std::min(max_width, total_length(runs))), bytes_(width_ * texts.size()) {
        for (std::size_t line = 0; line < texts.size(); ++line) {
            std::uint8_t* out = bytes_.data() + line * width_;
            std::uint8_t* const end = out + width_;
            for (const auto& k : runs) {
                for (std::size_t i = k.offset; i < k.offset + k.length && out < end; ++i) {
                    const std::uint8_t w = (*k.weights)[texts[line][i]];
                    *out++ = k.descending ? static_cast<std::uint8_t>(0xFF - w) : w;
                }
            }
        }
    }
    std::size_t width() const { return width_; }
    int compare(std::size_t a, std::size_t b) const {
        return width_ ? std::memcmp(bytes_.data() + a * width_, bytes_.data() + b * width_, width_)
                      : 0;
    }

  private:
    static std::size_t total_length(std::span<const KeyRun> runs) {
        std::size_t n = 0;
        for (const auto& k : runs)
            n += k.length;
        return n;
    }
    std::size_t width_;
    std::vector<std::uint8_t> bytes_;
};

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

        const KeyPrefixes prefixes(texts, runs);

        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            const int c = prefixes.compare(a, b);
            if (c != 0) return c < 0;
            return compare_texts(texts[a], texts[b], runs, prefixes.width()) < 0;
        });

        if (move == SortMove::whole_lines) {
            apply_order(order, spare,
                        [&](std::size_t k) { return lines[places[k]].bytes().data(); });
        } else {
            apply_order(order, spare,
                        [&](std::size_t k) { return &char_at(lines[places[k]], cols.from); });
            for (RecordIndex at : places)
                recompute_text_length(lines[at]);
        }
        return SortResult::sorted;
    } catch (const std::bad_alloc&) {
        return SortResult::no_memory;
    }
}

}  // namespace kalmir
