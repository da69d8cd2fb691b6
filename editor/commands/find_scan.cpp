// The find scanner over the line records of one file.
#include "editor/commands/find_scan.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "editor/commands/case_partners.h"

namespace kalmir {
namespace {

// How often a character turns up in office text, roughly (0 never .. 255 everywhere): the
// scanner looks for the pattern's least common character first.
constexpr std::array<std::uint8_t, 256> make_commonness() {
    std::array<std::uint8_t, 256> t{};
    for (auto& c : t)
        c = 2;  // accented letters, graphics, control characters
    for (int c = '!'; c <= '~'; ++c)
        t[static_cast<std::size_t>(c)] = 6;
    for (int c = '0'; c <= '9'; ++c)
        t[static_cast<std::size_t>(c)] = 12;
    t[','] = t['.'] = 40;
    t[' '] = 255;
    constexpr std::string_view by_frequency = "etaoinshrdlcumwfgypbvkjxqz";
    for (std::size_t i = 0; i < by_frequency.size(); ++i) {
        auto lower = static_cast<std::size_t>(static_cast<unsigned char>(by_frequency[i]));
        t[lower] = static_cast<std::uint8_t>(200 - 7 * i);
        t[lower - ('a' - 'A')] = static_cast<std::uint8_t>(30 - i);
    }
    return t;
}
constexpr std::array<std::uint8_t, 256> commonness = make_commonness();

// The pattern as the scanner compares it: for each character the character itself and
// the one it also accepts (its case partner when case is ignored, else itself again), and
// the anchor, the character looked for first.
struct Pattern {
    static constexpr std::size_t max_size = 256;
    // only the first `size` entries are set
    std::array<std::uint8_t, max_size> want;
    std::array<std::uint8_t, max_size> also;
    std::size_t size = 0;
    std::size_t anchor = 0;

    explicit Pattern(const FindRequest& r) {
        size = std::min(r.pattern.size(), max_size);
        int best = 1 << 10;
        for (std::size_t i = 0; i < size; ++i) {
            auto c = static_cast<std::uint8_t>(r.pattern[i]);
            std::uint8_t partner = r.case_mode == CaseMode::ignore ? case_partner(c) : 0;
            want[i] = c;
            also[i] = partner != 0 ? partner : c;
            int score = commonness[c] + (partner != 0 ? commonness[partner] : 0);
            if (score < best) {
                best = score;
                anchor = i;
            }
        }
    }
    bool accepts(std::size_t i, std::uint8_t t) const { return t == want[i] || t == also[i]; }
    // Whether the pattern stands at `start`, the anchor already known to match.
    bool matches_at(const std::uint8_t* start) const {
        for (std::size_t i = 0; i < size; ++i)
            if (i != anchor && !accepts(i, start[i])) return false;
        return true;
    }
};

// The bytes of the records of one piece, and where a record's text lies in them. Places in
// the piece are byte offsets from its first byte.
struct Piece {
    const std::uint8_t* base;  // the first byte of the piece's first record
    RecordIndex first;         // that record
    std::size_t records;
    std::size_t record_size;
    std::size_t header_size;
    std::size_t text_size;  // usable text columns

    std::size_t size() const { return records * record_size; }
    std::size_t record(std::size_t k) const { return k * record_size; }
    std::size_t text(std::size_t k) const { return record(k) + header_size; }
    // The columns of record k that hold its text: up to its last non-blank character. The
    // blanks after it only pad the record (they are never written to a file), so no match
    // lies in them, and a special line, whose text length is 0, is never matched.
    std::size_t text_length(std::size_t k) const {
        return std::min<std::size_t>(base[record(k) + record_offset::text_length], text_size);
    }
    TextPosition position(std::size_t k, std::size_t column0) const {
        return position_at(first + static_cast<std::ptrdiff_t>(k),
                           TextCol{static_cast<int>(column0) + 1});
    }
};

// The record of a place in a piece; candidates come in order, so the division is made only
// when a candidate lies in another record than the one before.
class RecordOf {
  public:
    explicit RecordOf(const Piece& piece) : size_(piece.record_size) {}
    std::size_t operator()(std::size_t offset) {
        if (offset < low_ || offset >= low_ + size_) {
            record_ = offset / size_;
            low_ = record_ * size_;
        }
        return record_;
    }

