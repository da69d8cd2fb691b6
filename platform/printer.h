#pragma once
// The DOS standard printer device. Where the bytes go is a setting (KALMIR_PRINTER): a file
// or device path, or "|command" to hand them to a command's standard input (for example
// "|lp -d NAME -o raw"); with nothing set, the file PRN.OUT in the current directory.
//
// A print run is offered to the printer piece by piece and then handed over. Both steps
// never wait, so that a dialog can go on reading keys (Esc gives up) and a print can run
// in the background of typing; the waiting forms write() and end_job() are built on them.
// A printer that cannot be opened, stops taking bytes for the time-out, breaks its pipe, or
// whose command fails, reports an error, so the caller can show its own message and retry;
// it never blocks for ever, and no command it started outlives it.
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_error.h"

namespace platform {

// How far a hand-over has come.
enum class HandOver : std::uint8_t { pending, done };

class Printer {
  public:
    virtual ~Printer() = default;

    // Offers bytes without waiting; the value is how many the printer took (0 while it is
    // busy). An error means the printer failed: it cannot be opened, its pipe broke, or it
    // has taken nothing for the time-out (drive_not_ready, until it takes bytes again). The
    // bytes it took stay taken: offer only the rest again.
    virtual DosResult<std::size_t> offer(std::span<const std::uint8_t> bytes) = 0;
    // Ends the run without waiting: pending until everything taken has been handed on (a
    // command printer: its input closed and the command ended with status 0), then done and
    // the next offer starts a new run. An error means the hand-over failed (the command
    // ended with another status, or has not ended within the time-out); calling again
    // retries it: a command printer runs its command again with the whole run.
    virtual DosResult<HandOver> hand_over() = 0;
    // Gives the run up: nothing more of it goes out, a command still running is stopped.
    virtual void abandon() = 0;
    // Waits at most `limit` for the printer to get on (room for more bytes, a command
    // ending), for loops that read keys in between; returns at once when there is nothing
    // to wait for.
    virtual void wait(std::chrono::milliseconds limit) = 0;

    // Sends all bytes, waiting while the printer is busy (never longer than its time-out
    // without progress). On an error the value is the number of bytes it took.
    DosResult<std::size_t> write(std::span<const std::uint8_t> bytes);
    // Ends the run, waiting for the hand-over; a run whose hand-over fails is abandoned.
    DosError end_job();
};

// Collects the printed bytes, for tests; can be told to fail.
class CapturePrinter : public Printer {
  public:
    DosResult<std::size_t> offer(std::span<const std::uint8_t> bytes) override;
    DosResult<HandOver> hand_over() override;
    void abandon() override;
    void wait(std::chrono::milliseconds) override {}

    // The next `count` offers fail with DosError::drive_not_ready.
    void fail_next(int count) { failures_ = count; }
    // The next `count` hand-overs fail with DosError::write_fault (a failing command).
    void fail_hand_overs(int count) { hand_over_failures_ = count; }
    // Every byte taken, run after run.
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    // Runs handed over and runs given up.
    int jobs() const { return jobs_; }
    int abandoned() const { return abandoned_; }

  private:
    std::vector<std::uint8_t> bytes_;
    int failures_ = 0;
    int hand_over_failures_ = 0;
    int jobs_ = 0;
    int abandoned_ = 0;
};

// The default printer file when KALMIR_PRINTER is not set.
inline constexpr const char* default_printer_file = "PRN.OUT";
// How long a printer may refuse bytes (or a command take to finish its run) before the
// caller hears of it.
inline constexpr std::chrono::milliseconds default_printer_timeout{10000};

// The printer a setting names (see above); an empty setting means the default file.
// Nothing is opened or started before the first offer.
std::unique_ptr<Printer> open_printer(std::string_view setting,
                                      std::chrono::milliseconds timeout = default_printer_timeout);
// The printer named by KALMIR_PRINTER.
std::unique_ptr<Printer> open_configured_printer();

}  // namespace platform
