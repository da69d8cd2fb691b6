#pragma once
// Test tool: builds FOLIARK database files (".HDR", ".DTA", ".INX") from a CSV file or
// from records made in code, for tests, fixtures and benchmarks, with the database writer
// of the foliark library. Not part of either program.
//
// CSV form: the first row names the fields as "NAME:LENGTH" or "NAME:LENGTH:ROW:COL";
// every further row is one record (missing cells are blank). Cells may be quoted with
// double quotes (a doubled quote inside stands for one). A record is deleted in the
// database's own way by starting its first cell with "/" or "\". Bytes are taken as they
// are (no code page change, no other checks), so that tests can make odd databases.
#include <cstdint>
#include <string_view>

#include "foliark_tool/database_writer.h"

namespace foliark_gen {

using foliark::build;
using foliark::Error;
using foliark::Field;
using foliark::Files;
using foliark::Options;
using foliark::Table;
using foliark::write_files;

// Reads the CSV form described above; throws Error on a bad field row or a value longer
// than its field.
Table parse_csv(std::string_view text);
// A table of `count` made-up people (LASTNAME, FIRSTNAME, STREET, CITY, ZIP), the same
// for the same count and seed.
Table sample_people(std::uint32_t count, std::uint32_t seed = 1);

}  // namespace foliark_gen