  private:
    std::size_t size_;
    std::size_t record_ = 0;
    std::size_t low_ = 0;
};

// How many records, counted from one record in one direction (at most `limit` of them),
// stand one after another in memory; adjacent(k) says whether the k-th one stands exactly
// k records away from the first. The LineArea keeps its records in order with free records
// in at most one place between them, so adjacent(k) holds up to some k and not after it,
// and that k is found by halving the distance.
template <class Adjacent>
std::size_t adjacent_records(std::size_t limit, Adjacent adjacent) {
    if (adjacent(limit - 1)) return limit;
    std::size_t lo = 0, hi = limit - 1;  // lo adjacent, hi not
    while (hi - lo > 1) {
        std::size_t mid = lo + (hi - lo) / 2;
        (adjacent(mid) ? lo : hi) = mid;
    }
    return lo + 1;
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

// Finds the next byte equal to either of two values, front to back. It looks ahead in
// windows that double in size, and remembers for each value where it stands next (or how
// far it is known to be absent), so that a frequent value does not make the other be
// looked for again at every candidate, and a value absent from the text costs no more
// than the distance to the next candidate. Places are offsets from `base`; `size`: none.
class ForwardFinder {
  public:
    ForwardFinder(std::uint8_t a, std::uint8_t b, const std::uint8_t* base, std::size_t size)
        : a_{a}, b_{b}, two_(a != b), base_(base), size_(size) {}

    // The first hit at `from` or after it, or size.
    std::size_t next(std::size_t from) {
        for (std::size_t window = first_window; from < size_; window *= 2) {
            const std::size_t limit = size_ - from > window ? from + window : size_;
            std::size_t hit = a_.next(base_, size_, from, limit);
            if (two_) hit = std::min(hit, b_.next(base_, size_, from, limit));
            if (hit < limit) return hit;
            from = limit;
        }
        return size_;
    }

  private:
    static constexpr std::size_t first_window = 512;
    // Where one value stands next: exactly at `at`, or nowhere before `clear`. A value that
    // was not found is looked for further ahead each time (twice as far), so one that is
    // absent from the text costs few calls.
    struct Next {
        std::uint8_t c;
        std::size_t at = 0;
        std::size_t clear = 0;
        bool found = false;
        std::size_t ahead = first_window;
        // The first place in [from, limit), or limit.
        std::size_t next(const std::uint8_t* base, std::size_t size, std::size_t from,
                         std::size_t limit) {
            if (found && at >= from) return std::min(at, limit);
            const std::size_t begin = std::max(from, clear);
            if (begin >= limit) return limit;
            const std::size_t end = std::max(limit, size - begin > ahead ? begin + ahead : size);
            const void* hit = std::memchr(base + begin, c, end - begin);
            found = hit != nullptr;
            if (!found) {
                clear = end;
                ahead *= 2;
                return limit;
            }
            at = static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) - base);
            return std::min(at, limit);
        }
    };
    Next a_, b_;
    bool two_;
    const std::uint8_t* base_;
    std::size_t size_;
};

// The same, back to front, below a bound that only comes down.
class BackwardFinder {
  public:
    BackwardFinder(std::uint8_t a, std::uint8_t b, const std::uint8_t* base)
        : a_{a}, b_{b}, two_(a != b), base_(base) {}

    // The last hit before `to`, or none.
    std::optional<std::size_t> previous(std::size_t to) {
        for (std::size_t window = first_window; to > 0; window *= 2) {
            const std::size_t floor = to > window ? to - window : 0;
            auto hit = a_.previous(base_, floor, to);
            if (two_) {
                auto other = b_.previous(base_, floor, to);
                if (!hit || (other && *other > *hit)) hit = other;
            }
            if (hit) return hit;
            to = floor;
        }
        return std::nullopt;
    }

