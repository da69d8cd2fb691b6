#pragma once
// PrinterSink: print output to the printer path (KALMIR_PRINTER: a file, a device or a
// command). This is the one place where the print engine meets the platform's printer.
// The printer is written without waiting: when it takes nothing the sink is busy, and only
// when it has taken nothing for the stall limit does the sink report a failure, so that a
// background print never holds up typing. Bytes are gathered into small blocks.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "editor/print/print_sink.h"
#include "platform/printer.h"

namespace kalmir {

// The printer a setting names, opened for the print engine (its offers never wait).
std::unique_ptr<platform::Printer> open_engine_printer(std::string_view setting);

class PrinterSink : public PrintSink {
  public:
    static constexpr std::size_t block_bytes = 512;

    // `printer` must outlive the sink. `stall_limit`: how long the printer may take
    // nothing before it counts as failed.
    explicit PrinterSink(platform::Printer& printer,
                         std::chrono::milliseconds stall_limit = platform::default_printer_timeout)
        : printer_(printer), stall_limit_(stall_limit) {}

    SinkWrite write(std::span<const std::uint8_t> bytes) override;
    SinkStatus flush() override;
    SinkStatus close() override;
    void abandon() override;

  private:
    // Offers the gathered bytes to the printer once.
    SinkStatus push();

    platform::Printer& printer_;
    std::chrono::milliseconds stall_limit_;
    std::vector<std::uint8_t> pending_;
    bool stalled_ = false;
    std::chrono::steady_clock::time_point stalled_since_{};
};

}  // namespace kalmir
