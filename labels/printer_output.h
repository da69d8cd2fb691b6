#pragma once
// Sending bytes to the printer (or another output) from a dialog, and handing the printer
// the finished run, without ever shutting the keyboard: while the output does not take the
// bytes (or the printer's command fails), a message says so and they are sent again, until
// they are taken or the user gives up with Esc.
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "labels/ui.h"
#include "platform/printer.h"

namespace marquet {

// What is shown while the output refuses bytes, and where.
struct RefusalMessage {
    std::string_view text = "Make sure your printer is on.";
    int row = 20;
    int col = 25;
    int note_row = 21;  // "(Press Esc to stop printing.)"
    int note_col = 25;
};

using WriteBytes = std::function<platform::DosResult<std::size_t>(std::span<const std::uint8_t>)>;

// True when every byte was taken; false when the user pressed Esc while they were refused.
bool send_with_retry(Ui& ui, const WriteBytes& write, std::span<const std::uint8_t> bytes,
                     const RefusalMessage& message);

// True when every byte was taken; false when the user pressed Esc. The run stays as it is:
// finish_printing hands it over, Printer::abandon gives it up.
bool send_to_printer(Ui& ui, platform::Printer& printer, std::span<const std::uint8_t> bytes,
                     const RefusalMessage& message = {});
bool send_to_printer(Ui& ui, platform::Printer& printer, std::string_view bytes,
                     const RefusalMessage& message = {});
// Ends the run: true once the printer has it (a print command has ended well); false when
// the user pressed Esc (the run is given up, a print command stopped).
bool finish_printing(Ui& ui, platform::Printer& printer, const RefusalMessage& message = {});

std::span<const std::uint8_t> as_bytes(std::string_view text);

}  // namespace marquet
