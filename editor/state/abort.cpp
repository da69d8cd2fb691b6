#include "editor/state/abort.h"

#include "editor/state/editor.h"

#include <algorithm>
#include <new>

namespace kalmir {

void abort_to_loop(std::string_view message) {
    throw AbortToLoop{std::string(message), false};
}

void ensure_room(Editor& ed, std::size_t paragraphs) {
    const std::size_t record_paragraphs = static_cast<std::size_t>(ed.geometry.record_paragraphs());
    const std::size_t free = ed.lines.free_records() * record_paragraphs;
    const AbortToLoop no_room{
        std::string(paragraphs > 5 ? buffer_nearly_full : not_enough_memory_remaining), true};
    if (free < record_paragraphs || free < paragraphs || free == 0) throw no_room;
    // The memory itself is taken now, before the command moves anything: a system that
    // gives less than the plan refuses here, with the text unchanged.
    const std::size_t records = (paragraphs + record_paragraphs - 1) / record_paragraphs;
    try {
        ed.lines.reserve_more(std::max<std::size_t>(records, 1));
    } catch (const std::bad_alloc&) {
        throw no_room;
    }
}

}  // namespace kalmir
