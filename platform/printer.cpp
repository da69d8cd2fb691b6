// The printer's waiting forms, the capturing printer of the tests, and the choice of the
// real printer from the setting.
#include "platform/printer.h"

#include <cstdlib>

#include "platform/printer_backends.h"

namespace platform {
namespace {

// The longest one wait of the waiting forms lasts before the printer is asked again.
constexpr std::chrono::milliseconds waiting_step{50};

}  // namespace

// Offers whatever is still unsent and adds each count to the running total. On an error the total
// replaces the error's own value, so 60 of 100 bytes taken before a failure reports 60.
DosResult<std::size_t> Printer::write(std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    for (;;) {
        auto r = offer(bytes.subspan(done));
        done += r.value;
        if (!r.ok()) {
            r.value = done;
            return r;
        }
        // A busy printer takes 0 without an error; after waiting up to 50 ms the rest is offered
        // again, and only the printer's own time-out turns a long stall into an error.
        if (done == bytes.size()) return done;
        wait(waiting_step);
    }
}

DosError Printer::end_job() {
    for (;;) {
        auto r = hand_over();
        if (!r.ok()) {
            // Abandoning before returning stops a command still running, so a failed run never
            // lingers.
            abandon();
            return r.error;
        }
        if (r.value == HandOver::done) return DosError::none;
        wait(waiting_step);
    }
}

DosResult<std::size_t> CapturePrinter::offer(std::span<const std::uint8_t> bytes) {
    // Each failing offer takes nothing, so the caller's count stays at what earlier offers took.
    if (failures_ > 0) {
        --failures_;
        DosResult<std::size_t> r(DosError::drive_not_ready);
        r.value = 0;
        return r;
    }
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return bytes.size();
}

DosResult<HandOver> CapturePrinter::hand_over() {
    if (hand_over_failures_ > 0) {
        --hand_over_failures_;
        return DosError::write_fault;
    }
    ++jobs_;
    return HandOver::done;
}

void CapturePrinter::abandon() {
    ++abandoned_;
}

std::unique_ptr<Printer> open_printer(std::string_view setting, std::chrono::milliseconds timeout) {
    // A leading '|' names a command, given without the bar.
    if (!setting.empty() && setting.front() == '|') {
        return std::make_unique<CommandPrinter>(std::string(setting.substr(1)), timeout);
    }
    return std::make_unique<FilePrinter>(
        setting.empty() ? default_printer_file : std::string(setting), timeout);
}

std::unique_ptr<Printer> open_configured_printer() {
    const char* setting = std::getenv("KALMIR_PRINTER");
    // An unset variable reads as empty: the default file, with the default time-out.
    return open_printer(setting ? setting : "");
}

}  // namespace platform
