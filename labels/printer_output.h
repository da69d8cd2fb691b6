#pragma once
// Printing from a dialog: bytes are sent and the run handed over without ever blocking the
// keyboard. While the printer does not take them (or its command fails),
// "Make sure your printer is on." is shown and they are sent again, until the printer takes
// them or the user gives up with Esc, which gives up the whole run.
#include <cstdint>
#include <span>
#include <string_view>

#include "labels/ui.h"
#include "platform/printer.h"

namespace marquet {

// True when every byte was taken; false when the user pressed Esc (the run is given up).
bool send_to_printer(Ui& ui, platform::Printer& printer, std::span<const std::uint8_t> bytes);
bool send_to_printer(Ui& ui, platform::Printer& printer, std::string_view bytes);
// Ends the run: true once the printer has it; false when the user pressed Esc (the run is
// given up, a print command stopped).
bool finish_printing(Ui& ui, platform::Printer& printer);

}  // namespace marquet
