#include "platform/shell.h"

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
    pid_t pid = 0;
    int rc = ::posix_spawn(&pid, sh.c_str(), nullptr, nullptr, cmd.empty() ? argv_alone : argv_with,
                           environ);
    if (rc != 0) return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace platform
