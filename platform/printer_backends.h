#pragma once
// The two real printers behind open_printer: a file or device, and a command that takes
// the bytes on its standard input. Both write without blocking and count how long the
// printer has taken nothing, to give up after the time-out.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/printer.h"

namespace platform {

// How long a printer has gone without taking anything.
class StallClock {
  public:
    explicit StallClock(std::chrono::milliseconds timeout) : timeout_(timeout) {}
    void progress() { since_.reset(); }
    // Nothing went out this time: true once that has lasted the time-out.
    bool stalled();

  private:
    std::chrono::milliseconds timeout_;
    std::optional<std::chrono::steady_clock::time_point> since_;
};

// Writes what a non-blocking descriptor takes now; the value is the number of bytes
// written, also on an error. For a pipe (`is_pipe`) a broken pipe is an error
// (write_fault), never a signal.
DosResult<std::size_t> write_available(int fd, std::span<const std::uint8_t> bytes, bool is_pipe);

// Waits at most `limit` for room to write to the descriptor.
void wait_writable(int fd, std::chrono::milliseconds limit);

// Appends to a file, or writes to a device or FIFO. The file is opened at the first offer
// of a run and closed by the hand-over. A path under /dev/ is never created: an unplugged
// printer is an error, not a new file.
class FilePrinter : public Printer {
  public:
    FilePrinter(std::string path, std::chrono::milliseconds timeout)
        : path_(std::move(path)), stall_(timeout) {}
    ~FilePrinter() override;
    DosResult<std::size_t> offer(std::span<const std::uint8_t> bytes) override;
    DosResult<HandOver> hand_over() override;
    void abandon() override;
    void wait(std::chrono::milliseconds limit) override;

  private:
    std::string path_;
    StallClock stall_;
    int fd_ = -1;
    bool is_pipe_ = false;  // a FIFO or socket rather than a file or device
};

// Runs "/bin/sh -c command" in a process group of its own at the first offer of a run and
// writes to its standard input; the hand-over closes that input (which submits the job) and
// waits for the command to end with status 0. The command's own output is discarded so that
// it cannot disturb the screen. Every byte of the run is kept until the hand-over succeeds:
// a command that broke its pipe or failed is started again and given the whole run, so
// that one run is always one complete job. A command that is given up, or still running
// when the printer goes, is stopped with its whole process group.
class CommandPrinter : public Printer {
  public:
    CommandPrinter(std::string command, std::chrono::milliseconds timeout)
        : command_(std::move(command)), timeout_(timeout), stall_(timeout) {}
    ~CommandPrinter() override;
    DosResult<std::size_t> offer(std::span<const std::uint8_t> bytes) override;
    DosResult<HandOver> hand_over() override;
    void abandon() override;
    void wait(std::chrono::milliseconds limit) override;

  private:
    using Clock = std::chrono::steady_clock;
    DosError start();
    // Gives the running command what it takes now of the part of the run it has not had.
    DosError catch_up();
    // The command broke its pipe or failed: it is stopped, and the next start gets the
    // whole run again.
    void lose_command();
    // The command whose input was closed has ended (and is reaped).
    void forget_command(bool well);
    // Stops the running command and its process group; it is reaped later.
    void stop_command();
    // Reaps stopped commands, killing those that do not end after a grace period.
    void reap_stopped();
    bool feeding() const { return input_ >= 0; }

    std::string command_;
    std::chrono::milliseconds timeout_;
    StallClock stall_;
    std::vector<std::uint8_t> run_;  // every byte the run has taken
    std::size_t fed_ = 0;            // how many of them the running command has had
    pid_t pid_ = -1;                 // the running command, also its process group
    int input_ = -1;                 // its standard input, until the hand-over closes it
    Clock::time_point closed_at_{};  // when the hand-over closed it
    struct Stopping {
        pid_t pid;
        Clock::time_point since;
    };
    std::vector<Stopping> stopping_;
};

}  // namespace platform
