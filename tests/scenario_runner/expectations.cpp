/*
 * Compares a scenario run's outcome with the expectation files present in its folder, and rewrites
 * them on update. An absent file leaves that part of the outcome unchecked. Screen, console and
 * shell text are compared line by line with trailing spaces and CRs ignored. The edited file, the
 * printer bytes and the after/ files must match exactly, and are shown with bytes escaped only
 * when they differ. Screen rows holding just "~" match anything, and the update keeps such rows,
 * so a rewrite does not start checking them.
 */
#include "tests/scenario_runner/expectations.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace scenario {
namespace fs = std::filesystem;
namespace {

constexpr const char* any_row = "~";

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    // A final newline adds no empty last line: "a\n" and "a" both give one line.
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

std::string right_trimmed(std::string s) {
    // Trailing spaces and CRs are dropped, so CRLF files and padded rows compare equal to their
    // bare text.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r'))
        s.pop_back();
    return s;
}

// Bytes as text a terminal can show: printable ASCII as is, the rest as \xNN, line ends kept.
std::string escaped(const std::string& bytes) {
    std::string out;
    for (char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        // The backslash is escaped too, so a literal "\x41" in the data cannot pass for an escaped
        // byte. A tab shows as \x09, and a byte 0xC4 as \xC4.
        if (c == '\n' || (c >= 0x20 && c < 0x7F && c != '\\')) {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    return out;
}

// Line-by-line account of two texts: each line that differs, with its number.
std::string line_diff(const std::string& expected, const std::string& actual,
                      bool tilde_matches_any = false) {
    const auto e = split_lines(expected), a = split_lines(actual);
    std::ostringstream out;
    // Runs to the longer of the two. A missing line compares as empty but is shown as (none), so
    // extra blank lines at the end of either text pass.
    for (std::size_t i = 0; i < std::max(e.size(), a.size()); ++i) {
        const std::string el = i < e.size() ? right_trimmed(e[i]) : "";
        const std::string al = i < a.size() ? right_trimmed(a[i]) : "";
        // Only a "~" on the expected side matches any row.
        if (tilde_matches_any && el == any_row) continue;
        if (el == al) continue;  // a missing line counts as an empty one
        out << "  line " << (i + 1) << "\n    expected: |" << (i < e.size() ? el : "(none)")
            << "|\n    actual:   |" << (i < a.size() ? al : "(none)") << "|\n";
    }
    return out.str();
}

void write_file(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace

std::vector<Mismatch> check_expectations(const fs::path& dir, const Outcome& outcome) {
    std::vector<Mismatch> mismatches;
    // A run error is a mismatch even when the folder has no expectation files.
    if (!outcome.error.empty()) mismatches.push_back({"(run)", "  " + outcome.error + "\n"});

    if (auto screen = read_file(dir / "screen")) {
        std::string d = line_diff(*screen, outcome.screen, true);
        if (!d.empty()) mismatches.push_back({"screen", d});
    }
    if (auto message = read_file(dir / "message")) {
        const auto lines = split_lines(*message);
        // Only the first line of the message file, trimmed, is compared; the diff is shown only
        // when it differs.
        if (right_trimmed(lines.empty() ? "" : lines[0]) != outcome.message)
            mismatches.push_back({"message", line_diff(*message, outcome.message)});
    }
    if (auto console = read_file(dir / "console")) {
        std::string d = line_diff(*console, outcome.console);
        if (!d.empty()) mismatches.push_back({"console", d});
    }
    if (auto out = read_file(dir / "out")) {
        if (!outcome.out)
            mismatches.push_back({"out", "  the edited file was not there after the run\n"});
        else if (*out != *outcome.out)
            mismatches.push_back({"out", line_diff(escaped(*out), escaped(*outcome.out))});
    }
    if (auto printer = read_file(dir / "printer")) {
        if (*printer != outcome.printer)
            mismatches.push_back(
                {"printer", line_diff(escaped(*printer), escaped(outcome.printer))});
    }
    if (auto shell = read_file(dir / "shell")) {
        std::string d = line_diff(*shell, outcome.shell);
        if (!d.empty()) mismatches.push_back({"shell", d});
    }
    for (const auto& [name, content] : outcome.files_after) {
        // The names come from the after/ tree itself. A file missing after the run is a mismatch,
        // but if the expected copy cannot be read, no comparison is made.
        auto expected = read_file(dir / after_dir_name / name);
        if (!content)
            mismatches.push_back({"after/" + name, "  the file was not there after the run\n"});
        else if (expected && *expected != *content)
            mismatches.push_back(
                {"after/" + name, line_diff(escaped(*expected), escaped(*content))});
    }
    if (auto rc = read_file(dir / "rc")) {
        // stoi reads the leading number and ignores the newline after it; an rc file that does not
        // start with a number throws.
        if (std::stoi(*rc) != outcome.exit_code)
            mismatches.push_back({"rc", "  expected " + right_trimmed(split_lines(*rc).at(0)) +
                                            ", actual " + std::to_string(outcome.exit_code) +
                                            "\n"});
    }
    return mismatches;
}

void update_expectations(const fs::path& dir, const Outcome& outcome) {
    if (auto screen = read_file(dir / "screen")) {
        const auto old = split_lines(*screen);
        const auto now = split_lines(outcome.screen);
        std::string text;
        for (std::size_t i = 0; i < now.size(); ++i)
            text += (i < old.size() && right_trimmed(old[i]) == any_row ? any_row : now[i]) + "\n";
        write_file(dir / "screen", text);
    }
    // Only files that already exist are rewritten, so an update never adds a new kind of check to
    // a folder.
    if (fs::exists(dir / "message")) write_file(dir / "message", outcome.message + "\n");
    if (fs::exists(dir / "console")) write_file(dir / "console", outcome.console);
    // If the run left no edited file, the old expectation is kept.
    if (fs::exists(dir / "out") && outcome.out) write_file(dir / "out", *outcome.out);
    if (fs::exists(dir / "printer")) write_file(dir / "printer", outcome.printer);
    if (fs::exists(dir / "shell")) write_file(dir / "shell", outcome.shell);
    if (fs::exists(dir / "rc")) write_file(dir / "rc", std::to_string(outcome.exit_code) + "\n");
    for (const auto& [name, content] : outcome.files_after) {
        if (content) write_file(dir / after_dir_name / name, *content);
    }
}

}  // namespace scenario
