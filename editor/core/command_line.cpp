#include "editor/core/command_line.h"

#include <array>
#include <cctype>
#include <charconv>
#include <optional>

#include "editor/files/file_names.h"

namespace kalmir {
namespace {

struct OptionDef {
    std::string_view name;  // full name; "-" at the end when it takes a value
    int id;
};

enum OptionId {
    opt_ansi,
    opt_direct,
    opt_bios,
    opt_green,
    opt_pprint,
    opt_lprint,
    opt_print,
    opt_help,
    opt_width,
    opt_marks,
    opt_pdefault,
    opt_adefault,
    opt_from,
    opt_for,
};

constexpr std::array<OptionDef, 14> option_table = {{
    {"ansi", opt_ansi},
    {"direct", opt_direct},
    {"bios", opt_bios},
    {"green", opt_green},
    {"pprint", opt_pprint},
    {"lprint", opt_lprint},
    {"print", opt_print},
    {"help", opt_help},
    {"width-", opt_width},
    {"marks-", opt_marks},
    {"pdefault-", opt_pdefault},
    {"adefault-", opt_adefault},
    {"from-", opt_from},
    {"for-", opt_for},
}};

char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// The option whose first two letters follow a "/" at position i of the lower-cased tail.
const OptionDef* option_at(std::string_view lowered, std::size_t i) {
    if (i + 2 >= lowered.size()) return nullptr;
    for (const auto& def : option_table) {
        if (lowered[i + 1] == def.name[0] && lowered[i + 2] == def.name[1]) return &def;
    }
    return nullptr;
}

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

// A "/" starts an option at the start of a word; inside a word only when the two letters of
// an option follow it (otherwise it separates directories).
bool starts_option(std::string_view lowered, const std::string& mask, std::size_t i) {
    if (lowered[i] != '/' || mask[i] != ' ') return false;
    bool word_start = i == 0 || is_blank(lowered[i - 1]);
    return word_start || option_at(lowered, i) != nullptr;
}

std::optional<unsigned long> decimal(std::string_view text) {
    if (text.empty()) return std::nullopt;
    unsigned long v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || p != text.data() + text.size()) return std::nullopt;
    return v;
}

// The command words as one line, as the program's command tail: the words that name
// existing files or directories (or lie in an existing directory other than the root) are
// marked in `mask` to be taken whole; `lowered` is the line in lower case for matching
// options.
struct CommandTail {
    std::string text;
    std::string lowered;
    std::string mask;

    bool starts_option_at(std::size_t i) const { return starts_option(lowered, mask, i); }
    // The end of an option's text or value: the next blank, the next option or the end.
    std::size_t end_of_value(std::size_t from) const {
        std::size_t j = from;
        while (j < text.size() && !is_blank(text[j]) && !starts_option_at(j))
            ++j;
        return j;
    }
    // Blanks out [from, to) once an option has been read.
    void blank(std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k)
            text[k] = lowered[k] = ' ';
    }
};

bool taken_whole(const std::string& word, const OptionEnvironment& env) {
    if (word.find('/') == std::string::npos && word.find('\\') == std::string::npos) return false;
    if (env.exists && env.exists(word)) return true;
    const auto slash = word.find_last_of('/');
    return slash != std::string::npos && slash > 0 && env.is_directory &&
           env.is_directory(word.substr(0, slash));
}

CommandTail join_words(std::span<const std::string> words, const OptionEnvironment& env) {
    CommandTail tail;
    for (const auto& w : words) {
        if (!tail.text.empty()) {
            tail.text += ' ';
            tail.mask += ' ';
        }
        tail.text += w;
        tail.mask += std::string(w.size(), taken_whole(w, env) ? 'F' : ' ');
    }
    tail.lowered = tail.text;
    for (auto& c : tail.lowered)
        c = lower(c);
    return tail;
}

// The value of an option that takes one: the "-" must come within as many characters
// after the "/" as the option's name is long; the value runs from it to `end` (at most 60
// characters). Nothing when there is no "-".
std::optional<std::string> option_value(const CommandTail& tail, const OptionDef& def,
                                        std::size_t slash, std::size_t end) {
    for (std::size_t k = slash + 1; k < end && k <= slash + def.name.size(); ++k) {
        if (tail.text[k] == '-')
            return tail.text.substr(k + 1, std::min<std::size_t>(end - k - 1, 60));
    }
    return std::nullopt;
}

