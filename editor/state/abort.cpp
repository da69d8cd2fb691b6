#include "editor/state/abort.h"

#include "editor/state/editor.h"

namespace kalmir {

void abort_to_loop(std::string_view message) {
    throw AbortToLoop{std::string(message), false};
}

void ensure_room(const Editor& ed, std::size_t paragraphs) {
    const std::size_t record_paragraphs = static_cast<std::size_t>(ed.geometry.record_paragraphs());
    const std::size_t free = ed.lines.free_records() * record_paragraphs;
    if (free >= record_paragraphs && free >= paragraphs && free > 0) return;
    throw AbortToLoop{
        std::string(paragraphs > 5 ? buffer_nearly_full : not_enough_memory_remaining), true};
}

}  // namespace kalmir
