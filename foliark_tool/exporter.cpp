// A database read back from its header and data files, and a table written as CSV.
#include "foliark_tool/exporter.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "foliark_tool/importer.h"
#include "platform/cp437.h"

namespace foliark {
namespace fs = std::filesystem;
namespace {

// base + extension, or the file of the directory with that name in another letter case.
fs::path find_file(const fs::path& base, const std::string& extension) {
    // The exact name is tried first. After that, a file differing only in ASCII letter case is
    // used, and the function throws when there is none.
    fs::path exact = base;
    exact += extension;
    if (fs::exists(exact)) return exact;
    std::string wanted = base.filename().string() + extension;
    std::error_code ec;
    fs::path dir = base.parent_path().empty() ? fs::path(".") : base.parent_path();
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        std::string name = entry.path().filename().string();
        // Names of another length can never match, so the byte comparison is skipped for them.
        if (name.size() != wanted.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i)
            same = std::toupper(static_cast<unsigned char>(name[i])) ==
                   std::toupper(static_cast<unsigned char>(wanted[i]));
        if (same) return entry.path();
    }
    throw Error("cannot find " + exact.string());
}

std::string read_whole(const fs::path& path) {
    // Binary mode keeps the CR and Ctrl-Z bytes that header_lines needs to see.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Error("cannot read " + path.string());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The header's lines as the programs read them: CR LF or LF ends a line, Ctrl-Z the file.
std::vector<std::string> header_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\x1A') break;
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(std::move(line));
            line.clear();
        } else {
            line += c;
        }
    }
    // Keeps a last line that has no line feed, but only if it is not empty.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::vector<Field> read_fields(const fs::path& header) {
    std::vector<Field> fields;
    auto lines = header_lines(read_whole(header));
    // Lines come in pairs, a name and then its attributes. A name line beginning with "|" ends the
    // field list, and a name with no line after it throws.
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        if (!lines[i].empty() && lines[i][0] == '|') break;
        if (i + 1 >= lines.size()) throw Error(header.string() + ": a field without its length");
        Field f;
        f.name = lines[i];
        const std::string& attributes = lines[i + 1];
        std::vector<int> numbers;
        std::istringstream in(attributes);
        std::string part;
        while (std::getline(in, part, ','))
            numbers.push_back(std::atoi(part.c_str()));
        f.length = numbers.empty() ? 0 : numbers[0];
        if (f.length < 1 || f.length > limits::field_length)
            throw Error(header.string() + ": field " + f.name + " has a length outside 1-1665");
        if (numbers.size() >= 3) {
            f.row = numbers[1];
            f.col = numbers[2];
        }
        fields.push_back(f);
        // The count is checked after the push, so the 60th field throws.
        if (fields.size() > static_cast<std::size_t>(limits::fields))
            throw Error(header.string() + ": more than 59 fields");
    }
    return fields;
}

std::string trimmed_value(std::string_view bytes) {
    // The value stops at the first NUL byte and loses its trailing spaces before it is changed
    // from code page 437 to UTF-8. A value of only spaces becomes empty.
    bytes = bytes.substr(0, bytes.find('\0'));
    auto last = bytes.find_last_not_of(' ');
    return platform::cp437_to_utf8(bytes.substr(0, last == std::string_view::npos ? 0 : last + 1));
}

}  // namespace

Exported read_database(const fs::path& base) {
    Exported out;
    out.table.fields = read_fields(find_file(base, ".HDR"));
    // The size starts at 1 for the byte that ends each record, matching build.
    std::size_t size = 1;
    for (const auto& f : out.table.fields)
        size += static_cast<std::size_t>(f.length);
    const std::string data = read_whole(find_file(base, ".DTA"));
    for (std::size_t at = 0; at < data.size(); at += size) {
        std::string record = data.substr(at, size);
        // A short last record is padded with spaces, so each of its fields can still be cut out.
        record.resize(size, ' ');
        if (record[0] == '/' || record[0] == '\\') {
            ++out.deleted;
            continue;
        }
        std::vector<std::string> values;
        std::size_t offset = 0;
        for (const auto& f : out.table.fields) {
            const auto length = static_cast<std::size_t>(f.length);
            values.push_back(trimmed_value(std::string_view(record).substr(offset, length)));
            offset += length;
        }
        out.table.records.push_back(std::move(values));
    }
    // Names are converted only after the header is parsed, which is done on the raw code page 437
    // bytes.
    for (auto& f : out.table.fields)
        f.name = platform::cp437_to_utf8(f.name);
    return out;
}

std::string export_csv(const Table& table, bool with_lengths) {
    std::vector<std::string> header;
    for (const auto& f : table.fields) {
        std::string cell = f.name;
        if (with_lengths) {
            cell += ":" + std::to_string(f.length);
            // Row and col are written only together, as the header reader sets them.
            if (f.row && f.col) cell += ":" + std::to_string(*f.row) + ":" + std::to_string(*f.col);
        }
        header.push_back(cell);
    }
    std::string out = csv_line(header);
    for (const auto& record : table.records)
        out += csv_line(record);
    return out;
}

}  // namespace foliark
