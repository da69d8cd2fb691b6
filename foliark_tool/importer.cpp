// A CSV address list checked and turned into a table of code page 437 values.
#include "foliark_tool/importer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>

#include "foliark/database_schema.h"
#include "platform/cp437.h"

namespace foliark {
namespace {

std::string shown(std::string_view text) {
    // Shows at most the first 30 bytes, with "..." when the text is longer.
    constexpr std::size_t shown = 30;
    std::string out = "\"" + std::string(text.substr(0, shown));
    if (text.size() > shown) out += "...";
    return out + "\"";
}

std::string codepoint_name(char32_t ch) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(ch));
    // A control character is shown only as U+XXXX, and any other character also in its own form:
    // 'A' becomes "A" (U+0041).
    if (ch < 0x20 || ch == 0x7F) return hex;
    std::string utf8;
    platform::append_utf8(utf8, ch);
    return "\"" + utf8 + "\" (" + hex + ")";
}

// The length of the UTF-8 sequence starting with `lead`, 0 when it cannot start one.
std::size_t sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    // The leads C0 and C1, which could only start an over-long sequence, and F5 to FF, which would
    // lie beyond U+10FFFF, give 0.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

std::string where_of(int line, const std::string& field) {
    return "line " + std::to_string(line) + ", field " + field;
}

int find_sort_field(const std::string& sort, const std::vector<Field>& fields) {
    if (sort.empty()) return 0;
    std::string wanted = sort;
    for (char& c : wanted)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // "none" in any case leaves the index unsorted.
    if (wanted == "NONE") return -1;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::string name = fields[i].name;
        for (char& c : name)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Names are tried before numbers, so a field named "2" wins over the second field.
        if (name == wanted) return static_cast<int>(i);
    }
    if (std::all_of(sort.begin(), sort.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        // Only the first six digits are read, which keeps stoul in range. An empty sort never gets
        // here, because it returned earlier.
        std::size_t n = std::stoul(sort.substr(0, 6));
        if (n >= 1 && n <= fields.size()) return static_cast<int>(n - 1);
    }
    throw Error("--sort " + sort + ": no field of that name or number");
}

Field field_from(const std::string& cell, std::size_t column) {
    FieldDefinition d = parse_field_definition(cell);
    const std::string where = "line 1, field " + std::to_string(column + 1);
    Field f;
    f.name = cp437_from_utf8(d.name, where);
    // For a name of only spaces, find_last_not_of gives npos, and npos + 1 is 0, so the name is
    // cleared and refused below.
    f.name.erase(f.name.find_last_not_of(' ') + 1);
    // min keeps the erase in range when the name is already empty.
    f.name.erase(0, std::min(f.name.find_first_not_of(' '), f.name.size()));
    if (f.name.empty()) throw Error(where + ": the field has no name");
    if (f.name.front() == '|') throw Error(where + ": a field name may not begin with \"|\"");
    // The count is of code page 437 bytes, one per character.
    if (f.name.size() > limits::name_line)
        throw Error(where + ": the name " + shown(d.name) + " is longer than 65 characters");
    if (d.length && (*d.length < 1 || *d.length > limits::field_length))
        throw Error(where + ": a field is 1 to 1665 characters long");
    // A length of 0 marks "not given"; import_csv grows such a field to its longest value.
    f.length = d.length.value_or(0);
    f.row = d.row;
    f.col = d.col;
    return f;
}

void check_names(const std::vector<Field>& fields, std::vector<std::string>& notes) {
    std::set<std::string> known;
    for (const auto& f : fields) {
        // As the programs know it: 12 characters, operators made "_", in any case.
        std::string name = marquet::field_name_from_line(f.name);
        marquet::upper_case(name);
        if (!known.insert(name).second) {
            throw Error("field " + shown(platform::cp437_to_utf8(f.name)) +
                        ": another field has the same name to the programs (they go by the "
                        "first 12 characters, in any case)");
        }
        // A note for a longer name, which is not an error, showing the name the programs will use.
        if (f.name.size() > limits::name_known) {
            notes.push_back("field " + shown(platform::cp437_to_utf8(f.name)) +
                            " is known to the programs as " +
                            shown(platform::cp437_to_utf8(marquet::field_name_from_line(f.name))));
        }
    }
}

void check_first_value(const std::string& value, int line, const Field& field) {
    // An empty first value begins with nothing, so it passes.
    if (value.empty()) return;
    const std::string where = where_of(line, field.name);
    auto first = static_cast<unsigned char>(value.front());
    if (first == '/' || first == '\\') {
        throw Error(where + ": a value of the first field may not begin with \"" +
                    std::string(1, value.front()) +
                    "\": the programs take such a record as deleted");
    }
    // The byte is code page 437, so it is changed to Unicode to name the character in the message.
    if (first >= 0x80) {
        throw Error(where + ": a value of the first field may not begin with " +
                    codepoint_name(platform::cp437_to_unicode(first)) +
                    ": the index would end there (put another field first)");
    }
}

}  // namespace

