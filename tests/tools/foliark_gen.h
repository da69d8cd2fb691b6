#pragma once
// Test tool: builds FOLIARK database files (".HDR", ".DTA", ".INX") from a CSV file or
// from records made in code, for tests, fixtures and benchmarks. Not part of either
// program.
//
// CSV form: the first row names the fields as "NAME:LENGTH" or "NAME:LENGTH:ROW:COL";
// every further row is one record (missing cells are blank). Cells may be quoted with
// double quotes (a doubled quote inside stands for one). A record is deleted in the
// database's own way by starting its first cell with "/" or "\".
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace foliark_gen {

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

class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads the CSV form described above; throws Error on a bad field row or a value longer
// than its field.
Table parse_csv(std::string_view text);
// Record numbers above 65535 do not fit the index's 16-bit field; their entries keep the
// low 16 bits (the database product cannot address such records either).
Files build(const Table& table, const Options& options = {});
// Writes base + ".HDR", ".DTA" and ".INX" (base is a path without extension).
void write_files(const std::filesystem::path& base, const Files& files);
// A table of `count` made-up people (LASTNAME, FIRSTNAME, STREET, CITY, ZIP), the same
// for the same count and seed.
Table sample_people(std::uint32_t count, std::uint32_t seed = 1);

}  // namespace foliark_gen
