#pragma once
// Turning a CSV address list (UTF-8, as spreadsheets and address books export it) into a
// table the programs can read: the first row names the fields, every value is changed to
// code page 437, and anything a FOLIARK database cannot hold is refused with a message
// that says where and why.
#include <string>
#include <string_view>
#include <vector>

#include "foliark_tool/database_writer.h"

namespace foliark {

namespace limits {
inline constexpr int fields = 59;
inline constexpr int field_length = 1665;
inline constexpr int record_size = 1666;         // the programs' record buffer
inline constexpr int records = 65535;            // record numbers in the index are 16-bit
inline constexpr std::size_t name_line = 65;     // characters of a header line read
inline constexpr std::size_t name_known = 12;    // characters the programs know a name by
inline constexpr std::size_t database_name = 8;  // DOS file names
}  // namespace limits

struct ImportOptions {
    // The field the index is sorted by: a name (any case) or a number from 1; empty for the
    // first field; "none" for the order of the file.
    std::string sort;
};

struct Imported {
    Table table;
    int sort_field = 0;              // from 0; -1 unsorted
    std::vector<std::string> notes;  // things worth knowing that are not errors
};

Imported import_csv(std::string_view text, const ImportOptions& options);

// Refuses a database name DOS could not hold (1-8 letters, digits, "_" or "-").
void check_database_name(std::string_view name);

// A text in UTF-8 as code page 437 bytes; Error (with `where` in front) for text that is
// not UTF-8 or holds a character code page 437 lacks or a control character.
std::string cp437_from_utf8(std::string_view text, const std::string& where);

}  // namespace foliark
