// The command printer: a run handed to "/bin/sh -c command" on its standard input.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <thread>

#include "platform/owned_processes.h"
#include "platform/printer_backends.h"

extern char** environ;

namespace platform {
namespace {

using std::chrono::milliseconds;

// How long a stopped command may take to end before it is killed.
constexpr milliseconds stop_grace{500};
// How often a command that is ending is looked at while waiting.
constexpr milliseconds exit_poll{10};

bool is_blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

DosResult<std::size_t> failed(DosError error, std::size_t done) {
    DosResult<std::size_t> r(error);
    r.value = done;
    return r;
}

// Starts /bin/sh -c command in a process group of its own, with its standard input reading
// from `input` and its output going nowhere; -1 when it cannot be started.
pid_t spawn_command(const std::string& command, int input) {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // The command gets ordinary signal handling, whatever the program itself does.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(
        &attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);

    std::string sh = "sh", dash_c = "-c", cmd = command;
    char* argv[] = {sh.data(), dash_c.data(), cmd.data(), nullptr};
    pid_t pid = -1;
    int rc = ::posix_spawn(&pid, "/bin/sh", &actions, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    return rc == 0 ? pid : -1;
}

// Whether the command has ended: nullopt while it runs, else whether it ended with status 0.
// A command reaped elsewhere counts as ended well (nothing is known against it).
std::optional<bool> ended_well(pid_t pid) {
    int status = 0;
    pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (r < 0 && errno != EINTR) return true;
    return std::nullopt;
}

}  // namespace

CommandPrinter::~CommandPrinter() {
    // A command still running when the printer goes is stopped: no command outlives the
    // program.
    if (pid_ >= 0) stop_command();
    auto deadline = Clock::now() + stop_grace;
    while (!stopping_.empty() && Clock::now() < deadline) {
        reap_stopped();
        if (!stopping_.empty()) std::this_thread::sleep_for(exit_poll);
    }
    for (const auto& s : stopping_) {
        ::kill(-s.pid, SIGKILL);
        ::waitpid(s.pid, nullptr, 0);
        release_process_group(s.pid);
    }
}

DosError CommandPrinter::start() {
    if (is_blank(command_)) return DosError::drive_not_ready;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return DosError::drive_not_ready;
    pid_t pid = spawn_command(command_, fds[0]);
    ::close(fds[0]);
    if (pid < 0) {
        ::close(fds[1]);
        return DosError::drive_not_ready;
    }
    ::fcntl(fds[1], F_SETFL, ::fcntl(fds[1], F_GETFL) | O_NONBLOCK);
    own_process_group(pid);
    pid_ = pid;
    input_ = fds[1];
    fed_ = 0;
    return DosError::none;
}

DosError CommandPrinter::catch_up() {
    if (fed_ == run_.size()) return DosError::none;
    auto r = write_available(input_, std::span<const std::uint8_t>(run_).subspan(fed_), true);
    fed_ += r.value;
    if (r.value > 0) stall_.progress();
    return r.error;
}

void CommandPrinter::lose_command() {
    stop_command();
    fed_ = 0;
}

void CommandPrinter::forget_command(bool well) {
    // After a failure whatever the shell left behind in its group goes too.
    if (!well) ::kill(-pid_, SIGKILL);
    release_process_group(pid_);
    pid_ = -1;
    fed_ = 0;
}

void CommandPrinter::stop_command() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
    if (pid_ < 0) return;
    ::kill(-pid_, SIGTERM);
    ::kill(-pid_, SIGCONT);  // a stopped command must run to take the signal
    stopping_.push_back({pid_, Clock::now()});
    pid_ = -1;
}

void CommandPrinter::reap_stopped() {
    std::erase_if(stopping_, [](const Stopping& s) {
        if (ended_well(s.pid).has_value()) {
            ::kill(-s.pid, SIGKILL);  // whatever the shell left behind in its group
            release_process_group(s.pid);
            return true;
        }
        if (Clock::now() - s.since >= stop_grace) ::kill(-s.pid, SIGKILL);
        return false;
    });
}

DosResult<std::size_t> CommandPrinter::offer(std::span<const std::uint8_t> bytes) {
    reap_stopped();
    if (pid_ >= 0 && !feeding()) {
        // A hand-over is under way: these bytes wait for its end.
        auto ended = ended_well(pid_);
        if (!ended)
            return stall_.stalled() && !bytes.empty() ? failed(DosError::drive_not_ready, 0)
                                                      : DosResult<std::size_t>(0);
        forget_command(*ended);
        if (*ended) run_.clear();  // that run is complete; these bytes begin the next
    }
    if (pid_ < 0) {
        if (DosError e = start(); e != DosError::none) return failed(e, 0);
    }
    if (DosError e = catch_up(); e != DosError::none) {
        lose_command();
        return failed(e, 0);
    }
    std::size_t taken = 0;
    if (fed_ == run_.size()) {
        auto r = write_available(input_, bytes, true);
        taken = r.value;
        run_.insert(run_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(taken));
        fed_ = run_.size();
        if (taken > 0) stall_.progress();
        if (!r.ok()) {
            lose_command();
            return failed(r.error, taken);
        }
    }
    if (taken == 0 && !bytes.empty() && stall_.stalled())
        return failed(DosError::drive_not_ready, 0);
    return taken;
}

DosResult<HandOver> CommandPrinter::hand_over() {
    reap_stopped();
    if (pid_ < 0 && run_.empty()) return HandOver::done;  // nothing was printed
    if (pid_ < 0) {
        if (DosError e = start(); e != DosError::none) return e;
    }
    if (feeding()) {
        if (DosError e = catch_up(); e != DosError::none) {
            lose_command();
            return e;
        }
        if (fed_ < run_.size()) {
            if (stall_.stalled()) return DosError::drive_not_ready;
            return HandOver::pending;
        }
        ::close(input_);  // the end of the run: the command submits its job
        input_ = -1;
        closed_at_ = Clock::now();
    }
    auto ended = ended_well(pid_);
    if (!ended) {
        if (Clock::now() - closed_at_ >= timeout_) return DosError::drive_not_ready;
        return HandOver::pending;
    }
    forget_command(*ended);
    if (!*ended) return DosError::write_fault;
    run_.clear();
    stall_.progress();
    return HandOver::done;
}

void CommandPrinter::abandon() {
    stop_command();
    run_.clear();
    fed_ = 0;
    stall_.progress();
}

void CommandPrinter::wait(milliseconds limit) {
    if (feeding()) {
        wait_writable(input_, limit);
    } else if (pid_ >= 0 || !stopping_.empty()) {
        std::this_thread::sleep_for(std::min(limit, exit_poll));
    }
}

}  // namespace platform
