#pragma once
// Writing a FOLIARK database: the header (".HDR"), data (".DTA") and index (".INX") files
// of a table of records, byte for byte as the programs read them.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foliark_tool/csv.h"

namespace foliark {

struct Field {
    std::string name;
    int length = 1;
    std::optional<int> row;  // written on the attribute line only when both are given
    std::optional<int> col;
};

struct Table {
    std::vector<Field> fields;
    std::vector<std::vector<std::string>> records;  // one cell per field, at most its length
};

struct Options {
    // The field whose first two characters (in upper case) order the index; -1 keeps the
    // records in data-file order.
    int sort_field = 0;
    bool closing_entry = true;
    // Byte 2 of the closing entry; by default the sort field's number (-1 as 0xFF).
    std::optional<std::uint8_t> closing_sort_byte;
    bool end_line = true;                  // the "|" line after the field definitions
    std::string after_end_line;            // text after the "|" line (never read by the programs)
    bool index_backslash_records = false;  // a "\" entry would end the index early
    char record_end_byte = ' ';            // the unused byte at the end of each record
};

// The bytes of the three files.
struct Files {
    std::string header;
    std::string data;
    std::string index;
};

// A header cell "NAME", "NAME:LENGTH" or "NAME:LENGTH:ROW:COL" (the name may hold colons).
struct FieldDefinition {
    std::string name;
    std::optional<int> length;
    std::optional<int> row;
    std::optional<int> col;
};
FieldDefinition parse_field_definition(std::string_view cell);

// Record numbers above 65535 do not fit the index's 16-bit field; their entries keep the
// low 16 bits (the database product cannot address such records either).
Files build(const Table& table, const Options& options = {});

// Writes base + ".HDR", ".DTA" and ".INX" (base is a path without extension), replacing
// files of those names.
void write_files(const std::filesystem::path& base, const Files& files);

// The same for a user's database: refused (Error) when a file of the database already
// exists, in any letter case, unless `replace`; the three files are written beside their
// places first and then renamed, so a failure leaves no half-written database.
void create_database(const std::filesystem::path& base, const Files& files, bool replace);

}  // namespace foliark
