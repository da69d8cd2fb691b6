#pragma once
// StartupOptions: what the command line asks for (display mode, print-only start, line
// width, marker slots, defaults files, from/for and the file name), and the parser that
// reads them from the command words.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kalmir {

struct StartupOptions {
    std::uint8_t display_mode = 0;  // 0 absent, 1 direct, 2 ANSI, 3 BIOS
    bool green = false;
    char print_mode = ' ';  // ' ' edit, 'P' print counting pages, 'L' print counting lines
    bool help = false;
    std::optional<std::uint8_t> line_width;        // 78..255
    std::optional<std::uint8_t> markers_per_line;  // 0..20
    std::string pdefault_file;                     // with ".prn" appended; read after parsing
    std::string adefault_file;                     // with ".klm" appended; read while parsing
    std::uint16_t from_line = 0;                   // lines (pages) to skip: the value given minus 1
    std::uint16_t for_count = 0xFFFF;              // lines (pages) to read; 0xFFFF to the end
    bool partial = false;
    std::uint8_t no_name = 1;  // 1 no file named, 0 a file named, 2 the named file is new
    std::string file_name;     // "New File" when no name is given
};

// How the parser reaches the machine: whether a name is an existing file or directory
// (for words that are taken whole as file names), and loading of a defaults file
// (true when it was read).
struct OptionEnvironment {
    std::function<bool(const std::string&)> exists;
    std::function<bool(const std::string&)> is_directory;
    std::function<bool(const std::string&)> load_all_defaults;  // "name.klm"
};

struct ParsedCommandLine {
    StartupOptions options;
    bool error = false;  // "Input parameter error..."
};

// Reads the command words (without the program name). The tail is lower-cased only for
// matching options; names keep their case.
ParsedCommandLine parse_command_line(std::span<const std::string> words,
                                     const OptionEnvironment& env);

// The characters a file name may not hold, besides control characters and blanks.
inline constexpr std::string_view forbidden_name_chars = "\"[]|<>+=;,*?";
bool is_valid_file_name(std::string_view name);

}  // namespace kalmir
