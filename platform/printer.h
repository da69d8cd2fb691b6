#pragma once
// The DOS standard printer device. Where the bytes go is a setting (KALMIR_PRINTER): a file
// or device path, or "|command" to hand them to a command's standard input (for example
// "|lp -d NAME -o raw"); with nothing set, the file PRN.OUT in the current directory.
// A printer that cannot be opened or stops taking bytes reports an error, so the caller can
// show its own message and retry; it never blocks forever.
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_error.h"

namespace platform {

class Printer {
  public:
    virtual ~Printer() = default;
    // Sends bytes to the printer. On an error the value is the number of bytes it took
    // before failing, so a retry sends only the rest.
    virtual DosResult<std::size_t> write(std::span<const std::uint8_t> bytes) = 0;
    // Ends a print run: everything sent is handed on (a command printer submits its job).
    virtual DosError end_job() = 0;
};

// Collects the printed bytes, for tests; can be told to fail.
class CapturePrinter : public Printer {
  public:
    DosResult<std::size_t> write(std::span<const std::uint8_t> bytes) override;
    DosError end_job() override;
    // The next `count` writes fail with DosError::drive_not_ready.
    void fail_next(int count) { failures_ = count; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    int jobs() const { return jobs_; }

  private:
    std::vector<std::uint8_t> bytes_;
    int failures_ = 0;
    int jobs_ = 0;
};

// The default printer file when KALMIR_PRINTER is not set.
inline constexpr const char* default_printer_file = "PRN.OUT";
// How long a printer may refuse bytes (or a command take to finish its job) before the
// caller hears of it.
inline constexpr std::chrono::milliseconds default_printer_timeout{10000};

// The printer a setting names (see above); an empty setting means the default file.
// Nothing is opened or started before the first write.
std::unique_ptr<Printer> open_printer(std::string_view setting,
                                      std::chrono::milliseconds timeout = default_printer_timeout);
// The printer named by KALMIR_PRINTER.
std::unique_ptr<Printer> open_configured_printer();

}  // namespace platform
