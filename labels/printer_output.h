#pragma once
// Sending bytes to the printer (or another output) from a dialog: while the output does not
// take them, a message says so and they are sent again, until they are taken or the user
// gives up with Esc.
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

bool send_to_printer(Ui& ui, platform::Printer& printer, std::span<const std::uint8_t> bytes,
                     const RefusalMessage& message = {});
bool send_to_printer(Ui& ui, platform::Printer& printer, std::string_view bytes,
                     const RefusalMessage& message = {});

std::span<const std::uint8_t> as_bytes(std::string_view text);

}  // namespace marquet
