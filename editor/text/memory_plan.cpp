/*
 * Works out how a total memory amount is divided. The program's own bytes come off first, then
 * each fixed area rounded up to 16-byte paragraphs, then the spare reserve. What is left becomes
 * whole LineArea records, and a failure at either stage is reported in status.
 */
#include "editor/text/memory_plan.h"

namespace kalmir {
namespace {

std::uint64_t paragraphs(std::uint64_t bytes) {
    // Rounds up to a multiple of 16, so 100 bytes become 112 and 16 stays 16.
    return (bytes + 15) / 16 * 16;
}

}  // namespace

MemoryPlan MemoryPlan::make(std::uint64_t total, int read_buffer_k, int record_size) {
    MemoryPlan p;
    p.total = total;
    // Any value outside 0..9 falls back to 3, which gives a 4096-byte read buffer.
    if (read_buffer_k < 0 || read_buffer_k > 9) read_buffer_k = 3;
    p.read_buffer = static_cast<std::size_t>(read_buffer_k + 1) * 1024;
    p.work_record = static_cast<std::size_t>(record_size) + 16;
    p.whoops_ring = 10 * static_cast<std::size_t>(record_size);
    if (total < program_bytes) {
        p.status = PlanStatus::not_enough_memory;
        return p;
    }
    std::uint64_t fixed = paragraphs(macro_buffer) + paragraphs(p.read_buffer + read_spare) +
                          paragraphs(printer_tables) + paragraphs(p.work_record) +
                          paragraphs(header_footer_buffer) + paragraphs(command_line) +
                          paragraphs(p.whoops_ring);
    std::uint64_t left = total - program_bytes;
    if (left < fixed + spare) {
        p.status = PlanStatus::insufficient_buffer;
        return p;
    }
    std::uint64_t records = (left - fixed - spare) / static_cast<std::uint64_t>(record_size);
    // A file needs at least its Start, one line and its End.
    if (records < 3) {
        p.status = PlanStatus::insufficient_buffer;
        return p;
    }
    p.line_area_records = static_cast<std::size_t>(records);
    return p;
}

}  // namespace kalmir
