#include "editor/core/command_line.h"

#include <array>
#include <cctype>
#include <charconv>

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

}  // namespace

ParsedCommandLine parse_command_line(std::span<const std::string> words,
                                     const OptionEnvironment& env) {
    ParsedCommandLine result;
    StartupOptions& o = result.options;

    // The tail as one line; words that name existing files or directories (or lie in an
    // existing directory other than the root) are kept whole, marked in `mask`.
    std::string tail;
    std::string mask;
    for (const auto& w : words) {
        if (!tail.empty()) {
            tail += ' ';
            mask += ' ';
        }
        bool whole = false;
        if (w.find('/') != std::string::npos || w.find('\\') != std::string::npos) {
            if (env.exists && env.exists(w)) {
                whole = true;
            } else {
                auto slash = w.find_last_of('/');
                if (slash != std::string::npos && slash > 0 && env.is_directory &&
                    env.is_directory(w.substr(0, slash))) {
                    whole = true;
                }
            }
        }
        tail += w;
        mask += std::string(w.size(), whole ? 'F' : ' ');
    }
    std::string lowered = tail;
    for (auto& c : lowered)
        c = lower(c);

    auto end_of_value = [&](std::size_t from) {
        std::size_t j = from;
        while (j < tail.size() && !is_blank(tail[j]) && !starts_option(lowered, mask, j))
            ++j;
        return j;
    };

    std::size_t i = 0;
    while (!result.error) {
        while (i < tail.size() && !starts_option(lowered, mask, i))
            ++i;
        if (i >= tail.size()) break;
        const OptionDef* def = option_at(lowered, i);
        std::size_t end = end_of_value(i + 1);
        if (!def) {
            result.error = true;
            break;
        }
        std::string value;
        bool takes_value = def->name.back() == '-';
        if (takes_value) {
            // the "-" must come within as many characters after the "/" as the name is long
            std::size_t dash = std::string::npos;
            for (std::size_t k = i + 1; k < end && k <= i + def->name.size(); ++k) {
                if (tail[k] == '-') {
                    dash = k;
                    break;
                }
            }
            if (dash == std::string::npos) {
                result.error = true;
                break;
            }
            value = tail.substr(dash + 1, std::min<std::size_t>(end - dash - 1, 60));
        }
        for (std::size_t k = i; k < end; ++k) {
            tail[k] = ' ';
            lowered[k] = ' ';
        }
        i = end;

        auto number = decimal(value);
        switch (def->id) {
            case opt_ansi:
                o.display_mode = platform::DisplayMode::ansi;
                break;
            case opt_direct:
                o.display_mode = platform::DisplayMode::direct;
                break;
            case opt_bios:
                o.display_mode = platform::DisplayMode::bios;
                break;
            case opt_green:
                o.green = true;
                break;
            case opt_pprint:
                o.print_mode = PrintMode::pages;
                break;
            case opt_lprint:
            case opt_print:
                o.print_mode = PrintMode::lines;
                break;
            case opt_help:
                o.help = true;
                break;
            case opt_width:
                if (!number || *number < 78 || *number > 255)
                    result.error = true;
                else
                    o.line_width = static_cast<std::uint8_t>(*number);
                break;
            case opt_marks:
                if (!number || *number > 20)
                    result.error = true;
                else
                    o.markers_per_line = static_cast<std::uint8_t>(*number);
                break;
            case opt_pdefault:
                if (value.empty())
                    result.error = true;
                else
                    o.pdefault_file = value + ".prn";
                break;
            case opt_adefault:
                o.adefault_file = value + ".klm";
                if (value.empty() || !env.load_all_defaults ||
                    !env.load_all_defaults(o.adefault_file)) {
                    result.error = true;
                }
                break;
            case opt_from:
                if (!number || *number > 0xFFFF)
                    result.error = true;
                else
                    o.from_line = static_cast<std::uint16_t>(*number > 0 ? *number - 1 : 0);
                break;
            case opt_for:
                if (!number || *number == 0 || *number > 0xFFFF)
                    result.error = true;
                else
                    o.for_count = static_cast<std::uint16_t>(*number);
                break;
        }
    }
    if (result.error) return result;

    // The file name: the first word left, then up to two numbers (first line, line count).
    std::size_t p = tail.find_first_not_of(" \t");
    if (p != std::string::npos) {
        std::size_t e = p;
        while (e < tail.size() && !is_blank(tail[e]))
            ++e;
        o.file_name = tail.substr(p, e - p);
        o.no_name = FileOrigin::disk;
        int numbers = 0;
        while (numbers < 2) {
            std::size_t s = tail.find_first_not_of(" \t", e);
            if (s == std::string::npos) break;
            e = s;
            while (e < tail.size() && !is_blank(tail[e]))
                ++e;
            auto n = decimal(std::string_view(tail).substr(s, e - s));
            if (!n) continue;  // a word that is not a number is ignored
            if (*n > 0xFFFF) {
                result.error = true;
                return result;
            }
            if (numbers == 0) {
                if (*n > 1) o.from_line = static_cast<std::uint16_t>(*n - 1);
            } else {
                if (*n == 0) {
                    result.error = true;
                    return result;
                }
                o.for_count = static_cast<std::uint16_t>(*n);
            }
            ++numbers;
        }
        if (!is_valid_file_name(o.file_name)) {
            result.error = true;
            return result;
        }
    } else {
        o.file_name = "New File";
    }
    o.partial = o.from_line > 0 || o.for_count != read_to_end;
    return result;
}

}  // namespace kalmir
