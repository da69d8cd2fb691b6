// The file or device printer, and the writing without waiting that both printers share.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <optional>

#include "platform/printer_backends.h"

namespace platform {
namespace {

// While alive, a broken pipe gives EPIPE instead of killing the program: SIGPIPE is
// blocked in this thread, and one raised by our own write is taken off before unblocking.
// Nothing changes for other threads or for commands started later. Where SIGPIPE is
// ignored already (while the terminal is held) it costs one system call.
class BrokenPipeGuard {
  public:
    BrokenPipeGuard() {
        struct sigaction current {};
        ::sigaction(SIGPIPE, nullptr, &current);
        if (current.sa_handler == SIG_IGN) return;
        active_ = true;
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe_, &old_);
        sigset_t pending;
        sigpending(&pending);
        was_pending_ = sigismember(&pending, SIGPIPE) == 1;
    }
    ~BrokenPipeGuard() {
        if (!active_) return;
        sigset_t pending;
        sigpending(&pending);
        if (!was_pending_ && sigismember(&pending, SIGPIPE) == 1) {
            timespec zero{};
            sigtimedwait(&pipe_, nullptr, &zero);
        }
        pthread_sigmask(SIG_SETMASK, &old_, nullptr);
    }
    BrokenPipeGuard(const BrokenPipeGuard&) = delete;
    BrokenPipeGuard& operator=(const BrokenPipeGuard&) = delete;

  private:
    bool active_ = false;
    sigset_t pipe_{};
    sigset_t old_{};
    bool was_pending_ = false;
};

DosResult<std::size_t> failed(DosError error, std::size_t done) {
    DosResult<std::size_t> r(error);
    r.value = done;
    return r;
}

DosError write_error(int err) {
    return err == ENOSPC || err == EDQUOT || err == EFBIG ? DosError::disk_full
                                                          : DosError::write_fault;
}

}  // namespace

bool StallClock::stalled() {
    auto now = std::chrono::steady_clock::now();
    if (!since_) since_ = now;
    return now - *since_ >= timeout_;
}

DosResult<std::size_t> write_available(int fd, std::span<const std::uint8_t> bytes, bool is_pipe) {
    // The guard costs a few system calls; the editor prints one byte per write.
    std::optional<BrokenPipeGuard> guard;
    if (is_pipe) guard.emplace();
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return failed(write_error(errno), done);
        break;  // full for now
    }
    return done;
}

void wait_writable(int fd, std::chrono::milliseconds limit) {
    pollfd p{fd, POLLOUT, 0};
    ::poll(&p, 1, static_cast<int>(std::clamp<std::int64_t>(limit.count(), 0, INT_MAX)));
}

FilePrinter::~FilePrinter() {
    if (fd_ >= 0) ::close(fd_);
}

DosResult<std::size_t> FilePrinter::offer(std::span<const std::uint8_t> bytes) {
    if (fd_ < 0) {
        int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        if (path_.rfind("/dev/", 0) != 0) flags |= O_CREAT;
        fd_ = ::open(path_.c_str(), flags, 0644);
        if (fd_ < 0) return failed(DosError::drive_not_ready, 0);
        struct stat st {};
        is_pipe_ = ::fstat(fd_, &st) != 0 || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode);
    }
    auto r = write_available(fd_, bytes, is_pipe_);
    if (r.value > 0) stall_.progress();
    if (!r.ok()) {
        // After a real error the next offer opens the printer again.
        abandon();
        return r;
    }
    if (r.value == 0 && !bytes.empty() && stall_.stalled())
        return failed(DosError::drive_not_ready, 0);
    return r;
}

DosResult<HandOver> FilePrinter::hand_over() {
    stall_.progress();
    if (fd_ < 0) return HandOver::done;
    int rc = ::close(fd_);
    fd_ = -1;
    if (rc != 0) return write_error(errno);
    return HandOver::done;
}

void FilePrinter::abandon() {
    stall_.progress();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void FilePrinter::wait(std::chrono::milliseconds limit) {
    if (fd_ >= 0) wait_writable(fd_, limit);
}

}  // namespace platform
