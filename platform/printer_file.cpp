#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/printer_backends.h"

namespace platform {
namespace {

// While alive, a broken pipe gives EPIPE instead of killing the program: SIGPIPE is
// blocked in this thread, and one raised by our own write is taken off before unblocking.
// Nothing changes for other threads or for commands started later.
class BrokenPipeGuard {
  public:
    BrokenPipeGuard() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe_, &old_);
        sigset_t pending;
        sigpending(&pending);
        was_pending_ = sigismember(&pending, SIGPIPE) == 1;
    }
    ~BrokenPipeGuard() {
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

DosResult<std::size_t> write_within(int fd, std::span<const std::uint8_t> bytes,
                                    std::chrono::milliseconds timeout, bool is_pipe) {
    using Clock = std::chrono::steady_clock;
    // The guard costs a few system calls; the editor prints one byte per write.
    std::optional<BrokenPipeGuard> guard;
    if (is_pipe) guard.emplace();
    std::size_t done = 0;
    // The time-out counts from the last byte taken: a slow printer is not a stopped one.
    auto deadline = Clock::now() + timeout;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            deadline = Clock::now() + timeout;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return failed(write_error(errno), done);
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return failed(DosError::drive_not_ready, done);
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) {
            return failed(DosError::write_fault, done);
        }
    }
    return done;
}

FilePrinter::~FilePrinter() {
    if (fd_ >= 0) ::close(fd_);
}

DosResult<std::size_t> FilePrinter::write(std::span<const std::uint8_t> bytes) {
    if (fd_ < 0) {
        int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        if (path_.rfind("/dev/", 0) != 0) flags |= O_CREAT;
        fd_ = ::open(path_.c_str(), flags, 0644);
        if (fd_ < 0) return failed(DosError::drive_not_ready, 0);
        struct stat st {};
        is_pipe_ = ::fstat(fd_, &st) != 0 || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode);
    }
    auto r = write_within(fd_, bytes, timeout_, is_pipe_);
    // After a real error the next write opens the printer again; after a time-out it
    // goes on where it stopped.
    if (!r.ok() && r.error != DosError::drive_not_ready) {
        ::close(fd_);
        fd_ = -1;
    }
    return r;
}

DosError FilePrinter::end_job() {
    if (fd_ < 0) return DosError::none;
    int rc = ::close(fd_);
    fd_ = -1;
    return rc == 0 ? DosError::none : write_error(errno);
}

}  // namespace platform
