#pragma once
// Lining up the label sheet in the printer (menu key F9, and from within printing): a row
// of numbers printed across the top label tells the spaces before the first label, and the
// paper is then moved on to the top of the next label.
#include "labels/label_setup.h"
#include "labels/ui.h"
#include "platform/printer.h"

namespace marquet {

// False when the user left with Esc; then the left offset is what it was before.
// `sheet_rows_used` becomes 1 after the paper moved on: the top label has been used.
bool position_sheet(Ui& ui, platform::Printer& printer, LabelSetup& setup, int& sheet_rows_used);

}  // namespace marquet
