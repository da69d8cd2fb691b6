#pragma once
// The field definitions of one FOLIARK database, as read from its ".HDR" file, and the
// sizes that follow from them (record size, index entry size). Also the header reader
// itself, which works on lines so that it can be fed from a file or from a test.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace marquet {

// Result codes of the database operations (0 is success). The same number means
// different things in different operations, as the callers expect.
namespace db_result {
inline constexpr int ok = 0;
inline constexpr int header_not_opened = 1;
inline constexpr int bad_field_length = 3;
inline constexpr int too_many_fields = 4;
inline constexpr int index_not_opened = 3;
inline constexpr int no_memory = 13;
inline constexpr int data_not_opened = 3;
inline constexpr int seek_failed = 12;
inline constexpr int read_failed = 13;
}  // namespace db_result

inline constexpr int max_fields = 59;  // the 60th field definition is refused
inline constexpr int max_field_length = 1665;
inline constexpr std::size_t header_line_limit = 65;  // characters of a header line looked at
inline constexpr std::size_t field_name_size = 12;
// Characters replaced by "_" in field names (within the first 11 characters), because the
// selection formulas use them as operators.
inline constexpr std::string_view name_operator_chars = "~<>-/*%&+|'\"!^,.={}()";

// The in-memory schema: one entry per field in each list, in record order.
struct DatabaseSchema {
    std::vector<std::string> field_names;      // at most 12 characters each
    std::vector<std::uint16_t> field_lengths;  // 1..1665
    std::vector<std::uint32_t> field_offsets;  // from the start of a record
    std::vector<std::int16_t> field_rows;      // entry-screen position (kept, not used)
    std::vector<std::int16_t> field_cols;
    std::uint32_t data_record_size = 1;  // sum of the field lengths plus the unused byte
    std::uint32_t entry_size = 2;        // index entry: two characters per field, record number
    std::uint32_t entry_count = 0;       // index entries before the closing entry
    std::int16_t sort_field = -1;        // the field the index is ordered by; -1 unknown

    int field_count() const { return static_cast<int>(field_names.size()); }
};

// A field name as the label program keeps it: the first 12 characters, with operator
// characters in the first 11 replaced by "_".
std::string field_name_from_line(std::string_view line);

// Changes "a"-"z" to "A"-"Z"; nothing else.
void upper_case(std::string& text);
char upper_char(char c);

// The next line of the header file without its line end, false at the end of the file.
using HeaderLineSource = std::function<bool(std::string& line)>;

// Reads field definitions until the "|" line or the end of the lines. Fills `schema` (its
// earlier contents are dropped) and returns ok, bad_field_length or too_many_fields; on
// every result the record and entry sizes match the fields read.
int read_header_lines(const HeaderLineSource& next_line, DatabaseSchema& schema);

}  // namespace marquet
