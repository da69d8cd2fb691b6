#include "platform/shell.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/end_request.h"

extern char** environ;

namespace platform {
namespace {

// While the command runs the program stays behind it: Ctrl C and Ctrl \ at the terminal are
// the command's (as DOS left them to the command processor), and a hangup or terminate is
// only noted, for the program to keep its changes when the command is over.
void note_or_end(int sig) {
    if (!note_end_request(sig)) {
        ::signal(sig, SIG_DFL);
        ::raise(sig);
    }
}

class BehindTheCommand {
  public:
    BehindTheCommand() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        struct sigaction note {};
        note.sa_handler = note_or_end;
        sigemptyset(&note.sa_mask);
        for (std::size_t i = 0; i < signals.size(); ++i) {
            const bool ending = signals[i] == SIGHUP || signals[i] == SIGTERM;
            ::sigaction(signals[i], ending ? &note : &ignore, &saved_[i]);
        }
    }
    ~BehindTheCommand() {
        for (std::size_t i = 0; i < signals.size(); ++i)
            ::sigaction(signals[i], &saved_[i], nullptr);
    }
    BehindTheCommand(const BehindTheCommand&) = delete;
    BehindTheCommand& operator=(const BehindTheCommand&) = delete;

    static constexpr std::array signals = {SIGINT, SIGQUIT, SIGHUP, SIGTERM};

  private:
    std::array<struct sigaction, signals.size()> saved_{};
};

}  // namespace

int SystemShell::run(std::string_view command) {
    const char* shell = std::getenv("SHELL");
    std::string sh = shell && *shell ? shell : "/bin/sh";
    std::string cmd(command);
    // The command is the user's own: it is run as typed, as the DOS prompt would.
    std::string dash_c = "-c";
    char* argv_with[] = {sh.data(), dash_c.data(), cmd.data(), nullptr};
    char* argv_alone[] = {sh.data(), nullptr};
    BehindTheCommand behind;
    // Signals the program ignores or takes itself get their ordinary handling back in the
    // command.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int sig : {SIGPIPE, SIGXFSZ, SIGINT, SIGQUIT, SIGHUP, SIGTERM})
        sigaddset(&defaults, sig);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    int rc = ::posix_spawn(&pid, sh.c_str(), nullptr, &attr, cmd.empty() ? argv_alone : argv_with,
                           environ);
    posix_spawnattr_destroy(&attr);
    if (rc == ENOENT) return shell_missing;
    if (rc != 0) return not_started;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return not_started;
    }
    // a command ended by a signal (Ctrl C) did start: its status is the shell's 128 + signal
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace platform
