#include "platform/terminal_session.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>

#include "platform/owned_processes.h"

namespace platform {
namespace {

// What the signal handlers need, kept where they can reach it without allocating.
struct HandlerState {
    volatile std::sig_atomic_t active = 0;     // the terminal is in our hands
    volatile std::sig_atomic_t suspended = 0;  // stopped by SIGTSTP, to be taken back
    int fd = -1;
    int wake_write = -1;
    termios saved{};
    termios raw{};
    std::array<char, 512> restore{};
    std::size_t restore_len = 0;
    std::array<char, 512> resume{};
    std::size_t resume_len = 0;
    bool hooks_installed = false;
    std::terminate_handler previous_terminate = nullptr;
};

HandlerState state;

// Signals whose default action ends the program: the terminal is put back first, then the
// default action runs. The real-time signals, whose numbers are known at run time only, end
// it as well.
constexpr std::array ending_signals = {
    SIGTERM,   SIGHUP,  SIGINT,  SIGQUIT, SIGABRT,   SIGSEGV, SIGBUS,  SIGFPE, SIGILL, SIGTRAP,
    SIGSYS,    SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGIO,  SIGPWR,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};
// Signals that would end an editor for something it can live with: a broken pipe (a print
// command that ended early) and a file grown past the size limit (the write fails and says
// so instead). They are ignored.
constexpr std::array ignored_signals = {SIGPIPE, SIGXFSZ};
constexpr std::array session_signals = {SIGTSTP, SIGCONT, SIGWINCH};

// Every signal the session takes over, once each.
template <class F>
void for_each_taken_signal(F f) {
    for (int sig : ending_signals)
        f(sig);
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig)
        f(sig);
    for (int sig : ignored_signals)
        f(sig);
    for (int sig : session_signals)
        f(sig);
}

// The dispositions the program had before the terminal was taken, given back on leaving.
std::array<struct sigaction, NSIG> previous_actions{};

bool was_ignored(int sig) {
    return previous_actions[static_cast<std::size_t>(sig)].sa_handler == SIG_IGN;
}

void write_raw(int fd, const char* data, std::size_t len) {
    while (len > 0) {
        ssize_t n = ::write(fd, data, len);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        data += n;
        len -= static_cast<std::size_t>(n);
    }
}

// Async-signal-safe: write(2) and tcsetattr(3) only.
void restore_now() {
    if (!state.active) return;
    state.active = 0;
    write_raw(state.fd, state.restore.data(), state.restore_len);
    ::tcsetattr(state.fd, TCSADRAIN, &state.saved);
}

void wake(char why) {
    if (state.wake_write >= 0) {
        int saved_errno = errno;
        [[maybe_unused]] ssize_t n = ::write(state.wake_write, &why, 1);
        errno = saved_errno;
    }
}

void set_handler(int sig, void (*handler)(int)) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(sig, &sa, nullptr);
}

void on_ending_signal(int sig) {
    restore_now();
    end_owned_process_groups();
    set_handler(sig, SIG_DFL);
    ::raise(sig);  // delivered with the default action when this handler returns
}

void on_stop(int) {
    if (state.active) {
        restore_now();
        state.suspended = 1;
    }
    set_handler(SIGTSTP, SIG_DFL);
    ::raise(SIGTSTP);
}

void on_continue(int) {
    set_handler(SIGTSTP, on_stop);
    if (state.suspended || state.active) {
        state.suspended = 0;
        ::tcsetattr(state.fd, TCSADRAIN, &state.raw);
        write_raw(state.fd, state.resume.data(), state.resume_len);
        state.active = 1;
        wake('C');
    }
}

void on_resize(int) {
    wake('W');
}

void restore_at_exit() {
    restore_now();
}

void restore_on_terminate() {
    restore_now();
    end_owned_process_groups();
    if (state.previous_terminate) state.previous_terminate();
    std::abort();
}

void copy_into(std::array<char, 512>& buffer, std::size_t& len, std::string_view text) {
    len = std::min(text.size(), buffer.size());
    std::memcpy(buffer.data(), text.data(), len);
}

// Blocks the signals whose handlers read the shared strings while they change.
class SignalBlock {
  public:
    SignalBlock() {
        sigset_t all;
        sigfillset(&all);
        ::sigprocmask(SIG_BLOCK, &all, &old_);
    }
    ~SignalBlock() { ::sigprocmask(SIG_SETMASK, &old_, nullptr); }

