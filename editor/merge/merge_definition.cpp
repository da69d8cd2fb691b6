/*
 * This code parses the lines of a merge definition block into a MergeDefinition and supplies the
 * name helpers the merge uses to resolve field names. read_definition walks the lines in order and
 * stops at the first faulty one, returning what was read so far together with a MergeProblem
 * holding that line's index. Fields, matches and forces are appended in line order, while a later
 * .ftype or .fspec overrides an earlier one. Names are compared with case ignored and trailing
 * blanks dropped, and lookups prefer an exact name to a prefix.
 */
#include "editor/merge/merge_definition.h"

#include <algorithm>
#include <cctype>

#include "editor/merge/merge_messages.h"

namespace kalmir {
namespace {

bool blank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trim_end(std::string_view s) {
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Blanks at both ends go, then the name is cut to 12 characters and lowered; e.g. "  FirstName1234
// " becomes "firstname123".
std::string name_of(std::string_view s) {
    return lower_case(trim_blanks(s).substr(0, merge_name_size));
}

// name,"string": nothing when the format is wrong.
std::optional<NamedString> read_named_string(std::string_view arg, std::size_t size) {
    // Example: City , "Oslo" x gives name "city" and text "Oslo". Anything after the closing quote
    // is ignored, and the text is cut to `size`.
    const auto comma = arg.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::string_view name = trim_blanks(arg.substr(0, comma));
    std::string_view rest = trim_blanks(arg.substr(comma + 1));
    if (name.empty() || rest.empty() || rest.front() != '"') return std::nullopt;
    rest.remove_prefix(1);
    const auto close = rest.find('"');
    if (close == std::string_view::npos) return std::nullopt;
    return NamedString{name_of(name), std::string(rest.substr(0, std::min(close, size))), -1};
}

}  // namespace

std::string lower_case(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view trim_blanks(std::string_view s) {
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    return trim_end(s);
}

bool same_name(std::string_view a, std::string_view b) {
    return lower_case(trim_end(a)) == lower_case(trim_end(b));
}

bool prefix_names(std::string_view a, std::string_view b) {
    const std::string x = lower_case(trim_end(a));
    const std::string y = lower_case(trim_end(b));
    // Empty names never count as prefixes, since every string begins with an empty one.
    if (x.empty() || y.empty()) return false;
    return x.starts_with(y) || y.starts_with(x);
}

int find_field(std::span<const std::string> fields, std::string_view name) {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (same_name(fields[i], name)) return static_cast<int>(i);
    // The exact pass covers every field before the prefix pass, so "name" finds "name" even when
    // "nameplate" comes first.
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (prefix_names(fields[i], name)) return static_cast<int>(i);
    return -1;
}

DefinitionReading read_definition(std::span<const std::string> lines,
                                  const std::function<bool(std::string_view)>& exists) {
    DefinitionReading out;
    MergeDefinition& d = out.definition;
    auto fail = [&](std::string_view message, std::size_t line) {
        out.problem = MergeProblem{message, line};
        return out;
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = trim_blanks(lines[i]);
        if (line.empty()) continue;
        // Blank lines are skipped, and any other line must start with a dot. Only the keyword's
        // first two letters count, so .fi, .fie and .fiddle all mean .field.
        if (line.front() != '.') return fail(merge_message::bad_line, i);
        std::size_t word_end = 1;
        while (word_end < line.size() && !blank(line[word_end]))
            ++word_end;
        const std::string keyword = lower_case(line.substr(1, word_end - 1));
        const std::string_view arg = trim_blanks(line.substr(word_end));
        const std::string key = keyword.substr(0, 2);
        if (key != "ft" && key != "fs" && key != "fi" && key != "ma" && key != "fo")
            return fail(merge_message::bad_line, i);
        if (arg.empty()) continue;  // a keyword with nothing after it
        if (key == "ft") {
            // Only the first letter of the type is read, so the template's "Mail   or Foliark or
            // Keyboard" reads as mail_file.
            switch (std::toupper(static_cast<unsigned char>(arg.front()))) {
                case 'M':
                    d.type = SourceType::mail_file;
                    break;
                case 'F':
                    d.type = SourceType::foliark;
                    break;
                case 'K':
                    d.type = SourceType::keyboard;
                    break;
                default:
                    return fail(merge_message::bad_type, i);
            }
        } else if (key == "fs") {
            // The name ends at the first blank, so text after it is ignored; it must be at most 60
            // characters and pass the exists callback.
            const std::string_view name = arg.substr(0, arg.find_first_of(" \t"));
            if (name.size() > merge_fspec_size || !exists(name))
                return fail(merge_message::bad_file, i);
            d.fspec = std::string(name);
        } else if (key == "fi") {
            // Each limit is checked before appending, so the 71st .field line fails, as do an 11th
            // .match and an 11th .force.
            if (d.fields.size() >= max_merge_fields) return fail(merge_message::too_many_fields, i);
            d.fields.push_back(name_of(arg));
        } else if (key == "ma") {
            if (d.matches.size() >= max_match_entries)
                return fail(merge_message::too_many_matches, i);
            auto m = read_named_string(arg, match_string_size);
            if (!m) return fail(merge_message::bad_match, i);
            d.matches.push_back(std::move(*m));
        } else {
            if (d.forces.size() >= max_force_entries)
                return fail(merge_message::too_many_forces, i);
            auto f = read_named_string(arg, force_string_size);
            if (!f) return fail(merge_message::bad_force, i);
            d.forces.push_back(std::move(*f));
        }
    }
    return out;
}

}  // namespace kalmir
