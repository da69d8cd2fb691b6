#pragma once
// Comma-separated values as spreadsheets and address books write them: cells separated by
// commas, a cell in double quotes may hold commas, line breaks and doubled quotes standing
// for one, lines end in LF or CR LF.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace foliark {

class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct CsvRow {
    int line = 0;  // the line of the text the row starts on, from 1
    std::vector<std::string> cells;
};

// The rows of the text; empty lines are passed over. Throws Error for a quoted cell that
// is not closed.
std::vector<CsvRow> read_csv(std::string_view text);

// One row: cells quoted when they hold a comma, a quote, a line break or leading or
// trailing blanks; ends with a line feed.
std::string csv_line(const std::vector<std::string>& cells);

}  // namespace foliark
