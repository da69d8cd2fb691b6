#pragma once
// The two real printers behind open_printer: a file or device, and a command that takes
// the bytes on its standard input. Both write without blocking and give up after a time-out.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/printer.h"

namespace platform {

// Writes all bytes to a non-blocking descriptor, waiting at most `timeout` for it to take
// more. On an error the value is the number of bytes written. For a pipe (`is_pipe`) a
// broken pipe is an error (write_fault), never a signal.
DosResult<std::size_t> write_within(int fd, std::span<const std::uint8_t> bytes,
                                    std::chrono::milliseconds timeout, bool is_pipe);

// Appends to a file, or writes to a device or FIFO. The file is opened at the first write
// of a run and closed by end_job. A path under /dev/ is never created: an unplugged
// printer is an error, not a new file.
class FilePrinter : public Printer {
  public:
    FilePrinter(std::string path, std::chrono::milliseconds timeout)
        : path_(std::move(path)), timeout_(timeout) {}
    ~FilePrinter() override;
    DosResult<std::size_t> write(std::span<const std::uint8_t> bytes) override;
    DosError end_job() override;

  private:
    std::string path_;
    std::chrono::milliseconds timeout_;
    int fd_ = -1;
    bool is_pipe_ = false;  // a FIFO or socket rather than a file or device
};

// Runs "/bin/sh -c command" at the first write of a job and writes to its standard input;
// end_job closes that input (which submits the job), waits for the command and reports a
// failing exit status. The command's own output is discarded so that it cannot disturb
// the screen. A command that stops reading is ended at the write that fails; the next
// write starts it again for the rest.
class CommandPrinter : public Printer {
  public:
    CommandPrinter(std::string command, std::chrono::milliseconds timeout)
        : command_(std::move(command)), timeout_(timeout) {}
    ~CommandPrinter() override;
    DosResult<std::size_t> write(std::span<const std::uint8_t> bytes) override;
    DosError end_job() override;

  private:
    DosError start();
    // Closes the command's input and waits for it at most `wait`: a failing exit status is
    // an error. A command still busy then is left to finish its work and reaped later.
    DosError finish(std::chrono::milliseconds wait);
    void reap_finished();

    std::string command_;
    std::chrono::milliseconds timeout_;
    pid_t pid_ = -1;
    int stdin_fd_ = -1;
    std::vector<pid_t> busy_;  // commands whose input is closed but that have not ended
};

}  // namespace platform
