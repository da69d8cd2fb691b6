/*
 * Recognises the merge's marks in one line of text: flags with their optional format group, and
 * macros found by a period and two letters, case ignored. merge_document uses find_flag and
 * find_macro to locate marks. read_if and read_include parse a macro line from its period on.
 * prepare_value and then flag_replacement build the text that replaces a flag. Every function
 * works only on the views it is given and keeps no state.
 */
#include "editor/merge/merge_flags.h"

#include <array>
#include <cctype>

#include "editor/merge/merge_definition.h"

namespace kalmir {
namespace {

char upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// True only for equal lengths with the same letters in any case.
bool same_letters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

// The format group after the closing character: its letters and the format they ask for.
FlagFormat format_of(std::string_view letters) {
    struct Entry {
        std::string_view letters;
        FlagFormat format;
    };
    // PJ and JP both ask for a justified paragraph. Letters not in the table give none, and the
    // group is then left in the line as text.
    static constexpr std::array<Entry, 5> table{{{"L", FlagFormat::line},
                                                 {"J", FlagFormat::line_justified},
                                                 {"P", FlagFormat::paragraph},
                                                 {"PJ", FlagFormat::paragraph_justified},
                                                 {"JP", FlagFormat::paragraph_justified}}};
    for (const Entry& e : table)
        if (same_letters(letters, e.letters)) return e.format;
    return FlagFormat::none;
}

// Indexed by the Macro value, so the order must follow the enum: include, if_file, group,
// end_group, label, end_label.
constexpr std::array<std::string_view, 6> macro_letters{"in", "if", "gr", "eg", "la", "el"};

}  // namespace

std::optional<Flag> find_flag(std::string_view line, char open, std::size_t from) {
    const char close = open == '<' ? '>' : ']';
    const char start[] = {'.', open, '\0'};
    for (auto at = line.find(start, from); at != std::string_view::npos;
         at = line.find(start, at + 1)) {
        // If no closing character follows this opening, none follows a later one either, so the
        // search ends.
        const auto end = line.find(close, at + 2);
        if (end == std::string_view::npos) return std::nullopt;
        if (end == at + 2) continue;  // no name
        Flag f;
        f.at = at;
        f.fixed_width = open == '[';
        f.name = std::string(line.substr(at + 2, end - at - 2));
        f.length = end - at + 1;
        const auto group_end = line.find(close, end + 1);
        // A second closing character at most 3 past the first frames up to 2 format letters.
        // Example: ".<NAME>PJ>" at index 0 has end 6 and group_end 9, letters PJ, and length 10
        // instead of 7.
        if (group_end != std::string_view::npos && group_end - end <= 3) {
            const FlagFormat format = format_of(line.substr(end + 1, group_end - end - 1));
            if (format != FlagFormat::none) {
                f.format = format;
                f.length = group_end - at + 1;
            }
        }
        return f;
    }
    return std::nullopt;
}

std::string prepare_value(std::string_view raw, bool fixed_width) {
    // The two-character view is needed because a plain "\0\r" literal would end at its zero byte.
    raw = raw.substr(0, raw.find_first_of(std::string_view("\0\r", 2)));
    while (!raw.empty() && raw.back() == ' ')
        raw.remove_suffix(1);
    // A [ flag keeps its leading blanks, so the value's alignment inside the fixed width holds.
    if (!fixed_width)
        while (!raw.empty() && raw.front() == ' ')
            raw.remove_prefix(1);
    std::string v(raw);
    // Only the first tilde splits. Example: "Lee~Ann" becomes "Ann Lee".
    if (const auto tilde = v.find('~'); tilde != std::string::npos) {
        const std::string_view before = trim_blanks(std::string_view(v).substr(0, tilde));
        const std::string_view after = trim_blanks(std::string_view(v).substr(tilde + 1));
        v = std::string(after) + " " + std::string(before);
    }
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i] == '.' && (i + 1 == v.size() || v[i + 1] == ' ')) v[i] = soft_period;
    return v;
}

std::string flag_replacement(const Flag& flag, std::string_view prepared) {
    if (!flag.fixed_width) return std::string(prepared);
    // The flag's length includes its format group. Example: .[CITY] has length 7, so "Boston"
    // becomes "Boston " and the line keeps its length.
    std::string v(prepared.substr(0, flag.length));
    v.resize(flag.length, ' ');
    return v;
}

std::optional<std::size_t> find_macro(std::string_view line, Macro macro) {
    const std::string_view letters = macro_letters[static_cast<std::size_t>(macro)];
    for (auto at = line.find('.'); at != std::string_view::npos; at = line.find('.', at + 1))
        if (at + 2 < line.size() && same_letters(line.substr(at + 1, 2), letters)) return at;
    return std::nullopt;
}

std::optional<IfMacro> read_if(std::string_view s) {
    // ".if" and a blank, then the name, a comma, the quoted string, a comma and the file
    if (s.size() < 4 || s[3] != ' ') return std::nullopt;
    s.remove_prefix(4);
    // Example: .IF STATE,"CA",CAL.TXT gives field STATE, text CA and fspec CAL.TXT.
    const auto comma = s.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    IfMacro m;
    m.field = std::string(trim_blanks(s.substr(0, comma)));
    s = trim_blanks(s.substr(comma + 1));
    if (m.field.empty() || s.empty() || s.front() != '"') return std::nullopt;
    const auto close = s.find('"', 1);
    if (close == std::string_view::npos) return std::nullopt;
    // The string is taken as it stands; a quote cannot appear inside it.
    m.text = std::string(s.substr(1, close - 1));
    s = trim_blanks(s.substr(close + 1));
    if (s.empty() || s.front() != ',') return std::nullopt;
    s = trim_blanks(s.substr(1));
    m.fspec = std::string(s.substr(0, s.find(' ')));
    if (m.fspec.empty()) return std::nullopt;
    return m;
}

std::optional<std::string> read_include(std::string_view s) {
    constexpr std::string_view word = ".include";
    // The word must be followed by a blank, and the file is the first word after it.
    if (s.size() <= word.size() || !same_letters(s.substr(0, word.size()), word) ||
        s[word.size()] != ' ')
        return std::nullopt;
    const std::string_view rest = trim_blanks(s.substr(word.size()));
    if (rest.empty()) return std::nullopt;
    return std::string(rest.substr(0, rest.find(' ')));
}

bool if_agrees(std::string_view value, std::string_view text) {
    // Only the shorter length is compared, so an empty value or an empty string always agrees.
    // Example: CALIF agrees with CA, but CO does not.
    const std::size_t n = std::min(value.size(), text.size());
    for (std::size_t i = 0; i < n; ++i)
        if (upper(value[i]) != upper(text[i])) return false;
    return true;
}

bool match_accepts(std::string_view value, std::string_view text) {
    // Unlike if_agrees, the value must be at least as long as the string.
    return value.size() >= text.size() && same_letters(value.substr(0, text.size()), text);
}

bool group_keeps_lines(std::string_view line) {
    const auto at = find_macro(line, Macro::end_group);
    if (!at) return false;
    // Example: ".EGROUP R" and ".EGROUPR" keep lines, while two blanks before R do not.
    constexpr std::size_t word = 7;  // ".egroup"
    if (line.size() <= *at + word) return false;
    std::string_view rest = line.substr(*at + word);
    if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    return !rest.empty() && upper(rest.front()) == 'R';
}

}  // namespace kalmir
