// The find scanner over the line records of one file.
#include "editor/commands/find_scan.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "editor/commands/case_partners.h"

namespace kalmir {
namespace {

// The pattern as the scanner compares it: for each character the character itself and
// the one it also accepts (its case partner when case is ignored, else itself again).
struct Pattern {
    static constexpr std::size_t max_size = 256;
    std::array<std::uint8_t, max_size> want{};
    std::array<std::uint8_t, max_size> also{};
    std::size_t size = 0;

    explicit Pattern(const FindRequest& r) {
        size = std::min(r.pattern.size(), max_size);
        for (std::size_t i = 0; i < size; ++i) {
            auto c = static_cast<std::uint8_t>(r.pattern[i]);
            std::uint8_t partner = r.case_mode == CaseMode::ignore ? case_partner(c) : 0;
            want[i] = c;
            also[i] = partner != 0 ? partner : c;
        }
    }
    bool accepts(std::size_t i, std::uint8_t t) const { return t == want[i] || t == also[i]; }
};

// The bytes of the records of one piece, and where a record's text lies in them.
struct Piece {
    const std::uint8_t* base;  // the first byte of the piece's first record
    RecordIndex first;         // that record
    std::size_t records;
    std::size_t record_size;
    std::size_t header_size;
    std::size_t text_size;  // usable text columns

    const std::uint8_t* record(std::size_t k) const { return base + k * record_size; }
    const std::uint8_t* text(std::size_t k) const { return record(k) + header_size; }
    const std::uint8_t* end() const { return record(records); }
    // The columns of record k that hold its text: up to its last non-blank character. The
    // blanks after it only pad the record (they are never written to a file), so no match
    // lies in them, and a special line, whose text length is 0, is never matched.
    std::size_t text_length(std::size_t k) const {
        return std::min<std::size_t>(record(k)[record_offset::text_length], text_size);
    }
};

// How many records, counted from one record in one direction (at most `limit` of them),
// stand one after another in memory; adjacent(k) says whether the k-th one stands exactly
// k records away from the first. The LineArea keeps its records in order with free records
// in at most one place between them, so adjacent(k) holds up to some k and not after it,
// and that k is found by doubling and then halving the distance.
template <class Adjacent>
std::size_t adjacent_records(std::size_t limit, Adjacent adjacent) {
    std::size_t good = 1;  // records [0, good) are adjacent
    std::size_t step = 1;
    while (good < limit) {
        std::size_t probe = std::min(good - 1 + step, limit - 1);
        if (adjacent(probe)) {
            good = probe + 1;
            step *= 2;
            continue;
        }
        std::size_t lo = good - 1, hi = probe;  // lo adjacent, hi not
        while (hi - lo > 1) {
            std::size_t mid = lo + (hi - lo) / 2;
            (adjacent(mid) ? lo : hi) = mid;
        }
        return lo + 1;
    }
    return good;
}

std::uintptr_t address_of(const LineArea& area, RecordIndex r) {
    return reinterpret_cast<std::uintptr_t>(area[r].bytes().data());
}

Piece make_piece(const LineArea& area, RecordIndex first, std::size_t records) {
    const Geometry& g = area.geometry();
    return Piece{area[first].bytes().data(),
                 first,
                 records,
                 static_cast<std::size_t>(g.record_size),
                 static_cast<std::size_t>(g.header_size),
                 static_cast<std::size_t>(g.text_capacity)};
}

// The records from `first` toward the end (before `limit`) that form one piece.
Piece piece_from(const LineArea& area, RecordIndex first, RecordIndex limit) {
    const auto rs = static_cast<std::uintptr_t>(area.geometry().record_size);
    const std::uintptr_t origin = address_of(area, first);
    std::size_t n = adjacent_records(static_cast<std::size_t>(limit - first), [&](std::size_t k) {
        return address_of(area, first + static_cast<std::ptrdiff_t>(k)) == origin + k * rs;
    });
    return make_piece(area, first, n);
}

// The records up to `last` toward the top (after `floor`) that form one piece.
Piece piece_to(const LineArea& area, RecordIndex last, RecordIndex floor) {
    const auto rs = static_cast<std::uintptr_t>(area.geometry().record_size);
    const std::uintptr_t origin = address_of(area, last);
    std::size_t n = adjacent_records(static_cast<std::size_t>(last - floor), [&](std::size_t k) {
        return address_of(area, last - static_cast<std::ptrdiff_t>(k)) + k * rs == origin;
    });
    return make_piece(area, last - static_cast<std::ptrdiff_t>(n - 1), n);
}

// Finds the next byte equal to either of two values, front to back, remembering the next
// hit of each so that a frequent character does not make the other one be looked for
// again at every candidate.
class ForwardFinder {
  public:
    ForwardFinder(std::uint8_t a, std::uint8_t b, const std::uint8_t* end)
        : a_(a), b_(b), end_(end), next_a_(nullptr), next_b_(a == b ? end : nullptr) {}

