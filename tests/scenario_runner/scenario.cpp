#include "tests/scenario_runner/scenario.h"

#include <stdlib.h>

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "app/command_table.h"
#include "editor/core/startup.h"
#include "labels/marquet_program.h"
#include "platform/cp437.h"
#include "platform/key_names.h"
#include "platform/virtual_console.h"
#include "tests/support/editor_harness.h"
#include "tests/support/temp_dir.h"

namespace scenario {
namespace fs = std::filesystem;
namespace {

// "Idle" in a keys file: a moment in which no key is pressed, so that the work the editor
// does while it waits (a print in the background) gets one turn. It is queued as an event
// no keyboard makes: the release of a key without a code or a scan code.
const platform::KeyEvent idle_moment{0, 0, 0, platform::KeyAction::release};

bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The keys of a keys file, with "Idle" and "Idle*N" taken out as idle moments.
std::vector<platform::KeyEvent> parse_script(std::string_view text) {
    std::vector<platform::KeyEvent> out;
    std::size_t segment = 0;  // where the keys not yet parsed begin
    auto flush = [&](std::size_t end) {
        for (const auto& k : platform::parse_keys(text.substr(segment, end - segment)))
            out.push_back(k);
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {  // a string, with its escapes
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
            ++i;
            continue;
        }
        if (c == '#') {  // a comment
            while (i < text.size() && text[i] != '\n')
                ++i;
            continue;
        }
        const bool token_start = i == 0 || blank(text[i - 1]);
        if (token_start && text.substr(i, 4) == "Idle") {
            std::size_t end = i + 4;
            int count = 1;
            if (end < text.size() && text[end] == '*') {
                count = 0;
                for (++end; end < text.size() && text[end] >= '0' && text[end] <= '9'; ++end)
                    count = count * 10 + (text[end] - '0');
            }
            if (end == text.size() || blank(text[end])) {
                flush(i);
                out.insert(out.end(), static_cast<std::size_t>(count), idle_moment);
                segment = i = end;
                continue;
            }
        }
        ++i;
    }
    flush(text.size());
    return out;
}

// The virtual console, keeping apart what was written before the editing screen existed
// (and after it was left): that is what the user reads on the DOS console. It also keeps the
// screen as it stood when the editor waited for a key after the last one: what the user
// sees at the end of the story, even inside a dialog that the end of the keys unwinds. An
// idle moment of the keys is a poll that finds no key.
class ScenarioConsole : public platform::VirtualConsole {
  public:
    void write_stdout(std::string_view bytes) override {
        if (!full_screen()) plain_.append(bytes);
        VirtualConsole::write_stdout(bytes);
    }
    std::optional<platform::KeyEvent> poll_key() override {
        auto k = VirtualConsole::poll_key();
        if (k && *k == idle_moment) return std::nullopt;
        return k;
    }
    std::optional<platform::KeyEvent> wait_key(std::chrono::milliseconds timeout) override {
        if (keys_left() == 0 && timeout == platform::wait_forever && !last_wait_)
            last_wait_ = screen();
        return VirtualConsole::wait_key(timeout);
    }
    const std::string& plain() const { return plain_; }
    const platform::CellScreen& final_screen() const { return last_wait_ ? *last_wait_ : screen(); }

  private:
    std::string plain_;
    std::optional<platform::CellScreen> last_wait_;
};

// Environment settings for the run, put back afterwards.
class EnvironmentSettings {
  public:
    explicit EnvironmentSettings(const std::string& text) {
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            if (line.empty() || line[0] == '#') continue;
            const auto eq = line.find('=');
            if (eq == std::string::npos) throw std::runtime_error("env: no '=' in: " + line);
            const std::string name = line.substr(0, eq);
            const char* old = getenv(name.c_str());
            if (!saved_.contains(name))
                saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
            setenv(name.c_str(), line.substr(eq + 1).c_str(), 1);
        }
    }
    ~EnvironmentSettings() {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

  private:
    std::map<std::string, std::optional<std::string>> saved_;
};

std::vector<std::string> split_words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    std::string w;
    while (in >> w)
        words.push_back(w);
    return words;
}

std::string right_trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// Console bytes as lines of UTF-8: CR LF (or LF alone) ends a line.
std::string console_text(const std::string& bytes) {
    std::string out;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t lf = bytes.find('\n', start);
        std::size_t end = lf == std::string::npos ? bytes.size() : lf;
        std::size_t text_end = end > start && bytes[end - 1] == '\r' ? end - 1 : end;
        out += platform::cp437_to_utf8(bytes.substr(start, text_end - start));
        if (lf != std::string::npos) out += '\n';
        start = end + 1;
    }
    return out;
}

