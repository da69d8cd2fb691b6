// The test generator's strict CSV form and its made-up people.
#include "tests/tools/foliark_gen.h"

#include <algorithm>
#include <iterator>

#include "foliark_tool/csv.h"

namespace foliark_gen {

// Row 0 of the read CSV defines the fields, and every later row becomes one record. It throws when
// there are no rows, when a field definition has no length, when a row has more cells than fields,
// or when a cell is longer than its field.
Table parse_csv(std::string_view text) {
    auto rows = foliark::read_csv(text);
    if (rows.empty()) throw Error("CSV: no field row");
    Table table;
    for (const auto& cell : rows[0].cells) {
        foliark::FieldDefinition d = foliark::parse_field_definition(cell);
        if (!d.length) throw Error("CSV: field \"" + cell + "\" needs NAME:LENGTH");
        table.fields.push_back(Field{d.name, *d.length, d.row, d.col});
    }
    for (std::size_t r = 1; r < rows.size(); ++r) {
        auto& row = rows[r].cells;
        if (row.size() > table.fields.size()) {
            throw Error("CSV: row " + std::to_string(r + 1) + " has more cells than fields");
        }
        // Short rows get empty cells, so each record has exactly as many cells as there are
        // fields.
        row.resize(table.fields.size());
        for (std::size_t i = 0; i < row.size(); ++i) {
            // A negative length counts as 0, so any non-empty cell in such a field throws. The max
            // also keeps the comparison unsigned.
            if (row[i].size() > static_cast<std::size_t>(std::max(table.fields[i].length, 0))) {
                throw Error("CSV: row " + std::to_string(r + 1) + ": \"" + row[i] +
                            "\" is longer than field " + table.fields[i].name);
            }
        }
        table.records.push_back(std::move(row));
    }
    return table;
}

Table sample_people(std::uint32_t count, std::uint32_t seed) {
    static const char* const last[] = {"SMITH",  "SMYTHE", "JONES", "BROWN", "ADAMS", "MILLER",
                                       "WILSON", "TAYLOR", "CLARK", "YOUNG", "KING",  "WRIGHT"};
    static const char* const first[] = {"JOHN", "MARY", "ANNA", "PETER", "LUCY", "OMAR", "IDA"};
    static const char* const city[] = {"BOSTON", "TONAWANDA", "DENVER", "AUSTIN", "FRESNO"};
    Table t;
    for (auto [name, length] :
         {std::pair{"LASTNAME", 16}, {"FIRSTNAME", 12}, {"STREET", 24}, {"CITY", 14}, {"ZIP", 5}}) {
        t.fields.push_back(Field{name, length, std::nullopt, std::nullopt});
    }
    t.records.reserve(count);
    // Each draw is a linear congruential step with the low 8 bits dropped. With seed 1, the state
    // becomes 1 × 1664525 + 1013904223 = 1015568748, and the draw is 3967065. Then 3967065 % 12 =
    // 9 picks "YOUNG".
    std::uint32_t state = seed;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (std::uint32_t n = 0; n < count; ++n) {
        // A number from 0 to 999 follows the last name. The order of the draws decides which value
        // goes to which field.
        std::string lastname = last[next() % std::size(last)];
        lastname += std::to_string(next() % 1000);
        // ZIP codes run from 10000 to 99999, so they are always five digits and fit the field's
        // length of 5.
        std::string zip = std::to_string(10000 + next() % 90000);
        // The elements of a braced list are evaluated left to right, so the draws come in a fixed
        // order for any compiler. Street numbers are 1 to 999.
        t.records.push_back({lastname, first[next() % std::size(first)],
                             std::to_string(1 + next() % 999) + " MAIN ST",
                             city[next() % std::size(city)], zip});
    }
    return t;
}

}  // namespace foliark_gen
