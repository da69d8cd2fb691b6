#pragma once
// Lining up the label sheet in the printer (menu key F9, and from within printing): a row
// of numbers printed across the top label tells the spaces before the first label, and the
// paper is then moved on to the top of the next label.
#include "labels/label_setup.h"
#include "labels/printer_output.h"
#include "labels/ui.h"
#include "platform/printer.h"

namespace marquet {

// Where positioning says that the printer does not take its lines.
inline constexpr RefusalMessage positioning_printer_off{"Make sure your printer is on.", 24, 25, 23,
                                                        25};

// False when the user left with Esc; then the left offset is what it was before.
// `sheet_rows_used` becomes 1 after the paper moved on: the top label has been used.
bool position_sheet(Ui& ui, platform::Printer& printer, LabelSetup& setup, int& sheet_rows_used);

}  // namespace marquet
