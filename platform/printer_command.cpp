#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "platform/printer_backends.h"

extern char** environ;

namespace platform {
namespace {

bool is_blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Starts /bin/sh -c command with its standard input reading from `input` and its output
// going nowhere; -1 when it cannot be started.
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
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    std::string sh = "sh", dash_c = "-c", cmd = command;
    char* argv[] = {sh.data(), dash_c.data(), cmd.data(), nullptr};
    pid_t pid = -1;
    int rc = ::posix_spawn(&pid, "/bin/sh", &actions, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    return rc == 0 ? pid : -1;
}

}  // namespace

CommandPrinter::~CommandPrinter() {
    finish(std::chrono::milliseconds(0));
    reap_finished();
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
    pid_ = pid;
    stdin_fd_ = fds[1];
    return DosError::none;
}

DosResult<std::size_t> CommandPrinter::write(std::span<const std::uint8_t> bytes) {
    reap_finished();
    if (pid_ < 0) {
        if (DosError e = start(); e != DosError::none) {
            DosResult<std::size_t> r(e);
            r.value = 0;
            return r;
        }
    }
    auto r = write_within(stdin_fd_, bytes, timeout_, true);
    // A command that stopped reading is over; a slow one may still go on after a retry.
    if (!r.ok() && r.error != DosError::drive_not_ready) finish(timeout_);
    return r;
}

DosError CommandPrinter::end_job() {
    reap_finished();
    return finish(timeout_);
}

DosError CommandPrinter::finish(std::chrono::milliseconds wait) {
    if (pid_ < 0) return DosError::none;
    ::close(stdin_fd_);
    stdin_fd_ = -1;
    pid_t pid = pid_;
    pid_ = -1;
    auto deadline = std::chrono::steady_clock::now() + wait;
    auto pause = std::chrono::milliseconds(1);
    while (true) {
        int status = 0;
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? DosError::none
                                                                 : DosError::write_fault;
        }
        if (r < 0 && errno != EINTR) return DosError::none;  // reaped elsewhere: nothing known
        if (std::chrono::steady_clock::now() >= deadline) {
            busy_.push_back(pid);
            return DosError::none;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
}

void CommandPrinter::reap_finished() {
    std::erase_if(busy_, [](pid_t pid) {
        int status = 0;
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        return r == pid || (r < 0 && errno != EINTR);
    });
}

}  // namespace platform
