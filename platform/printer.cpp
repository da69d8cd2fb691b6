#include "platform/printer.h"

#include <cstdlib>

#include "platform/printer_backends.h"

namespace platform {

DosResult<std::size_t> CapturePrinter::write(std::span<const std::uint8_t> bytes) {
    if (failures_ > 0) {
        --failures_;
        DosResult<std::size_t> r(DosError::drive_not_ready);
        r.value = 0;
        return r;
    }
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return bytes.size();
}

DosError CapturePrinter::end_job() {
    ++jobs_;
    return DosError::none;
}

std::unique_ptr<Printer> open_printer(std::string_view setting, std::chrono::milliseconds timeout) {
    if (!setting.empty() && setting.front() == '|') {
        return std::make_unique<CommandPrinter>(std::string(setting.substr(1)), timeout);
    }
    return std::make_unique<FilePrinter>(
        setting.empty() ? default_printer_file : std::string(setting), timeout);
}

std::unique_ptr<Printer> open_configured_printer() {
    const char* setting = std::getenv("KALMIR_PRINTER");
    return open_printer(setting ? setting : "");
}

}  // namespace platform
