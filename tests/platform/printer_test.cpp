/*
 * Exercises the printer against three kinds of target: a plain file that jobs are appended to, a
 * device such as a FIFO that can stall or lose its reader, and a shell command (a setting that
 * begins with "|") that gets the job on its input. The fixture gives each test a scratch directory
 * and helpers that read files back, turn text into bytes for write, and poll hand_over until it
 * stops being pending. Tests that run a command have it write its shell's process id into a file.
 * pid_in and group_ends then check, through /proc, that a time-out, abandon or destroying the
 * printer leaves no process of that group running.
 */
#include "platform/printer.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/temp_dir.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

class PrinterTest : public ::testing::Test {
  protected:
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    std::string read(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        // A file that is missing or not yet written reads as an empty string, and pid_in relies on
        // that while it waits.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static std::span<const std::uint8_t> bytes_of(std::string_view text) {
        // A view over the text's own bytes with no copy, so it is only valid while the text lives;
        // print passes it on at once.
        return std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    }
    static DosResult<std::size_t> print(Printer& p, std::string_view text) {
        return p.write(bytes_of(text));
    }
    // Calls hand_over until it is no longer pending.
    static DosResult<HandOver> hand_over_within(Printer& p, std::chrono::milliseconds limit) {
        // The deadline is fixed once. The loop stops on an error, on any result that is not
        // pending, or at the deadline, and the last result may still be pending: a 5 s limit
        // allows roughly 500 rounds of 10 ms waits.
        auto until = std::chrono::steady_clock::now() + limit;
        auto r = p.hand_over();
        while (r.ok() && r.value == HandOver::pending && std::chrono::steady_clock::now() < until) {
            p.wait(10ms);
            r = p.hand_over();
        }
        return r;
    }
    // The process id a command wrote into a file (its shell's, also its process group).
    pid_t pid_in(const std::string& name) const {
        // Waits up to 200 × 10 ms, about 2 s, for the file to be written. If it stays empty, atoi
        // gives 0, which group_alive treats as alive, so group_ends fails instead of passing
        // without having checked anything.
        for (int i = 0; i < 200 && read(name).empty(); ++i)
            std::this_thread::sleep_for(10ms);
        return static_cast<pid_t>(std::atoi(read(name).c_str()));
    }
    // Whether every process of the group has ended (zombies count as ended) within 3 s.
    static bool group_ends(pid_t group) {
        // 300 rounds of 10 ms give the 3 s limit.
        for (int i = 0; i < 300; ++i) {
            if (!group_alive(group)) return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }
    static bool group_alive(pid_t group) {
        if (group <= 0) return true;
        // Entries of /proc that are not processes have no readable stat and are skipped by the
        // failed getline.
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            std::ifstream in(entry.path() / "stat");
            std::string stat;
            if (!std::getline(in, stat)) continue;
            // pid (comm) state ppid pgrp ...: after the last ")".
            std::istringstream rest(stat.substr(stat.rfind(')') + 1));
            char state = 0;
            long ppid = 0, pgrp = 0;
            // A zombie has ended but not been reaped yet, so it does not keep the group alive.
            if (rest >> state >> ppid >> pgrp && pgrp == group && state != 'Z') return true;
        }
        return false;
    }

    test_support::TempDir temp_{test_support::TempDir::Cwd::keep, "printer"};
    // This relies on member order: dir_ must stay declared after temp_, or it would read a
    // directory that does not exist yet.
    std::string dir_ = temp_.path().string();
};

TEST_F(PrinterTest, FileIsAppendedAcrossJobs) {
    std::ofstream(path("out.prn")) << "old\n";
    auto printer = open_printer(path("out.prn"));
    EXPECT_EQ(read("out.prn"), "old\n") << "nothing happens before the first write";
    auto r = print(*printer, "first\f");
    ASSERT_TRUE(r.ok());
    // Five letters plus the form feed make 6 bytes.
    EXPECT_EQ(r.value, 6u);
    EXPECT_EQ(printer->end_job(), DosError::none);
    ASSERT_TRUE(print(*printer, "second").ok());
    EXPECT_EQ(printer->end_job(), DosError::none);
    EXPECT_EQ(read("out.prn"), "old\nfirst\fsecond");
    EXPECT_EQ(printer->end_job(), DosError::none) << "an empty run is fine";
}

TEST_F(PrinterTest, NoSettingPrintsToPrnOutInTheCurrentDirectory) {
    auto old = std::filesystem::current_path();
    // Enters the scratch directory and removes the setting, so the printer falls back to the
    // default file name relative to the current directory.
    std::filesystem::current_path(dir_);
    ::unsetenv("KALMIR_PRINTER");
    auto printer = open_configured_printer();
    // The result is kept and the directory is restored before any expectation is checked, so a
    // failure never leaves the test program in the scratch directory.
    bool ok = print(*printer, "x").ok() && printer->end_job() == DosError::none;
    std::filesystem::current_path(old);
    EXPECT_TRUE(ok);
    EXPECT_EQ(read(default_printer_file), "x");
}

