#pragma once
// Word wrap while typing: before a character is typed into a line that has no room left, the
// last word (or words) past the last gap at or left of the right margin move to the line
// below, joining its text or on a new line, with their printer markers and the marked-area
// ends lying in them; the cursor follows the text it stood in.
#include <cstdint>
#include <string_view>

#include "editor/format/format_host.h"
#include "editor/state/margin_settings.h"
#include "editor/state/marked_area.h"
#include "editor/text/line_area.h"

namespace kalmir {

enum class TypingMode { insert, overtype };

struct WrapRequest {
    RecordIndex line;          // the cursor line
    TextColumn column{1};      // the cursor's text column
    std::uint8_t typed = ' ';  // the character about to be typed
    TypingMode mode = TypingMode::insert;
    // Enter mode "Add->Prev Bgn": new lines start under the first character of the cursor
    // line (when it stands at L or right of it) instead of at L.
    bool indent_as_line = false;
};

enum class WrapStatus {
    not_needed,   // the character goes in where the cursor is
    wrapped,      // text moved; the character goes in at the returned place
    line_opened,  // an empty line was opened below and the cursor moved to it (a gap typed
                  // past R is then dropped, and a gap following it swallowed)
    line_full,    // no place to break: beep, "This line is already full", character refused
};

struct WrapOutcome {
    WrapStatus status = WrapStatus::not_needed;
    RecordIndex line;  // where the character goes
    TextColumn column{1};
    bool markers_lost = false;  // beep, "Word-wrap caused printer marker(s) to be lost."
};

// The one wrap entry point of typing, called for every typed character while word wrap is
// on. Insert mode with the cursor at or left of R wraps while the line's text reaches R;
// otherwise (overtype, or the cursor right of R) the wrap runs when the cursor stands right
// of R. `mark` (may be null) is the marked area to keep in step.
WrapOutcome wrap_for_typing(LineArea& lines, const WrapRequest& request,
                            const MarginSettings& margins, FormatHost& host, MarkedArea* mark);

inline constexpr std::string_view line_already_full = "This line is already full";
inline constexpr std::string_view wrap_lost_markers =
    "Word-wrap caused printer marker(s) to be lost.";

}  // namespace kalmir
