#pragma once
// Justifying and centring one line between the margins, in place: justification widens the
// gaps after punctuation first, then the word gaps alternately from the left and the right;
// centring moves the text right by half the room left. Printer markers move with their
// characters.
#include "editor/state/margin_settings.h"
#include "editor/text/line_record.h"

namespace kalmir {

// Stretches an ordinary line so that it ends at the right margin. Empty lines, lines that
// already reach it and lines with no gap between words right of L stay as they are. Hard
// spaces and indent placeholders are not gaps.
void justify_line(RecordView line, const MarginSettings& margins);

// Moves the text of an ordinary line right so that it stands in the middle between the
// margins (an odd column goes to the right side). Empty lines and lines reaching the right
// margin stay as they are.
void centre_line(RecordView line, const MarginSettings& margins);

}  // namespace kalmir