TEST_F(PrinterTest, PrinterThatCannotBeOpenedReportsAnError) {
    // Three targets: a path whose parent is missing, a directory, and a device path that does not
    // exist. Each must fail at write with 0 bytes taken, and end_job must still succeed.
    for (const std::string& target :
         {path("missing-dir/out.prn"), dir_, std::string("/dev/no-such-printer")}) {
        auto printer = open_printer(target);
        auto r = print(*printer, "abc");
        EXPECT_FALSE(r.ok()) << target;
        EXPECT_EQ(r.value, 0u) << target;
        EXPECT_EQ(printer->end_job(), DosError::none) << target;
    }
    EXPECT_FALSE(std::filesystem::exists("/dev/no-such-printer")) << "a device is never created";
}

TEST_F(PrinterTest, StalledDeviceTimesOutAndTheRetrySendsTheRest) {
    // A FIFO whose reader takes nothing stands for a printer that is off line.
    ASSERT_EQ(::mkfifo(path("lp").c_str(), 0600), 0);
    // The reader end is opened first and non-blocking, so that opening the writer end neither
    // waits nor fails. The reader then takes nothing, and 300000 bytes exceed the pipe's buffer.
    int reader = ::open(path("lp").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    auto printer = open_printer(path("lp"), 100ms);
    std::string text(300000, 'L');
    auto r = print(*printer, text);
    EXPECT_EQ(r.error, DosError::drive_not_ready);
    ASSERT_LT(r.value, text.size());

    // The printer comes back: drain it while the rest is sent.
    std::size_t received = 0;
    std::size_t sent = r.value;
    char buffer[65536];
    // Alternates draining the FIFO with resending whatever is still unsent from `sent` onward. A
    // non-blocking read of an empty FIFO returns -1, which is simply skipped.
    for (int round = 0; round < 1000 && received < text.size(); ++round) {
        ssize_t n = ::read(reader, buffer, sizeof buffer);
        if (n > 0) received += static_cast<std::size_t>(n);
        if (sent < text.size()) {
            auto more = print(*printer, std::string_view(text).substr(sent));
            sent += more.value;
        }
    }
    ::close(reader);
    EXPECT_EQ(sent, text.size());
    EXPECT_EQ(received, text.size());
}

TEST_F(PrinterTest, DeviceWithoutAReaderIsNotReady) {
    ASSERT_EQ(::mkfifo(path("lp").c_str(), 0600), 0);
    auto printer = open_printer(path("lp"), 100ms);
    // With no reader at all, the write fails instead of waiting forever.
    EXPECT_FALSE(print(*printer, "abc").ok());

    // A reader that goes away breaks the pipe: an error, not a signal.
    int reader = ::open(path("lp").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_TRUE(print(*printer, "abc").ok());
    ::close(reader);
    // Closing the only reader makes the next write fail with EPIPE. The test program survives
    // because no SIGPIPE ends it.
    EXPECT_EQ(print(*printer, "def").error, DosError::write_fault);
}

TEST_F(PrinterTest, CommandReceivesTheJobOnItsInput) {
    auto printer = open_printer("|cat >> '" + path("job") + "'");
    ASSERT_TRUE(print(*printer, "one ").ok());
    ASSERT_TRUE(print(*printer, "two").ok());
    EXPECT_EQ(printer->end_job(), DosError::none);
    EXPECT_EQ(read("job"), "one two") << "the job is complete when end_job returns";
    // A leading "|" inside the data is only a byte of the job. The second job starts a new run of
    // the command, which appends to the file.
    ASSERT_TRUE(print(*printer, "|three").ok());
    EXPECT_EQ(printer->end_job(), DosError::none);
    EXPECT_EQ(read("job"), "one two|three");
}

TEST_F(PrinterTest, CommandOutputDoesNotReachTheScreen) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // The command writes to both of its output streams; the captures must stay empty, so none of
    // that output reaches the program's own.
    auto printer = open_printer("|cat; echo request id is lp-1; echo oops >&2");
    ASSERT_TRUE(print(*printer, "page").ok());
    EXPECT_EQ(printer->end_job(), DosError::none);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(PrinterTest, FailingCommandIsAnErrorNotACrash) {
    // Exit status after reading everything: reported by end_job.
    auto printer = open_printer("|cat > /dev/null; exit 3");
    ASSERT_TRUE(print(*printer, "abc").ok());
    EXPECT_EQ(printer->end_job(), DosError::write_fault);

    // A command that reads nothing: the write breaks (no SIGPIPE ends the test program).
    printer = open_printer("|false", 2000ms);
    std::string text(1 << 20, 'x');
    auto r = print(*printer, text);
    EXPECT_EQ(r.error, DosError::write_fault);
    EXPECT_LT(r.value, text.size());

    // Nothing but blanks after "|" leaves no command to run.
    printer = open_printer("|   ");
    EXPECT_FALSE(print(*printer, "abc").ok());
}

TEST_F(PrinterTest, CommandThatStopsReadingTimesOutAndIsStopped) {
    // The command records its pid and then never reads, so 1 MiB fills the pipe and the 100 ms
    // time-out ends the write part-way.
    auto printer = open_printer("|echo $$ > '" + path("pid") + "'; sleep 30", 100ms);
    std::string text(1 << 20, 'z');
    auto r = print(*printer, text);
    EXPECT_EQ(r.error, DosError::drive_not_ready);
    EXPECT_LT(r.value, text.size());
    // Not ended within the time-out after its input is closed: not handed over, and stopped.
    EXPECT_EQ(printer->end_job(), DosError::drive_not_ready);
    EXPECT_TRUE(group_ends(pid_in("pid")));
}

TEST_F(PrinterTest, BrokenCommandIsStartedAgainWithTheWholeRun) {
    std::string counter = path("starts");
    // The first run exits without reading; later runs copy everything.
    std::string command = "|if [ -e '" + counter + "' ]; then cat >> '" + path("job") +
                          "'; else touch '" + counter + "'; exit 1; fi";
    auto printer = open_printer(command, 2000ms);
    std::string text(1 << 20, 'y');
    auto r = print(*printer, text);
    ASSERT_FALSE(r.ok());
    auto rest = print(*printer, std::string_view(text).substr(r.value));
    EXPECT_TRUE(rest.ok());
    EXPECT_EQ(printer->end_job(), DosError::none);
    EXPECT_EQ(read("job"), text) << "one run is one whole job";
}

TEST_F(PrinterTest, FailingCommandFailsTheHandOverAndARetryRunsItAgain) {
    // Each of these ends with another status than 0 at the end of the run.
    for (std::string command :
         {"|exit 3", "|no-such-command-for-printing", "|cat > /nonexistent/dir/x"}) {
        auto printer = open_printer(command);
        // A pipe broken before the bytes went in is retried, as the dialogs do.
        for (int i = 0; i < 50 && !print(*printer, "abc").ok(); ++i) {
        }
        EXPECT_EQ(printer->end_job(), DosError::write_fault) << command;
    }
    std::string counter = path("starts");
    // The first start reads everything and then exits 3, so the first hand-over fails. The second
    // hand_over runs the command again with the same run, and this time it is written to the job
    // file.
    auto printer = open_printer("|if [ -e '" + counter + "' ]; then cat > '" + path("job") +
                                "'; else touch '" + counter + "'; cat > /dev/null; exit 3; fi");
    ASSERT_TRUE(print(*printer, "whole run").ok());
    EXPECT_EQ(hand_over_within(*printer, 5s).error, DosError::write_fault);
    auto again = hand_over_within(*printer, 5s);
    EXPECT_TRUE(again.ok());
    EXPECT_EQ(again.value, HandOver::done);
    EXPECT_EQ(read("job"), "whole run");
}

TEST_F(PrinterTest, NothingWaitsAndNothingOutlivesThePrinter) {
    using Clock = std::chrono::steady_clock;
    auto started = Clock::now();
    auto printer = open_printer("|echo $$ > '" + path("pid") + "'; yes err >&2");
    std::string text(1 << 20, 'w');
    // offer takes what fits without waiting. The command reads nothing and floods its error output
    // with yes, so less than the whole text is accepted.
    auto r = printer->offer(bytes_of(text));
    EXPECT_TRUE(r.ok());
    EXPECT_LT(r.value, text.size()) << "the command reads nothing";
    auto h = printer->hand_over();
    EXPECT_TRUE(h.ok());
    EXPECT_EQ(h.value, HandOver::pending);
    EXPECT_LT(Clock::now() - started, 2s) << "neither offer nor hand_over waits";
    pid_t group = pid_in("pid");
    printer->abandon();
    EXPECT_TRUE(group_ends(group)) << "given up, the command is stopped";

    // A command still handing over when the printer goes is stopped with it.
    printer = open_printer("|echo $$ > '" + path("pid2") + "'; cat > /dev/null; sleep 30");
    ASSERT_TRUE(printer->offer(bytes_of("x")).ok());
    EXPECT_EQ(printer->hand_over().value, HandOver::pending);
    group = pid_in("pid2");
    // Destroying the printer while a hand-over is still pending must end the command's group too.
    printer.reset();
    EXPECT_TRUE(group_ends(group));
}

TEST_F(PrinterTest, SettingComesFromTheEnvironment) {
    ::setenv("KALMIR_PRINTER", ("|cat > '" + path("env") + "'").c_str(), 1);
    // The setting is read at open time: it is removed right after, and the printer still uses the
    // command.
    auto printer = open_configured_printer();
    ::unsetenv("KALMIR_PRINTER");
    ASSERT_TRUE(print(*printer, "via env").ok());
    EXPECT_EQ(printer->end_job(), DosError::none);
    EXPECT_EQ(read("env"), "via env");
}

}  // namespace
}  // namespace platform
