// The DOS command processor: commands run through the user's shell with ordinary signal
// handling, whatever the program ignores while it holds the terminal; the program itself
// stays behind the command (Ctrl C is the command's, a hangup is noted for afterwards).
#include "platform/shell.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "platform/end_request.h"

namespace platform {
namespace {

TEST(SystemShell, CommandsGetOrdinarySignalHandling) {
    // SIGPIPE is bit 13, SIGXFSZ bit 25 of the ignored-signals mask.
    const char* neither_ignored =
        "mask=$(awk '/^SigIgn/ {print $2}' /proc/$$/status); "
        "[ $(( 0x$mask & 0x1001000 )) -eq 0 ]";
    SystemShell shell;
    EXPECT_EQ(shell.run("exit 3"), 3);
    auto old_pipe = std::signal(SIGPIPE, SIG_IGN);
    auto old_fsize = std::signal(SIGXFSZ, SIG_IGN);
    EXPECT_EQ(shell.run(neither_ignored), 0);
    std::signal(SIGPIPE, old_pipe);
    std::signal(SIGXFSZ, old_fsize);
}

TEST(SystemShell, TheProgramStaysBehindTheCommand) {
    SystemShell shell;
    // Ctrl C reaches the program and the command alike: only the command ends.
    EXPECT_EQ(shell.run("kill -INT $PPID; kill -INT $$; sleep 5"), 128 + SIGINT);
    // A hangup while the command runs is noted for the program to answer afterwards.
    take_end_requests(true);
    EXPECT_EQ(shell.run("kill -HUP $PPID"), 0);
    EXPECT_EQ(end_request(), SIGHUP);
    take_end_requests(false);
}

TEST(SystemShell, AMissingShellIsToldFromAFailingCommand) {
    const char* old = std::getenv("SHELL");
    const std::string kept = old ? old : "";
    setenv("SHELL", "/nonexistent/kalmir-shell", 1);
    SystemShell shell;
    EXPECT_EQ(shell.run("true"), Shell::shell_missing);
    setenv("SHELL", "/bin/sh", 1);
    EXPECT_EQ(shell.run("exit 127"), 127);
    if (old)
        setenv("SHELL", kept.c_str(), 1);
    else
        unsetenv("SHELL");
}

}  // namespace
}  // namespace platform