    // The first hit at `from` or after it, or end.
    const std::uint8_t* next(const std::uint8_t* from) {
        if (from >= end_) return end_;
        if (next_a_ == nullptr || (next_a_ < from)) next_a_ = find(a_, from);
        if (next_b_ == nullptr || (next_b_ < from)) next_b_ = find(b_, from);
        return std::min(next_a_, next_b_);
    }

  private:
    const std::uint8_t* find(std::uint8_t c, const std::uint8_t* from) const {
        auto* hit = std::memchr(from, c, static_cast<std::size_t>(end_ - from));
        return hit ? static_cast<const std::uint8_t*>(hit) : end_;
    }
    std::uint8_t a_, b_;
    const std::uint8_t* end_;
    const std::uint8_t* next_a_;
    const std::uint8_t* next_b_;
};

// The same, back to front: the last hit before a bound that only comes down.
class BackwardFinder {
  public:
    BackwardFinder(std::uint8_t a, std::uint8_t b, const std::uint8_t* begin)
        : a_{a}, b_{b}, begin_(begin) {}

    // The last hit before `to`, or nothing.
    const std::uint8_t* previous(const std::uint8_t* to) {
        const std::uint8_t* hit = a_.previous(begin_, to);
        if (b_.c == a_.c) return hit;
        const std::uint8_t* other = b_.previous(begin_, to);
        return hit && other ? std::max(hit, other) : (hit ? hit : other);
    }

