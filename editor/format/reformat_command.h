#pragma once
// The reformat commands on the line records: a range of marked lines refilled, justified or
// centred in place (Alt R, Alt J, Alt V), and the paragraph around the cursor (Ctrl R,
// Ctrl J, Ctrl V) with the walk to the next paragraph. The questions, the marking checks and
// the messages stay with the caller; the whoops ring, the room and the file table are
// reached through the FormatHost.
#include <string_view>

#include "editor/format/format_host.h"
#include "editor/format/paragraph.h"
#include "editor/format/reformat.h"

namespace kalmir {

struct LinesReformatted {
    ReformatStatus status = ReformatStatus::ok;
    RecordIndex last;  // the last new line (ok only)
    std::size_t line_count = 0;
    bool markers_lost = false;  // "Some Print Markers have been lost.  Press a key to continue."
};

// Alt R / J / V on the lines [first, last]: up to the first ten lines saved in the whoops
// ring, special lines refused, the room for the new lines claimed, then the lines replaced.
// With a status other than ok nothing has changed.
LinesReformatted reformat_lines(LineArea& lines, RecordIndex first, RecordIndex last,
                                const ReformatSettings& settings, FormatHost& host,
                                Reformatter& reformatter);

enum class ParagraphStatus {
    done,
    no_reformat,  // "Attempting Auto-Reformat of paragraph marked NO reformat!"
    refused,      // the refill refused the range (see lines.status)
};

struct ParagraphReformatted {
    ParagraphStatus status = ParagraphStatus::done;
    Paragraph paragraph;  // as found, before the refill
    LinesReformatted lines;
    NextParagraph next;  // where the cursor goes (done only)
};

// Ctrl R / J / V on the paragraph around `cursor` in `file`: R and J indent the first line
// (`settings.first_line_indent` is set for them), V refills with no indent and centres.
// `settings.mode` says which.
ParagraphReformatted reformat_paragraph(LineArea& lines, FileSpan file, RecordIndex cursor,
                                        ReformatSettings settings, FormatHost& host,
                                        Reformatter& reformatter);

inline constexpr std::string_view paragraph_marked_no_reformat =
    "Attempting Auto-Reformat of paragraph marked NO reformat!";
inline constexpr std::string_view print_markers_lost =
    "Some Print Markers have been lost.  Press a key to continue.";

}  // namespace kalmir