std::string cp437_from_utf8(std::string_view text, const std::string& where) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        std::size_t n = sequence_length(lead);
        if (n == 0 || i + n > text.size()) throw Error(where + ": the text is not UTF-8");
        // The lead keeps its low 7 - n bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
        // For "é" (C3 A9), ch becomes 0x03 and then (0x03 << 6) | 0x29 = 0xE9.
        char32_t ch = n == 1 ? lead : lead & (0xFFu >> (n + 1));
        for (std::size_t k = 1; k < n; ++k) {
            auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80) throw Error(where + ": the text is not UTF-8");
            ch = (ch << 6) | (b & 0x3F);
        }
        i += n;
        // Line breaks get their own message before the general check for control characters.
        if (ch == '\n' || ch == '\r')
            throw Error(where + ": a line break inside a value cannot be kept in a database field");
        if (ch < 0x20 || ch == 0x7F)
            throw Error(where + ": the control character " + codepoint_name(ch) +
                        " cannot be kept");
        auto byte = platform::unicode_to_cp437(ch);
        // Characters that code page 437 puts on the bytes below 0x20 are refused as well.
        if (!byte || *byte < 0x20) {
            throw Error(where + ": " + codepoint_name(ch) +
                        " is not a character of code page 437, which the programs use");
        }
        out += static_cast<char>(*byte);
    }
    return out;
}

void check_database_name(std::string_view name) {
    bool ok = !name.empty() && name.size() <= limits::database_name &&
              std::all_of(name.begin(), name.end(), [](char c) {
                  // isalnum depends on the C locale; in the default locale it admits only ASCII
                  // letters and digits.
                  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
              });
    if (!ok) {
        throw Error("database name " + shown(name) +
                    ": 1 to 8 letters, digits, \"_\" or \"-\" (a DOS file name)");
    }
}

Imported import_csv(std::string_view text, const ImportOptions& options) {
    // A UTF-8 byte order mark, as some spreadsheets write it, would otherwise become part of the
    // first field name.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte order mark
    std::vector<CsvRow> rows = read_csv(text);
    if (rows.empty()) throw Error("no header row naming the fields");
    Imported out;
    Table& t = out.table;
    const auto& header = rows.front().cells;
    if (header.size() > static_cast<std::size_t>(limits::fields)) {
        throw Error("line 1: " + std::to_string(header.size()) +
                    " fields; a database holds at most 59");
    }
    for (std::size_t i = 0; i < header.size(); ++i)
        t.fields.push_back(field_from(header[i], i));
    check_names(t.fields, out.notes);
    // Fields whose length was given keep it; the others grow to their longest value.
    std::vector<bool> fixed(t.fields.size());
    for (std::size_t i = 0; i < t.fields.size(); ++i)
        fixed[i] = t.fields[i].length > 0;

    // rows holds at least the header here, so rows.size() - 1 cannot wrap.
    if (rows.size() - 1 > static_cast<std::size_t>(limits::records)) {
        throw Error(std::to_string(rows.size() - 1) +
                    " records; the index numbers at most 65535 records");
    }
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const CsvRow& row = rows[r];
        // A row may have fewer cells than there are fields; the cells it lacks stay empty.
        if (row.cells.size() > t.fields.size()) {
            throw Error("line " + std::to_string(row.line) + ": " +
                        std::to_string(row.cells.size()) + " values, but the header names " +
                        std::to_string(t.fields.size()) + " fields");
        }
        std::vector<std::string> record(t.fields.size());
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            Field& f = t.fields[i];
            std::string value = cp437_from_utf8(row.cells[i], where_of(row.line, f.name));
            // On an all-space value, find_last_not_of gives npos, and npos + 1 is 0, so the value
            // becomes empty.
            value.erase(value.find_last_not_of(' ') + 1);  // padding comes back as spaces
            int length = static_cast<int>(value.size());
            // The length is counted in code page 437 bytes after trimming: for "NAME:5", "Smith  "
            // passes and "Smithers" throws.
            if (fixed[i] && length > f.length) {
                throw Error(where_of(row.line, f.name) + ": " + shown(row.cells[i]) +
                            " is longer than the field's " + std::to_string(f.length) +
                            " characters");
            }
            if (length > limits::field_length) {
                throw Error(where_of(row.line, f.name) +
                            ": a value is longer than 1665 characters");
            }
            if (!fixed[i]) f.length = std::max(f.length, length);
            record[i] = std::move(value);
        }
        // Only the first field is checked, since it decides the deletion mark and the index
        // entry's first byte. record is empty only when there are no fields.
        if (!record.empty()) check_first_value(record.front(), row.line, t.fields.front());
        t.records.push_back(std::move(record));
    }
    int record_size = 1;
    for (auto& f : t.fields) {
        // A field with no given length and no values still gets one byte. Lengths 20, 30 and 0
        // give a record of 20 + 30 + 1 + 1 = 52 bytes.
        f.length = std::max(f.length, 1);
        record_size += f.length;
    }
    if (record_size > limits::record_size) {
        throw Error("a record would be " + std::to_string(record_size) +
                    " bytes; the programs read records of at most 1666 bytes");
    }
    // The sort field is resolved last, against the final fields.
    out.sort_field = find_sort_field(options.sort, t.fields);
    return out;
}

}  // namespace foliark
