#pragma once
// The database import's own reading of a FOLIARK database: the header read as raw bytes
// (names kept as typed, lengths from the first digits of the attribute line), the index
// entries and records compared with the match values, and a record's fields turned into the
// lines inserted into the text.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kalmir {

inline constexpr int import_max_fields = 70;
inline constexpr int import_form_fields = 42;  // fields shown in the form and flagged
inline constexpr int import_name_size = 12;

struct ImportHeader {
    std::vector<std::string> names;  // 12 characters each, padded with spaces
    std::vector<int> lengths;
    std::vector<int> offsets;  // of each field in a record
    int record_size = 0;       // the lengths' sum plus 1
    int entry_size() const { return 2 * static_cast<int>(names.size()) + 2; }
};

// The header from its bytes; nothing when it holds no field or more than 70.
std::optional<ImportHeader> read_import_header(std::span<const std::uint8_t> bytes);

// A value to match: the start of the field's contents, letters in either case.
struct MatchValue {
    int field = 0;
    std::string value;
};

// Whether an index entry may hold a matching record: the entry's two characters of each
// field matched against the first two (or one) characters of the value.
bool entry_may_match(std::span<const std::uint8_t> entry, std::span<const MatchValue> matches);
// The record number (from 1) an index entry points at.
int entry_record_number(std::span<const std::uint8_t> entry);
// Whether each field of the record begins with its match value.
bool record_matches(const ImportHeader& header, std::span<const std::uint8_t> record,
                    std::span<const MatchValue> matches);

// Field i of a record, as stored (padded with spaces).
std::string field_text(const ImportHeader& header, std::span<const std::uint8_t> record, int i);

// "Smith~John" as "John Smith": the part after the first "~" brought to the front with a
// space in its place (trailing spaces left out first).
std::string rotate_at_tilde(std::string value);

// The lines inserted for a record: each imported field in header order, cut into pieces of
// the usable width, each piece after the left margin's spaces, trailing spaces removed. A
// field is imported when its flag is set, or every field with `keep_blank`; an empty line
// is dropped unless `keep_blank`.
std::vector<std::string> import_lines(const ImportHeader& header,
                                      std::span<const std::uint8_t> record,
                                      std::span<const std::uint8_t> flags, bool keep_blank,
                                      int left_margin, int text_capacity);

}  // namespace kalmir