  private:
    sigset_t old_;
};

}  // namespace

TerminalSession::TerminalSession() {
    fd_ = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) throw std::runtime_error("this program needs a terminal to run in");
    int pipe_fds[2];
    if (::pipe2(pipe_fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        ::close(fd_);
        throw std::runtime_error("cannot set up the terminal");
    }
    wake_read_ = pipe_fds[0];
    state.wake_write = pipe_fds[1];
}

TerminalSession::~TerminalSession() {
    leave();
    int wake_write = state.wake_write;
    state.wake_write = -1;
    ::close(wake_write);
    ::close(wake_read_);
    ::close(fd_);
}

void TerminalSession::enter(std::string_view start, std::string_view restore) {
    if (active_) return;
    termios saved{};
    if (::tcgetattr(fd_, &saved) != 0) throw std::runtime_error("cannot set up the terminal");
    termios raw = saved;
    // Ctrl C, Z, \, S and Q must arrive as keys, and Enter as CR.
    raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | ISTRIP | IXON | BRKINT);
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
    raw.c_cflag |= CS8;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    {
        SignalBlock block;
        state.fd = fd_;
        state.saved = saved;
        state.raw = raw;
        copy_into(state.restore, state.restore_len, restore);
        copy_into(state.resume, state.resume_len, start);
        if (!state.hooks_installed) {
            state.hooks_installed = true;
            std::atexit(restore_at_exit);
            state.previous_terminate = std::set_terminate(restore_on_terminate);
        }
        for_each_taken_signal([](int sig) {
            ::sigaction(sig, nullptr, &previous_actions[static_cast<std::size_t>(sig)]);
        });
        // A signal the program was started with ignored (nohup, a background job) stays so.
        for (int sig : ending_signals) {
            if (!was_ignored(sig)) set_handler(sig, on_ending_signal);
        }
        for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) {
            if (!was_ignored(sig)) set_handler(sig, on_ending_signal);
        }
        for (int sig : ignored_signals)
            set_handler(sig, SIG_IGN);
        set_handler(SIGTSTP, on_stop);
        set_handler(SIGCONT, on_continue);
        set_handler(SIGWINCH, on_resize);
        ::tcsetattr(fd_, TCSADRAIN, &raw);
        state.active = 1;
    }
    active_ = true;
    write_all(start);
}

void TerminalSession::set_sequences(std::string_view resume, std::string_view restore) {
    SignalBlock block;
    copy_into(state.resume, state.resume_len, resume);
    copy_into(state.restore, state.restore_len, restore);
}

void TerminalSession::leave() {
    if (!active_) return;
    active_ = false;
    SignalBlock block;
    restore_now();
    for_each_taken_signal([](int sig) {
        ::sigaction(sig, &previous_actions[static_cast<std::size_t>(sig)], nullptr);
    });
}

TerminalSession::Wakes TerminalSession::take_wakes() {
    Wakes w;
    char buf[64];
    ssize_t n;
    while ((n = ::read(wake_read_, buf, sizeof buf)) > 0) {
        for (ssize_t i = 0; i < n; ++i) {
            if (buf[i] == 'W') w.resized = true;
            if (buf[i] == 'C') w.resumed = true;
        }
    }
    return w;
}

std::pair<int, int> TerminalSession::size() const {
    winsize ws{};
    if (::ioctl(fd_, TIOCGWINSZ, &ws) != 0) return {0, 0};
    return {ws.ws_col, ws.ws_row};
}

unsigned char TerminalSession::erase_byte() const {
    termios t{};
    if (::tcgetattr(fd_, &t) != 0) return 0x7F;
    return active_ ? static_cast<unsigned char>(state.saved.c_cc[VERASE])
                   : static_cast<unsigned char>(t.c_cc[VERASE]);
}

bool TerminalSession::write_all(std::string_view bytes) const {
    const char* data = bytes.data();
    std::size_t len = bytes.size();
    while (len > 0) {
        ssize_t n = ::write(fd_, data, len);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) {
            pollfd p{fd_, POLLOUT, 0};
            ::poll(&p, 1, 100);
            continue;
        }
        if (n <= 0) return false;
        data += n;
        len -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace platform
