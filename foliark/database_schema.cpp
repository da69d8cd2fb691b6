#include "foliark/database_schema.h"

#include <algorithm>
#include <optional>

namespace marquet {
namespace {

// Where a field is shown when its attribute line gives no position: down rows 3-23 at
// column 14, then down rows 3-23 at column 54.
struct DefaultPosition {
    int row = 3;
    int col = 14;

    void advance() {
        if (++row > 23) {
            row = 3;
            col = 54;
        }
    }
};

bool is_space(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// A decimal number at the start of the text as the C library's integer reading takes it:
// leading white space, an optional sign, digits. Nothing when there are no digits. Large
// values stop growing (they are out of every range that is checked).
std::optional<long> leading_number(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && is_space(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i >= text.size() || !is_digit(text[i])) return std::nullopt;
    long value = 0;
    for (; i < text.size() && is_digit(text[i]); ++i)
        value = std::min(value * 10 + (text[i] - '0'), 1000000L);
    return negative ? -value : value;
}

std::int16_t to_int16(long value) {
    return static_cast<std::int16_t>(std::clamp(value, -32768L, 32767L));
}

struct Attributes {
    long length = 0;  // 0 when the line has no number: an invalid length
    std::optional<long> row;
    std::optional<long> col;
};

// "length[,row[,column]]"; each number counts only when the ones before it were read.
Attributes parse_attribute_line(std::string_view line) {
    Attributes a;
    auto comma = line.find(',');
    a.length = leading_number(line.substr(0, comma)).value_or(0);
    if (comma == std::string_view::npos) return a;
    line.remove_prefix(comma + 1);
    a.row = leading_number(line);
    if (!a.row) return a;
    comma = line.find(',');
    if (comma == std::string_view::npos) return a;
    a.col = leading_number(line.substr(comma + 1));
    return a;
}

void clear_schema(DatabaseSchema& schema) {
    schema = DatabaseSchema{};
}

}  // namespace

char upper_char(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

void upper_case(std::string& text) {
    for (char& c : text)
        c = upper_char(c);
}

std::string field_name_from_line(std::string_view line) {
    std::string name(line.substr(0, field_name_size));
    // The 12th character stays as it is: the formula reader compares names over 12
    // characters and only the first 11 are rewritten.
    for (std::size_t i = 0; i < name.size() && i + 1 < field_name_size; ++i) {
        if (name_operator_chars.find(name[i]) != std::string_view::npos) name[i] = '_';
    }
    return name;
}

int read_header_lines(const HeaderLineSource& next_line, DatabaseSchema& schema) {
    clear_schema(schema);
    std::uint32_t offset = 0;
    DefaultPosition position;
    int result = db_result::ok;
    std::string line;
    while (next_line(line)) {
        std::string_view name_line = std::string_view(line).substr(0, header_line_limit);
        if (!name_line.empty() && name_line.front() == '|') break;
        std::string name = field_name_from_line(name_line);

        // A name with no attribute line after it has no valid length.
        if (!next_line(line)) line.clear();
        Attributes attr = parse_attribute_line(std::string_view(line).substr(0, header_line_limit));
        if (attr.length < 1 || attr.length > max_field_length) {
            result = db_result::bad_field_length;
            break;
        }
        schema.field_names.push_back(std::move(name));
        schema.field_lengths.push_back(static_cast<std::uint16_t>(attr.length));
        schema.field_offsets.push_back(offset);
        offset += static_cast<std::uint32_t>(attr.length);
        schema.field_rows.push_back(to_int16(attr.row.value_or(position.row)));
        schema.field_cols.push_back(to_int16(attr.col.value_or(position.col)));
        position.advance();
        if (schema.field_count() > max_fields) {
            result = db_result::too_many_fields;
            break;
        }
    }
    schema.entry_size = 2 * static_cast<std::uint32_t>(schema.field_count()) + 2;
    schema.data_record_size = offset + 1;
    return result;
}

}  // namespace marquet
