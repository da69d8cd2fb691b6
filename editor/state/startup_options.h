#pragma once
// StartupOptions: what the command line asks for (display mode, print-only start, line
// width, marker slots, defaults files, from/for and the file name). The parser is
// editor/core/command_line.h.
#include <cstdint>
#include <optional>
#include <string>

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

}  // namespace kalmir
