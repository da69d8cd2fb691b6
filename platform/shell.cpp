#include "platform/shell.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <string>

extern char** environ;

namespace platform {

int SystemShell::run(std::string_view command) {
    const char* shell = std::getenv("SHELL");
    std::string sh = shell && *shell ? shell : "/bin/sh";
    std::string cmd(command);
    // The command is the user's own: it is run as typed, as the DOS prompt would.
    std::string dash_c = "-c";
    char* argv_with[] = {sh.data(), dash_c.data(), cmd.data(), nullptr};
    char* argv_alone[] = {sh.data(), nullptr};
    // Signals the program ignores while it holds the terminal (broken pipes, oversized files)
    // get their ordinary handling back in the command.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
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
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace platform
