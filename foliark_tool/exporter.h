#pragma once
// Reading a FOLIARK database back into a table, and writing a table as CSV (UTF-8): the
// header row names the fields, each record is a row with its values' padding removed.
#include <filesystem>
#include <string>

#include "foliark_tool/database_writer.h"

namespace foliark {

struct Exported {
    Table table;
    std::size_t deleted = 0;  // records left out because they are marked deleted
};

// The fields of base.HDR and the records of base.DTA in file order (the index is not
// needed); records marked deleted ("/" or "\" first) are left out. Throws Error.
Exported read_database(const std::filesystem::path& base);

// The table as CSV; with_lengths writes the header cells as NAME:LENGTH (with :ROW:COL when
// the header gives them), so that importing it again makes the same fields.
std::string export_csv(const Table& table, bool with_lengths);

}  // namespace foliark
