#pragma once
// The bytes of the stream form of text, the form files hold and lines are exchanged in:
// line ends, page lines, TAB, and the marker byte with the code after it (a printer marker,
// or a special line of type t as t + 12).
#include "editor/text/line_record.h"

namespace kalmir::stream_form {

inline constexpr int cr = 0x0D;
inline constexpr int lf = 0x0A;
inline constexpr int ff = 0x0C;  // a page line, alone or with LF (absolute) or BEL (relative)
inline constexpr int bel = 0x07;
inline constexpr int tab = 0x09;
inline constexpr int marker_prefix = 0xFF;

// The code after 0xFF of a special line.
constexpr int special_code(SpecialLineType t) {
    return static_cast<int>(t) + 12;
}
constexpr bool is_marker_code(int k) {
    return k >= 0x01 && k <= 0x0C;
}
constexpr bool is_special_code(int k) {
    return k >= special_code(SpecialLineType::start) &&
           k <= special_code(SpecialLineType::end_no_print);
}

}  // namespace kalmir::stream_form
