// Reading and writing CSV rows.
#include "foliark_tool/csv.h"

namespace foliark {

// Reads byte by byte with one flag for being inside quotes, so separators and line feeds inside
// quotes become part of the cell. Each row records the line it starts on, counted from 1, even
// when earlier cells span several lines.
std::vector<CsvRow> read_csv(std::string_view text) {
    std::vector<CsvRow> rows;
    CsvRow row;
    std::string cell;
    bool quoted = false;
    bool row_has_content = false;
    int line = 1;
    int quote_line = 0;
    row.line = line;
    auto end_row = [&] {
        if (row_has_content || !cell.empty() || !row.cells.empty()) {
            row.cells.push_back(std::move(cell));
            rows.push_back(std::move(row));
        }
        row = CsvRow{};
        // line has already been advanced past the line feed, so the next row starts on the
        // following line.
        row.line = line;
        cell.clear();
        row_has_content = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                // Line feeds inside quotes still count, so the rows after a multi-line cell keep
                // their true line numbers.
                if (c == '\n') ++line;
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
            quote_line = line;
            // An empty quoted cell ("") counts as content, so the row is kept.
            row_has_content = true;
        } else if (c == ',') {
            row.cells.push_back(std::move(cell));
            cell.clear();
            row_has_content = true;
        } else if (c == '\n') {
            ++line;
            end_row();
        } else if (c != '\r') {
            cell += c;
        }
    }
    if (quoted) throw Error("line " + std::to_string(quote_line) + ": a quoted cell is not closed");
    // Ends a last row that has no final line feed.
    end_row();
    return rows;
}

std::string csv_line(const std::vector<std::string>& cells) {
    std::string out;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string& c = cells[i];
        if (i > 0) out += ',';
        bool quote = c.find_first_of(",\"\r\n") != std::string::npos ||
                     (!c.empty() && (c.front() == ' ' || c.back() == ' '));
        if (!quote) {
            out += c;
            continue;
        }
        out += '"';
        for (char ch : c) {
            // A quote inside the cell is written twice, so read_csv reads it back as one.
            if (ch == '"') out += '"';
            out += ch;
        }
        out += '"';
    }
    out += '\n';
    return out;
}

}  // namespace foliark