  private:
    static constexpr std::size_t first_window = 512;
    // Where one value stands last: exactly at `at`, or nowhere from `clear` on; looked for
    // further back each time it was not found.
    struct Last {
        std::uint8_t c;
        std::size_t at = 0;
        std::size_t clear = static_cast<std::size_t>(-1);
        bool found = false;
        std::size_t back = first_window;
        // The last place in [floor, to), or none.
        std::optional<std::size_t> previous(const std::uint8_t* base, std::size_t floor,
                                            std::size_t to) {
            if (found && at < to) {
                if (at >= floor) return at;
                return std::nullopt;
            }
            const std::size_t end = std::min(to, clear);
            if (end <= floor) return std::nullopt;
            const std::size_t begin = std::min(floor, end > back ? end - back : 0);
            const void* hit = ::memrchr(base + begin, c, end - begin);
            found = hit != nullptr;
            if (!found) {
                clear = begin;
                back *= 2;
                return std::nullopt;
            }
            at = static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) - base);
            if (at >= floor) return at;
            return std::nullopt;
        }
    };
    Last a_, b_;
    bool two_;
    const std::uint8_t* base_;
};

// The first match in the piece that begins at offset `from` or after it.
std::optional<TextPosition> scan_piece_forward(const Piece& piece, const Pattern& p,
                                               std::size_t from) {
    const std::size_t m = p.size, j = p.anchor, size = piece.size();
    ForwardFinder finder(p.want[j], p.also[j], piece.base, size);
    RecordOf record_of(piece);
    for (std::size_t hit = finder.next(from + j); hit < size; hit = finder.next(from + j)) {
        const std::size_t start = hit - j;
        const std::size_t k = record_of(start);
        const std::size_t in_record = start - piece.record(k);
        if (in_record < piece.header_size) {  // in the header: go on at the text
            from = piece.text(k);
            continue;
        }
        const std::size_t col0 = in_record - piece.header_size;
        if (col0 + m > piece.text_length(k)) {  // would run past the text: next record
            from = piece.text(k + 1);
            continue;
        }
        if (p.matches_at(piece.base + start)) return piece.position(k, col0);
        from = start + 1;
    }
    return std::nullopt;
}

// The last match in the piece whose last character stands before offset `to`.
std::optional<TextPosition> scan_piece_backward(const Piece& piece, const Pattern& p,
                                                std::size_t to) {
    const std::size_t m = p.size, after_anchor = m - 1 - p.anchor;
    BackwardFinder finder(p.want[p.anchor], p.also[p.anchor], piece.base);
    RecordOf record_of(piece);
    while (to > after_anchor) {
        auto hit = finder.previous(to - after_anchor);
        if (!hit) break;
        const std::size_t last = *hit + after_anchor;
        const std::size_t k = record_of(last);
        const std::size_t in_record = last - piece.record(k);
        if (in_record < piece.header_size + m - 1) {  // would begin before the text
            to = piece.record(k);
            continue;
        }
        const std::size_t last0 = in_record - piece.header_size;
        if (last0 >= piece.text_length(k)) {  // past the text: go on at its last column
            to = piece.text(k) + piece.text_length(k);
            continue;
        }
        if (p.matches_at(piece.base + last - (m - 1))) return piece.position(k, last0 - (m - 1));
        to = last;
    }
    return std::nullopt;
}

std::optional<TextPosition> search_forward(const LineArea& area, FileExtent file, const Pattern& p,
                                           TextPosition from) {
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
        const std::size_t start = piece.text(0) + static_cast<std::size_t>(col - 1);
        if (auto hit = scan_piece_forward(piece, p, start)) return hit;
        rec += static_cast<std::ptrdiff_t>(piece.records);
        col = 1;
    }
    return std::nullopt;
}

std::optional<TextPosition> search_backward(const LineArea& area, FileExtent file, const Pattern& p,
                                            TextPosition from) {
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
        const std::size_t to = piece.text(piece.records - 1) + static_cast<std::size_t>(col);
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
    if (request.direction == SearchDirection::toward_end)
        return search_forward(area, file, p, from);
    return search_backward(area, file, p, from);
}

TextPosition search_start(TextPosition cursor, SearchDirection direction, bool after_replacement) {
    if (direction == SearchDirection::toward_top)
        return position_at(cursor.record, cursor.column - 1);
    if (after_replacement) return cursor;
    return position_at(cursor.record, cursor.column + 1);
}

}  // namespace kalmir
