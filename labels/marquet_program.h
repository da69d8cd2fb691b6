#pragma once
// The label program MARQUET from start to end: memory check, options, the setup file named
// on the command line, the title, and the function selection menu until the user leaves.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "labels/label_setup.h"
#include "labels/sheet_format.h"
#include "platform/services.h"

namespace marquet {

// The work buffers set aside at start: label text lines and source data lines.
struct WorkBuffers {
    static constexpr std::size_t label_line_count = 25;
    static constexpr std::size_t label_line_size = 76;
    static constexpr std::size_t data_line_count = 22;
    static constexpr std::size_t data_line_size = 250;
    static constexpr std::uint64_t total_bytes =
        label_line_count * label_line_size + data_line_count * data_line_size;

    std::vector<std::array<char, label_line_size>> label_lines;
    std::vector<std::array<char, data_line_size>> data_lines;
};

// What lives for the whole run.
struct Session {
    LabelSetup setup;
    UsableAreaBasis basis;
    WorkBuffers buffers;
};

// The memory a run may take when nothing else is said (MARQUET_MEMORY overrides it).
inline constexpr std::uint64_t default_memory_bytes = 640 * 1024;

// Runs the program; the result is the exit code (0 after leaving from the menu, 1 when
// the start failed: memory, a wrong argument, a damaged setup file).
int run_marquet(platform::Services& services, std::span<const std::string> args,
                std::uint64_t memory_bytes = default_memory_bytes);
// Runs the program with the memory MARQUET_MEMORY gives it; a setting that is not a size
// ends the run at once with its message (exit code 1).
int run_marquet_with_memory_setting(platform::Services& services,
                                    std::span<const std::string> args);

}  // namespace marquet
