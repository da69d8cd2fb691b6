#pragma once
// The measuring sheet: rows of numbers printed so that the user can count the lines and
// columns of a label sheet.
#include <string>

#include "labels/label_setup.h"
#include "labels/ui.h"
#include "platform/printer.h"

namespace marquet {

// The printed text of the sheet: a ruler line and 25 numbered lines, each ending CR LF.
std::string measuring_sheet_text();

// Asks for a sheet of paper, sends the printer setup codes and the sheet and hands the run
// over (retrying while the printer is not ready or its command fails), then waits for a
// key. Esc at the first question, or at any time before the printer has the sheet, gives up.
void print_measuring_sheet(Ui& ui, platform::Printer& printer, const LabelSetup& setup);

}  // namespace marquet