  private:
    // The last place of one character before the bound last asked for (nothing: none).
    // It stays right while it lies below the new bound.
    struct Last {
        std::uint8_t c;
        const std::uint8_t* hit = nullptr;
        bool searched = false;
        const std::uint8_t* previous(const std::uint8_t* begin, const std::uint8_t* to) {
            if (to <= begin) return nullptr;
            if (!searched || (hit && hit >= to)) {
                hit = static_cast<const std::uint8_t*>(
                    ::memrchr(begin, c, static_cast<std::size_t>(to - begin)));
                searched = true;
            }
            return hit;
        }
    };
    Last a_, b_;
    const std::uint8_t* begin_;
};

// The first match in the piece that begins at `from` or after it.
std::optional<TextPosition> scan_piece_forward(const Piece& piece, const Pattern& p,
                                               const std::uint8_t* from) {
    const std::size_t m = p.size;
    ForwardFinder finder(p.want[0], p.also[0], piece.end());
    for (const std::uint8_t* at = finder.next(from); at < piece.end(); at = finder.next(from)) {
        auto offset = static_cast<std::size_t>(at - piece.base);
        std::size_t k = offset / piece.record_size;
        std::size_t in_record = offset % piece.record_size;
        if (in_record < piece.header_size) {  // in the header: go on at the text
            from = piece.text(k);
            continue;
        }
        std::size_t col0 = in_record - piece.header_size;
        if (col0 + m > piece.text_length(k)) {  // would run past the text: next record
            from = piece.text(k + 1);
            continue;
        }
        std::size_t i = 1;
        while (i < m && p.accepts(i, at[i]))
            ++i;
        if (i == m) {
            return position_at(piece.first + static_cast<std::ptrdiff_t>(k),
                               TextCol{static_cast<int>(col0) + 1});
        }
        from = at + 1;
    }
    return std::nullopt;
}

// The last match in the piece whose last character stands before `to`.
std::optional<TextPosition> scan_piece_backward(const Piece& piece, const Pattern& p,
                                                const std::uint8_t* to) {
    const std::size_t m = p.size;
    BackwardFinder finder(p.want[m - 1], p.also[m - 1], piece.base);
    for (const std::uint8_t* at = finder.previous(to); at; at = finder.previous(to)) {
        auto offset = static_cast<std::size_t>(at - piece.base);
        std::size_t k = offset / piece.record_size;
        std::size_t in_record = offset % piece.record_size;
        if (in_record < piece.header_size + m - 1) {  // the match would begin before the text
            to = piece.record(k);
            continue;
        }
        std::size_t last0 = in_record - piece.header_size;
        if (last0 >= piece.text_length(k)) {  // past the text: go on at its last column
            to = piece.text(k) + piece.text_length(k);
            continue;
        }
        std::size_t i = 1;
        while (i < m && p.accepts(m - 1 - i, *(at - i)))
            ++i;
        if (i == m) {
            return position_at(piece.first + static_cast<std::ptrdiff_t>(k),
                               TextCol{static_cast<int>(last0 - (m - 1)) + 1});
        }
        to = at;
    }
    return std::nullopt;
}

std::optional<TextPosition> search_forward(const LineArea& area, FileExtent file,
                                           const Pattern& p, TextPosition from) {
    const int capacity = area.geometry().text_capacity;
    RecordIndex rec = from.record;
    int col = column_number(from.column);
    if (col < 1) col = 1;
    if (col > capacity) {
        ++rec;
        col = 1;
    }
    if (rec <= file.start) {
        rec = file.first_line();
        col = 1;
    }
    while (rec < file.end) {
        Piece piece = piece_from(area, rec, file.end);
        if (auto hit = scan_piece_forward(piece, p, piece.text(0) + (col - 1))) return hit;
        rec += static_cast<std::ptrdiff_t>(piece.records);
        col = 1;
    }
    return std::nullopt;
}

std::optional<TextPosition> search_backward(const LineArea& area, FileExtent file,
                                            const Pattern& p, TextPosition from) {
    const int capacity = area.geometry().text_capacity;
    RecordIndex rec = from.record;
    int col = column_number(from.column);  // the last column a match may end in
    if (col > capacity) col = capacity;
    if (col < 1) {
        --rec;
        col = capacity;
    }
    if (rec >= file.end) {
        rec = file.last_line();
        col = capacity;
    }
    while (rec > file.start) {
        Piece piece = piece_to(area, rec, file.start);
        const std::uint8_t* to = piece.text(piece.records - 1) + col;
        if (auto hit = scan_piece_backward(piece, p, to)) return hit;
        rec -= static_cast<std::ptrdiff_t>(piece.records);
        col = capacity;
    }
    return std::nullopt;
}

}  // namespace

std::optional<TextPosition> find_text(const LineArea& area, FileExtent file,
                                      const FindRequest& request, TextPosition from) {
    if (request.pattern.empty() ||
        request.pattern.size() > static_cast<std::size_t>(area.geometry().text_capacity)) {
        return std::nullopt;
    }
    Pattern p(request);
    if (request.direction == SearchDirection::toward_end) return search_forward(area, file, p, from);
    return search_backward(area, file, p, from);
}

TextPosition search_start(TextPosition cursor, SearchDirection direction, bool after_replacement) {
    if (direction == SearchDirection::toward_top) return position_at(cursor.record, cursor.column - 1);
    if (after_replacement) return cursor;
    return position_at(cursor.record, cursor.column + 1);
}

}  // namespace kalmir
