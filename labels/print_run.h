#pragma once
// Printing labels (menu key F10): the source (asked for when none is open), the output,
// the copies, aligning the sheet, and then each label shown, asked for and placed in its
// row of labels, with sets or duplicates, new sheets, backing up through the last labels
// and the end of the source.
#include "labels/label_setup.h"
#include "labels/label_source.h"
#include "labels/ui.h"
#include "platform/dos_files.h"
#include "platform/printer.h"

namespace marquet {

struct PrintContext {
    Ui& ui;
    const platform::DosFileSystem& files;
    platform::Printer& printer;
    LabelSetup& setup;
    LabelSource& source;
};

void print_labels(PrintContext& context);

// Menu key F9: positioning on its own, the printer's job handed on at the end.
void position_sheet_from_menu(PrintContext& context);

}  // namespace marquet
