/*
 * Tests three consecutive bytes for a sentence end: a period, question mark or exclamation mark
 * after a byte above space, or a closing quote or bracket right after one of those, followed by a
 * space or CR.
 */
#include "editor/format/sentence_end.h"

namespace kalmir {
namespace {

bool ends_sentence(std::uint8_t c) {
    return c == '.' || c == '?' || c == '!';
}
bool closes_sentence(std::uint8_t c) {
    return c == '"' || c == ')' || c == '\'';
}

}  // namespace

bool sentence_end_test(std::uint8_t before_last, std::uint8_t last, std::uint8_t next) {
    if (next != format_byte::space && next != format_byte::cr) return false;
    if (ends_sentence(last)) return before_last > format_byte::space;
    return closes_sentence(last) && ends_sentence(before_last);
}

}  // namespace kalmir
