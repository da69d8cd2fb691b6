#include "tests/tools/foliark_gen.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <numeric>

namespace foliark_gen {
namespace {

std::vector<std::vector<std::string>> split_csv(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    bool row_has_content = false;
    auto end_row = [&] {
        if (row_has_content || !cell.empty() || !row.empty()) {
            row.push_back(std::move(cell));
            rows.push_back(std::move(row));
        }
        row.clear();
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
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
            row_has_content = true;
        } else if (c == ',') {
            row.push_back(std::move(cell));
            cell.clear();
            row_has_content = true;
        } else if (c == '\n') {
            end_row();
        } else if (c != '\r') {
            cell += c;
        }
    }
    if (quoted) throw Error("CSV: a quoted cell is not closed");
    end_row();
    return rows;
}

std::optional<int> to_int(std::string_view s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

// "NAME:LENGTH" or "NAME:LENGTH:ROW:COL" (the name may hold colons of its own).
Field parse_field_definition(const std::string& definition) {
    std::vector<std::string_view> parts;
    std::string_view rest = definition;
    for (int i = 0; i < 3; ++i) {
        auto colon = rest.rfind(':');
        if (colon == std::string_view::npos) break;
        parts.insert(parts.begin(), rest.substr(colon + 1));
        rest = rest.substr(0, colon);
    }
    Field f;
    if (parts.size() == 3 && to_int(parts[0]) && to_int(parts[1]) && to_int(parts[2])) {
        f.name = std::string(rest);
        f.length = *to_int(parts[0]);
        f.row = to_int(parts[1]);
        f.col = to_int(parts[2]);
        return f;
    }
    auto colon = definition.rfind(':');
    auto length = colon == std::string::npos
                      ? std::nullopt
                      : to_int(std::string_view(definition).substr(colon + 1));
    if (!length) throw Error("CSV: field \"" + definition + "\" needs NAME:LENGTH");
    f.name = definition.substr(0, colon);
    f.length = *length;
    return f;
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string padded(const std::string& value, int length) {
    std::string out = value;
    out.resize(static_cast<std::size_t>(length), ' ');
    return out;
}

}  // namespace

Table parse_csv(std::string_view text) {
    auto rows = split_csv(text);
    if (rows.empty()) throw Error("CSV: no field row");
    Table table;
    for (const auto& definition : rows[0])
        table.fields.push_back(parse_field_definition(definition));
    for (std::size_t r = 1; r < rows.size(); ++r) {
        auto& row = rows[r];
        if (row.size() > table.fields.size()) {
            throw Error("CSV: row " + std::to_string(r + 1) + " has more cells than fields");
        }
        row.resize(table.fields.size());
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (row[i].size() > static_cast<std::size_t>(std::max(table.fields[i].length, 0))) {
                throw Error("CSV: row " + std::to_string(r + 1) + ": \"" + row[i] +
                            "\" is longer than field " + table.fields[i].name);
            }
        }
        table.records.push_back(std::move(row));
    }
    return table;
}

Files build(const Table& table, const Options& options) {
    Files out;
    for (const auto& f : table.fields) {
        out.header += f.name + "\r\n" + std::to_string(f.length);
        if (f.row && f.col)
            out.header += "," + std::to_string(*f.row) + "," + std::to_string(*f.col);
        out.header += "\r\n";
    }
    if (options.end_line) out.header += "|\r\n" + options.after_end_line;

    std::vector<std::string> entries;
    const std::size_t entry_size = 2 * table.fields.size() + 2;
    for (std::size_t n = 0; n < table.records.size(); ++n) {
        const auto& record = table.records[n];
        std::string entry;
        for (std::size_t i = 0; i < table.fields.size(); ++i) {
            std::string value = padded(i < record.size() ? record[i] : "", table.fields[i].length);
            out.data += value;
            entry += padded(value.substr(0, 2), 2);
        }
        out.data += options.record_end_byte;
        auto number = static_cast<std::uint16_t>(n + 1);
        entry += static_cast<char>(number & 0xFF);
        entry += static_cast<char>(number >> 8);
        bool backslash = !table.fields.empty() && entry[0] == '\\';
        if (!backslash || options.index_backslash_records) entries.push_back(std::move(entry));
    }
    const int sort = options.sort_field;
    if (sort >= 0 && static_cast<std::size_t>(sort) < table.fields.size()) {
        const auto at = 2 * static_cast<std::size_t>(sort);
        auto key = [at](const std::string& e) {
            return std::string{upper(e[at]), upper(e[at + 1])};
        };
        std::stable_sort(
            entries.begin(), entries.end(), [&](const std::string& a, const std::string& b) {
                auto ka = key(a), kb = key(b);
                return std::lexicographical_compare(
                    ka.begin(), ka.end(), kb.begin(), kb.end(), [](char x, char y) {
                        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
                    });
            });
    }
    for (const auto& e : entries)
        out.index += e;
    if (options.closing_entry) {
        std::string closing(entry_size, '\0');
        std::uint8_t sort_byte =
            options.closing_sort_byte.value_or(static_cast<std::uint8_t>(sort));
        const char marks[4] = {'\\', '(', static_cast<char>(sort_byte), ')'};
        for (std::size_t i = 0; i < 4 && i < entry_size; ++i)
            closing[i] = marks[i];
        out.index += closing;
    }
    return out;
}

void write_files(const std::filesystem::path& base, const Files& files) {
    auto write = [&](const char* extension, const std::string& bytes) {
        std::filesystem::path path = base;
        path += extension;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw Error("cannot write " + path.string());
    };
    write(".HDR", files.header);
    write(".DTA", files.data);
    write(".INX", files.index);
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
    std::uint32_t state = seed;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (std::uint32_t n = 0; n < count; ++n) {
        std::string lastname = last[next() % std::size(last)];
        lastname += std::to_string(next() % 1000);
        std::string zip = std::to_string(10000 + next() % 90000);
        t.records.push_back({lastname, first[next() % std::size(first)],
                             std::to_string(1 + next() % 999) + " MAIN ST",
                             city[next() % std::size(city)], zip});
    }
    return t;
}

}  // namespace foliark_gen
