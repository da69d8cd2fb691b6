/*
 * Finds paragraphs as runs of non-empty ordinary records. find_paragraph grows a range outward
 * from one line, staying inside the file's Start and End records, and flags it when a no-reformat
 * line touches it. next_paragraph scans forward from rebuilt text for the next such run that lies
 * outside a no-reformat region.
 */
#include "editor/format/paragraph.h"

#include <algorithm>

namespace kalmir {
namespace {

bool is_paragraph_text(ConstRecordView r) {
    return !r.is_special() && r.text_length() > 0;
}

}  // namespace

Paragraph find_paragraph(const LineArea& lines, FileSpan file, RecordIndex line) {
    Paragraph p{line, line, false};
    // The downward walk stops at whichever comes first: the file's End record or the end of the
    // area.
    const RecordIndex stop_below = std::min(file.end, lines.end());
    // The walk never goes above file.start + 1, so the Start record never becomes part of a
    // paragraph.
    while (p.first > file.start + 1 && is_paragraph_text(lines[p.first - 1]))
        --p.first;
    while (p.last + 1 < stop_below && is_paragraph_text(lines[p.last + 1]))
        ++p.last;
    if (p.first > file.start && lines[p.first - 1].type() == SpecialLineType::begin_no_reformat)
        p.no_reformat = true;
    if (p.last + 1 < lines.end() && lines[p.last + 1].type() == SpecialLineType::end_no_reformat)
        p.no_reformat = true;
    return p;
}

NextParagraph next_paragraph(const LineArea& lines, FileSpan file, RecordIndex after_rebuilt) {
    bool in_no_reformat = false;
    for (RecordIndex i = after_rebuilt; i < lines.end(); ++i) {
        auto r = lines[i];
        auto type = r.type();
        if (type == SpecialLineType::end || i == file.end)
            return {NextParagraphStatus::last_available, i};
        // Begin and End NO Reformat lines are special, so they are never found themselves. The
        // flag only hides the text between them.
        if (type == SpecialLineType::begin_no_reformat) in_no_reformat = true;
        if (type == SpecialLineType::end_no_reformat) in_no_reformat = false;
        if (!in_no_reformat && is_paragraph_text(r)) return {NextParagraphStatus::found, i};
    }
    return {NextParagraphStatus::buffer_end, after_rebuilt};
}

}  // namespace kalmir