// Applies one option; false when its value is wrong.
bool apply_option(const OptionDef& def, const std::string& value, StartupOptions& o,
                  const OptionEnvironment& env) {
    const auto number = decimal(value);
    switch (def.id) {
        case opt_ansi:
            o.display_mode = platform::DisplayMode::ansi;
            return true;
        case opt_direct:
            o.display_mode = platform::DisplayMode::direct;
            return true;
        case opt_bios:
            o.display_mode = platform::DisplayMode::bios;
            return true;
        case opt_green:
            o.green = true;
            return true;
        case opt_pprint:
            o.print_mode = PrintMode::pages;
            return true;
        case opt_lprint:
        case opt_print:
            o.print_mode = PrintMode::lines;
            return true;
        case opt_help:
            o.help = true;
            return true;
        case opt_width:
            if (!number || *number < 78 || *number > 255) return false;
            o.line_width = static_cast<std::uint8_t>(*number);
            return true;
        case opt_marks:
            if (!number || *number > 20) return false;
            o.markers_per_line = static_cast<std::uint8_t>(*number);
            return true;
        case opt_pdefault:
            if (value.empty()) return false;
            o.pdefault_file = value + ".prn";
            return true;
        case opt_adefault:
            o.adefault_file = value + ".klm";
            return !value.empty() && env.load_all_defaults &&
                   env.load_all_defaults(o.adefault_file);
        case opt_from:
            if (!number || *number > 0xFFFF) return false;
            o.from_line = static_cast<std::uint16_t>(*number > 0 ? *number - 1 : 0);
            return true;
        case opt_for:
            if (!number || *number == 0 || *number > 0xFFFF) return false;
            o.for_count = static_cast<std::uint16_t>(*number);
            return true;
    }
    return false;
}

// Reads and blanks out every option of the tail; false at the first wrong one.
bool read_options(CommandTail& tail, StartupOptions& o, const OptionEnvironment& env) {
    std::size_t i = 0;
    for (;;) {
        while (i < tail.text.size() && !tail.starts_option_at(i))
            ++i;
        if (i >= tail.text.size()) return true;
        const OptionDef* def = option_at(tail.lowered, i);
        if (!def) return false;
        const std::size_t end = tail.end_of_value(i + 1);
        std::string value;
        if (def->name.back() == '-') {
            auto given = option_value(tail, *def, i, end);
            if (!given) return false;
            value = std::move(*given);
        }
        tail.blank(i, end);
        i = end;
        if (!apply_option(*def, value, o, env)) return false;
    }
}

// The words left after the options: the file name, then up to two numbers (the first line
// to read and the number of lines); a word that is not a number is ignored. False when a
// number or the name is wrong.
bool read_file_name(const std::string& tail, StartupOptions& o) {
    std::size_t p = tail.find_first_not_of(" \t");
    if (p == std::string::npos) {
        o.file_name = "New File";
        return true;
    }
    std::size_t e = p;
    while (e < tail.size() && !is_blank(tail[e]))
        ++e;
    o.file_name = tail.substr(p, e - p);
    o.no_name = FileOrigin::disk;
    int numbers = 0;
    while (numbers < 2) {
        const std::size_t s = tail.find_first_not_of(" \t", e);
        if (s == std::string::npos) break;
        e = s;
        while (e < tail.size() && !is_blank(tail[e]))
            ++e;
        const auto n = decimal(std::string_view(tail).substr(s, e - s));
        if (!n) continue;
        if (*n > 0xFFFF) return false;
        if (numbers == 0) {
            if (*n > 1) o.from_line = static_cast<std::uint16_t>(*n - 1);
        } else {
            if (*n == 0) return false;
            o.for_count = static_cast<std::uint16_t>(*n);
        }
        ++numbers;
    }
    return is_valid_file_name(o.file_name);
}

}  // namespace

ParsedCommandLine parse_command_line(std::span<const std::string> words,
                                     const OptionEnvironment& env) {
    ParsedCommandLine result;
    StartupOptions& o = result.options;
    CommandTail tail = join_words(words, env);
    result.error = !read_options(tail, o, env) || !read_file_name(tail.text, o);
    if (!result.error) o.partial = o.from_line > 0 || o.for_count != read_to_end;
    return result;
}

}  // namespace kalmir
