#pragma once
// MemoryPlan: how the memory the program may use is carved into its fixed areas and the
// LineArea. The amount is a setting (KALMIR_MEMORY, e.g. "640K" or "64M"); the rule of whole
// LineRecords with 1536 bytes left spare decides what the user can load.
#include <cstddef>
#include <cstdint>
#include <limits>

namespace kalmir {

enum class PlanStatus {
    ok,
    not_enough_memory,    // not even the program itself fits: "not enough memory", exit 2
    insufficient_buffer,  // the fixed areas leave no room: "Insufficient buffer space ..."
};

struct MemoryPlan {
    // the program's own code, data and stack
    static constexpr std::size_t program_bytes = 96 * 1024;
    static constexpr std::size_t macro_buffer = 768;
    static constexpr std::size_t read_spare = 144;
    static constexpr std::size_t printer_tables = 3 * 320;
    static constexpr std::size_t header_footer_buffer = 656;
    static constexpr std::size_t command_line = 160;
    static constexpr std::size_t spare = 1536;
    static constexpr std::uint64_t default_memory = 1ull << 30;

    std::uint64_t total = 0;
    std::size_t read_buffer = 0;  // (read_buffer_k + 1) x 1024
    std::size_t work_record = 0;  // record_size + 16
    std::size_t whoops_ring = 0;  // 10 records
    std::size_t line_area_records = 0;
    // The most memory the system lets the LineArea take: what it had available at start
    // (a setting larger than the machine then loads what fits); tests give less.
    std::size_t system_bytes = std::numeric_limits<std::size_t>::max();
    PlanStatus status = PlanStatus::ok;

    // total: the bytes available; read_buffer_k: 0..9; record_size: from the geometry.
    static MemoryPlan make(std::uint64_t total, int read_buffer_k, int record_size);
};

}  // namespace kalmir