void capture_screen(const platform::CellScreen& screen, Outcome& outcome) {
    for (int row = 0; row < platform::screen_rows; ++row)
        outcome.screen += right_trimmed(screen.row_text(row)) + "\n";
    std::string message;
    for (int col = 1; col <= 78; ++col)
        message += static_cast<char>(screen.at(23, col).ch);
    outcome.message = right_trimmed(platform::cp437_to_utf8(message));
}

// The moment the run stands at: the tests' own, or the one KALMIR_CLOCK names
// ("YYYY-MM-DD HH:MM:SS", set in the env file).
platform::DosDateTime run_moment() {
    if (getenv("KALMIR_CLOCK")) return platform::SystemClock().now();
    return kalmir::testing::test_moment();
}

// The program a folder runs: its "program" file names it, the editor when there is none.
Program program_of(const fs::path& dir) {
    auto text = read_file(dir / "program");
    if (!text) return Program::kalmir;
    std::istringstream in(*text);
    std::string name;
    in >> name;
    if (name == "kalmir") return Program::kalmir;
    if (name == "marquet") return Program::marquet;
    throw std::runtime_error("program: unknown program " + name);
}

int run_program(Program program, const std::vector<std::string>& args, platform::Services& sys) {
    if (program == Program::marquet) {
        return marquet::run_marquet_with_memory_setting(sys, args);
    }
    const kalmir::CommandTable commands = kalmir::build_command_table();
    return kalmir::run_kalmir(args, sys, commands);
}

// Every file of the folder's "after" tree as it is in the scratch directory after the run.
std::map<std::string, std::optional<std::string>> files_after(const fs::path& dir,
                                                              const fs::path& scratch) {
    std::map<std::string, std::optional<std::string>> out;
    if (!fs::is_directory(dir / after_dir_name)) return out;
    for (const auto& entry : fs::recursive_directory_iterator(dir / after_dir_name)) {
        if (!entry.is_regular_file()) continue;
        std::string name = fs::relative(entry.path(), dir / after_dir_name).string();
        out[name] = read_file(scratch / name);
    }
    return out;
}

}  // namespace

std::optional<std::string> read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

Outcome run_scenario(const fs::path& folder) {
    // The run changes the working directory: the folder is named absolutely.
    const fs::path dir = fs::absolute(folder);
    Outcome outcome;
    const auto keys_text = read_file(dir / "keys");
    if (!keys_text) {
        outcome.error = "no keys file";
        return outcome;
    }
    try {
        const Program program = program_of(dir);
        const std::vector<platform::KeyEvent> keys = parse_script(*keys_text);
        // the run's scratch directory, its current directory
        test_support::TempDir scratch(test_support::TempDir::Cwd::enter, "kalmir-scenario");
        if (fs::is_directory(dir / "files"))
            fs::copy(dir / "files", scratch.path(), fs::copy_options::recursive);
        const auto in = read_file(dir / "in");
        if (in) fs::copy_file(dir / "in", scratch.path() / in_file_name);
        std::vector<std::string> args;
        if (auto a = read_file(dir / "args"))
            args = split_words(*a);
        else if (in)
            args = {in_file_name};
        // The edited file: the first word of the command line that is not an option.
        std::string edited;
        for (const auto& w : args)
            if (!w.empty() && w[0] != '/') {
                edited = w;
                break;
            }

        // The user's own defaults record and data directory live in the scratch directory
        // unless the story says otherwise: no run reads or writes the home of whoever runs
        // the tests.
        EnvironmentSettings env("XDG_CONFIG_HOME=" + (scratch.path() / "config").string() + "\n" +
                                "XDG_DATA_HOME=" + (scratch.path() / "user_data").string() + "\n" +
                                read_file(dir / "env").value_or(""));
        ScenarioConsole console;
        for (const auto& k : keys)
            console.push_key(k);
        platform::DosFileSystem files;
        platform::CapturePrinter printer;
        platform::FixedClock clock(run_moment());
        kalmir::testing::RecordingShell shell;
        if (auto status = read_file(dir / "shell_status")) shell.status = std::stoi(*status);
        platform::Services sys{console, files, printer, clock, shell};
        try {
            outcome.exit_code = run_program(program, args, sys);
        } catch (const platform::InputExhausted&) {
            // the keys ran out while the program waited for the next one
        }
        capture_screen(console.final_screen(), outcome);
        outcome.console = console_text(console.plain());
        outcome.printer.assign(printer.bytes().begin(), printer.bytes().end());
        for (const auto& command : shell.commands)
            outcome.shell += command + "\n";
        if (!edited.empty() && program == Program::kalmir)
            outcome.out = read_file(files.host_path(edited));
        outcome.files_after = files_after(dir, scratch.path());
    } catch (const std::exception& e) {
        outcome.error = e.what();
    }
    return outcome;
}

}  // namespace scenario
