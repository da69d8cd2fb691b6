#pragma once
// Shared pieces of the saving tests: documents loaded from streams, a dialog that answers
// from a script, the sentence rule the counts are given, and file-system conditions (a
// small private tmpfs, a file-size limit, a user without root's rights).
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "editor/files/save_file.h"
#include "stream_test_support.h"
#include "tests/support/editor_harness.h"

namespace kalmir::testing {

// The records a stream reads as, in a LineArea (the reader's defaults).
inline LineArea area_of_stream(std::string_view stream, const Geometry& g, ReaderSettings s = {}) {
    auto read = read_bytes(stream, g, s);
    LineArea area(g, read.records.size() + 4);
    for (const auto& r : read.records)
        area.insert_records(area.end(), r);
    return area;
}

inline std::vector<std::vector<std::uint8_t>> records_of(const LineArea& area) {
    std::vector<std::vector<std::uint8_t>> out;
    for (RecordIndex i{0}; i < area.end(); ++i) {
        auto b = area[i].bytes();
        out.emplace_back(b.begin(), b.end());
    }
    return out;
}

// Loads a file into a new file slot of the editor.
inline LoadStatus load(Editor& ed, std::string name) {
    LoadRequest req;
    req.name = std::move(name);
    return load_file(ed, req).status;
}

// The records a file on disk reads as.
inline Read read_file(const std::string& path, const Geometry& g, ReaderSettings s = {}) {
    static const TextColumn default_stops[] = {TextColumn{5}, TextColumn{15}, TextColumn{35},
                                               TextColumn{55}, TextColumn{74}};
    if (s.tab_stops.empty()) s.tab_stops = default_stops;
    platform::DosFileSystem files{platform::DriveTable{}};
    auto opened = files.open(path, platform::OpenMode::read);
    Read r;
    if (!opened) {
        r.outcome.error = opened.error;
        return r;
    }
    auto size = opened.value.size();
    FileSource src(opened.value);
    VectorSink sink;
    r.outcome = read_stream(src, size.value, g, s, sink);
    r.records = std::move(sink.records);
    return r;
}

// The sentence rule as the reformat states it: a period, question mark or exclamation mark
// after a character above blank, or a closing quote, parenthesis or apostrophe after one of
// those three, followed by a blank or CR.
inline bool sentence_rule(std::uint8_t before_last, std::uint8_t last, std::uint8_t next) {
    auto ender = [](std::uint8_t c) { return c == '.' || c == '?' || c == '!'; };
    auto closer = [](std::uint8_t c) { return c == '"' || c == ')' || c == '\''; };
    if (next != ' ' && next != '\r') return false;
    return ender(last) ? before_last > ' ' : closer(last) && ender(before_last);
}

// Answers the save's questions from a script and keeps what was asked and shown.
class ScriptedDialog : public SaveDialog {
  public:
    explicit ScriptedDialog(std::deque<bool> answers = {}) : answers_(std::move(answers)) {}
    bool ask(SaveQuestion q) override {
        asked.emplace_back(save_question_text(q));
        if (answers_.empty()) {
            ADD_FAILURE() << "unexpected question: " << asked.back();
            return false;
        }
        bool a = answers_.front();
        answers_.pop_front();
        return a;
    }
    void show(std::string_view m) override { shown.emplace_back(m); }
    void beep() override { ++beeps; }

    std::vector<std::string> asked;
    std::vector<std::string> shown;
    int beeps = 0;

  private:
    std::deque<bool> answers_;
};

// Files of a directory, sorted (to see that no temporary file stayed behind).
inline std::vector<std::string> names_in(const std::filesystem::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Mounts a tmpfs of its own at `dir` (a mount namespace of the test's own, so nothing is
// seen outside); false where the system does not allow it (not root, no namespaces).
inline bool mount_private_tmpfs(const std::string& dir, const std::string& options) {
    static const bool own_namespace =
        ::unshare(CLONE_NEWNS) == 0 &&
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return own_namespace && ::mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

// Files may grow to `bytes` only, while it lives (writes beyond fail as on a full disk).
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = old_;
        r.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &r);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }

  private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
};

// Runs `check` as a user without root's rights (in a child process when the test runs as
// root); its result is the child's exit status. -1 when no such user could be taken.
inline int run_unprivileged(const std::function<int()>& check) {
    if (::geteuid() != 0) return check();
    pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        constexpr uid_t nobody = 65534;
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(200);
        ::_exit(check());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 200) return -1;
    return WEXITSTATUS(status);
}

}  // namespace kalmir::testing
