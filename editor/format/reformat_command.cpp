/*
 * Drives the reformat commands on the LineArea through FormatHost. reformat_lines saves up to ten
 * lines for whoops, refuses ranges of 64 KB or more, builds the replacement, claims room for it,
 * splices it in and reports the size change to the host. reformat_paragraph finds the cursor's
 * paragraph, adjusts the settings for the paragraph commands, and after rebuilding looks for the
 * next paragraph.
 */
#include "editor/format/reformat_command.h"

#include <algorithm>

namespace kalmir {
namespace {

constexpr std::size_t lines_kept_for_whoops = 10;

}  // namespace

LinesReformatted reformat_lines(LineArea& lines, RecordIndex first, RecordIndex last,
                                const ReformatSettings& settings, FormatHost& host,
                                Reformatter& reformatter) {
    LinesReformatted out;
    const auto old_count = static_cast<std::size_t>(last - first) + 1;
    // The first ten lines are saved even when the range is then refused.
    for (std::size_t k = 0; k < std::min(old_count, lines_kept_for_whoops); ++k)
        host.save_line(first + static_cast<std::ptrdiff_t>(k));
    if (range_spans_64k(first, last, lines.geometry())) {
        out.status = ReformatStatus::range_too_large;
        return out;
    }
    const ReformatResult& result = reformatter.run(lines, first, last, settings);
    out.status = result.status;
    if (result.status != ReformatStatus::ok) return out;
    // claim_room may end the command. It comes before replace_lines, so nothing has changed when
    // it does.
    host.claim_room(result.extra_records(old_count));
    const std::ptrdiff_t delta = replace_lines(lines, first, last, result.records);
    if (delta != 0) host.lines_replaced(first, delta);
    out.line_count = result.line_count;
    out.last = first + static_cast<std::ptrdiff_t>(result.line_count) - 1;
    out.markers_lost = result.markers_lost;
    return out;
}

ParagraphReformatted reformat_paragraph(LineArea& lines, FileSpan file, RecordIndex cursor,
                                        ReformatSettings settings, FormatHost& host,
                                        Reformatter& reformatter) {
    ParagraphReformatted out;
    out.paragraph = find_paragraph(lines, file, cursor);
    if (out.paragraph.no_reformat) {
        out.status = ParagraphStatus::no_reformat;
        return out;
    }
    // Paragraph commands always indent the first line, except when centring, which also drops the
    // indent column.
    settings.first_line_indent = settings.mode != FormatMode::centre;
    if (settings.mode == FormatMode::centre) settings.margins.indent = TextColumn{0};
    out.lines =
        reformat_lines(lines, out.paragraph.first, out.paragraph.last, settings, host, reformatter);
    if (out.lines.status != ReformatStatus::ok) {
        out.status = ParagraphStatus::refused;
        return out;
    }
    const std::ptrdiff_t delta = static_cast<std::ptrdiff_t>(out.lines.line_count) -
                                 (out.paragraph.last - out.paragraph.first + 1);
    // file is a copy. Its end is moved by the change in line count so that the scan stops at the
    // moved End record. For example, 4 lines rebuilt into 6 move it down by 2.
    file.end += delta;
    out.next = next_paragraph(lines, file, out.lines.last + 1);
    return out;
}

}  // namespace kalmir
