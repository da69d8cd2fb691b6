// The bytes of a database's three files, and writing them without losing an old database.
#include "foliark_tool/database_writer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>

namespace foliark {
namespace fs = std::filesystem;
namespace {

// The order matches bytes[] in create_database, which indexes both arrays together.
constexpr const char* extensions[] = {".HDR", ".DTA", ".INX"};

// The whole text must be a decimal int: "12x", "" or an out-of-range number give nullopt, and "-3"
// gives -3.
std::optional<int> to_int(std::string_view s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

// ASCII letters only; bytes from 0x80 up, which are code page 437 letters, stay as they are.
char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string padded(const std::string& value, int length) {
    std::string out = value;
    // Pads with spaces or cuts to `length`; a negative length gives an empty string.
    out.resize(static_cast<std::size_t>(std::max(length, 0)), ' ');
    return out;
}

fs::path with_extension(const fs::path& base, const char* extension) {
    fs::path p = base;
    p += extension;
    return p;
}

void write_file(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // A file that could not be opened also leaves the stream failed, so it throws here too.
    if (!out) throw Error("cannot write " + path.string());
}

std::string upper_name(const std::string& name) {
    std::string out = name;
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// A file of the directory whose name is `name` in any letter case.
std::optional<fs::path> existing_in_any_case(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    fs::path where = dir.empty() ? fs::path(".") : dir;
    // With the error code, an unreadable directory yields no match instead of throwing. The result
    // is built from `dir` so that it compares equal to with_extension(base, ...) when the case
    // matches.
    for (const auto& entry : fs::directory_iterator(where, ec)) {
        if (upper_name(entry.path().filename().string()) == upper_name(name))
            return dir / entry.path().filename();
    }
    return std::nullopt;
}

}  // namespace

FieldDefinition parse_field_definition(std::string_view cell) {
    FieldDefinition d;
    std::vector<std::string_view> parts;
    std::string_view rest = cell;
    // Peels up to three colon-separated parts off the right, so colons in the name survive.
    // "A:B:10:2:5" gives the name "A:B", length 10, row 2 and col 5.
    for (int i = 0; i < 3; ++i) {
        auto colon = rest.rfind(':');
        if (colon == std::string_view::npos) break;
        parts.insert(parts.begin(), rest.substr(colon + 1));
        rest = rest.substr(0, colon);
    }
    if (parts.size() == 3 && to_int(parts[0]) && to_int(parts[1]) && to_int(parts[2])) {
        return {std::string(rest), to_int(parts[0]), to_int(parts[1]), to_int(parts[2])};
    }
    // Falls back to the last colon alone: "Name:City:20" gives the name "Name:City" and length 20.
    // Any text after the last colon that is not a number makes the whole cell the name.
    auto colon = cell.rfind(':');
    if (colon != std::string_view::npos) {
        if (auto length = to_int(cell.substr(colon + 1)))
            return {std::string(cell.substr(0, colon)), length, std::nullopt, std::nullopt};
    }
    d.name = std::string(cell);
    return d;
}

Files build(const Table& table, const Options& options) {
    Files out;
    for (const auto& f : table.fields) {
        // Each field takes two header lines: its name, then its length, followed by ",row,col"
        // only when both are set.
        out.header += f.name + "\r\n" + std::to_string(f.length);
        if (f.row && f.col)
            out.header += "," + std::to_string(*f.row) + "," + std::to_string(*f.col);
        out.header += "\r\n";
    }
    if (options.end_line) out.header += "|\r\n" + options.after_end_line;

    std::vector<std::string> entries;
    // Each index entry holds two key bytes per field and then a two-byte record number; with three
    // fields, 8 bytes.
    const std::size_t entry_size = 2 * table.fields.size() + 2;
    for (std::size_t n = 0; n < table.records.size(); ++n) {
        const auto& record = table.records[n];
        std::string entry;
        for (std::size_t i = 0; i < table.fields.size(); ++i) {
            // A missing cell becomes all spaces, and a value longer than its field is cut to the
            // field's length.
            std::string value = padded(i < record.size() ? record[i] : "", table.fields[i].length);
            out.data += value;
            // A field of length 1 gives one byte, so its key is padded to two with a space.
            entry += padded(value.substr(0, 2), 2);
        }
        // One extra byte per record, so a record is the sum of the field lengths plus 1, which is
        // what read_database steps by.
        out.data += options.record_end_byte;
        auto number = static_cast<std::uint16_t>(n + 1);
        entry += static_cast<char>(number & 0xFF);
        // Record numbers start at 1 and are stored low byte first: record 300 is written as 0x2C,
        // 0x01.
        entry += static_cast<char>(number >> 8);
        // The entry's first byte is the first field's first byte, so a record whose first value
        // begins with "\" gets no index entry unless the option asks for one.
        bool backslash = !table.fields.empty() && entry[0] == '\\';
        if (!backslash || options.index_backslash_records) entries.push_back(std::move(entry));
    }
    const int sort = options.sort_field;
    if (sort >= 0 && static_cast<std::size_t>(sort) < table.fields.size()) {
        const auto at = 2 * static_cast<std::size_t>(sort);
        auto key = [at](const std::string& e) {
            // The key is the sort field's two bytes with ASCII letters made upper case, compared
            // as unsigned bytes. "sm" and "Sa" sort as "SM" and "SA", so "Sa" comes first.
            return std::string{upper(e[at]), upper(e[at + 1])};
        };
        // The sort is stable, so records with equal keys keep their data-file order.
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
        // With no fields, the entry is only 2 bytes long, so only "\(" fits.
        for (std::size_t i = 0; i < 4 && i < entry_size; ++i)
            closing[i] = marks[i];
        out.index += closing;
    }
    return out;
}

// Writes over the three files directly, with no temporaries.
void write_files(const fs::path& base, const Files& files) {
    write_file(with_extension(base, ".HDR"), files.header);
    write_file(with_extension(base, ".DTA"), files.data);
    write_file(with_extension(base, ".INX"), files.index);
}

void create_database(const fs::path& base, const Files& files, bool replace) {
    const fs::path dir = base.parent_path();
    const std::string name = base.filename().string();
    std::vector<fs::path> old;
    // Every existing file is looked up before anything is written, so a refusal leaves the
    // directory untouched.
    for (const char* ext : extensions) {
        if (auto found = existing_in_any_case(dir, name + ext)) {
            if (!replace) {
                throw Error(found->string() + " exists; add --force to replace the database");
            }
            old.push_back(*found);
        }
    }
    const std::string bytes[] = {files.header, files.data, files.index};
    std::vector<fs::path> written;
    // Each file goes first to base.EXT.new. If one fails, it and the temporaries already written
    // are removed.
    for (std::size_t i = 0; i < 3; ++i) {
        fs::path temporary = with_extension(base, extensions[i]);
        temporary += ".new";
        try {
            write_file(temporary, bytes[i]);
        } catch (const Error&) {
            std::error_code ec;
            fs::remove(temporary, ec);
            for (const auto& p : written)
                fs::remove(p, ec);
            throw Error("cannot write " + with_extension(base, extensions[i]).string());
        }
        written.push_back(temporary);
    }
    std::error_code ec;
    // Renames in HDR, DTA, INX order, and each rename replaces a file of exactly that name; the
    // first failure throws.
    for (std::size_t i = 0; i < 3; ++i) {
        fs::rename(written[i], with_extension(base, extensions[i]), ec);
        if (ec) throw Error("cannot write " + with_extension(base, extensions[i]).string());
    }
    // Old files under other letter cases would be found beside the new ones.
    for (const auto& p : old) {
        bool replaced = false;
        for (const char* ext : extensions)
            replaced = replaced || p == with_extension(base, ext);
        if (!replaced) fs::remove(p, ec);
    }
}

}  // namespace foliark
