#pragma once
// StartupOptions: what the command line asks for (display mode, print-only start, line
// width, marker slots, defaults files, from/for and the file name). The parser is
// editor/core/command_line.h.
#include <cstdint>
#include <optional>
#include <string>

#include "editor/state/file_state.h"
#include "editor/text/stream_reader.h"
#include "platform/display_mode.h"

namespace kalmir {

// A start that prints the file and ends instead of editing it, counting the from and for
// values in pages or in lines.
enum class PrintMode : std::uint8_t { edit, pages, lines };

struct StartupOptions {
    std::optional<platform::DisplayMode> display_mode;  // overrides the defaults record's
    bool green = false;
    PrintMode print_mode = PrintMode::edit;
    bool help = false;
    std::optional<std::uint8_t> line_width;        // 78..255
    std::optional<std::uint8_t> markers_per_line;  // 0..20
    std::string pdefault_file;                     // with ".prn" appended; read after parsing
    std::string adefault_file;                     // with ".klm" appended; read while parsing
    std::uint16_t from_line = 0;                   // lines (pages) to skip: the value given minus 1
    std::uint16_t for_count = read_to_end;         // lines (pages) to read
    bool partial = false;
    FileOrigin no_name = FileOrigin::no_name;  // disk when a file is named
    std::string file_name;                     // "New File" when no name is given
};

}  // namespace kalmir
