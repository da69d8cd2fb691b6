#pragma once
// Sending bytes to the printer from a dialog: while the printer does not take them,
// "Make sure your printer is on." is shown and they are sent again, until the printer
// takes them or the user gives up with Esc.
#include <cstdint>
#include <span>
#include <string_view>

#include "labels/ui.h"
#include "platform/printer.h"

namespace marquet {

// True when every byte was taken; false when the user pressed Esc while the printer
// refused them.
bool send_to_printer(Ui& ui, platform::Printer& printer, std::span<const std::uint8_t> bytes);
bool send_to_printer(Ui& ui, platform::Printer& printer, std::string_view bytes);

}  // namespace marquet
