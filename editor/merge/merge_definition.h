#pragma once
// The merge definition: what the lines between Begin and End Mail Merge Definition say
// (the source type and file, the fields of a mail-file record, the match and force
// entries), read line by line with the message for the first line that is wrong.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kalmir {

enum class SourceType { mail_file, foliark, keyboard };

inline constexpr std::size_t max_merge_fields = 70;
inline constexpr std::size_t max_match_entries = 10;
inline constexpr std::size_t max_force_entries = 10;
inline constexpr std::size_t merge_name_size = 12;
inline constexpr std::size_t match_string_size = 20;
inline constexpr std::size_t force_string_size = 40;
inline constexpr std::size_t merge_fspec_size = 60;

// A .match or .force line: the name (lower case, at most 12 characters), its string, and
// the field it names once resolved (-1 while unresolved).
struct NamedString {
    std::string name;
    std::string text;
    int field = -1;
};

struct MergeDefinition {
    SourceType type = SourceType::mail_file;
    std::string fspec;
    std::vector<std::string> fields;  // lower case, at most 12 characters each
    std::vector<NamedString> matches;
    std::vector<NamedString> forces;
};

// A message, and the line (index in the lines given) it concerns, if any.
struct MergeProblem {
    std::string_view message;
    std::optional<std::size_t> line;
};

struct DefinitionReading {
    MergeDefinition definition;
    std::optional<MergeProblem> problem;
};

// Reads the lines of a definition block (without its Begin and End lines). `exists` says
// whether a file of the .fspec name is there.
DefinitionReading read_definition(std::span<const std::string> lines,
                                  const std::function<bool(std::string_view)>& exists);

// Name comparison of the merge: case ignored, trailing blanks not counted.
bool same_name(std::string_view a, std::string_view b);
// One name begins with the other (case ignored, trailing blanks not counted).
bool prefix_names(std::string_view a, std::string_view b);
// The field named `name`: an equal name first, then one that begins the other; -1 if none.
int find_field(std::span<const std::string> fields, std::string_view name);

std::string lower_case(std::string_view s);
std::string_view trim_blanks(std::string_view s);

}  // namespace kalmir
