#pragma once
// One scenario folder: the starting state it describes (keys, starting file, command line,
// environment, extra files), the run of the real editor or label program on the virtual
// console in a scratch directory, and what the run left behind.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace scenario {

// What a run produced, in the forms the expectation files hold.
struct Outcome {
    int exit_code = 0;
    std::string screen;   // 25 rows, UTF-8, trailing blanks removed, each ending "\n"
    std::string message;  // row 23, columns 1..78, trailing blanks removed
    std::string console;  // DOS standard output outside the editing screen, UTF-8, LF ends
    std::string printer;  // the printed bytes
    std::string shell;    // the commands handed to the shell, one a line
    std::optional<std::string> out;  // the edited file after the run, if it exists
    // The files the folder's "after" tree names, as the run left them (nullopt: missing).
    std::map<std::string, std::optional<std::string>> files_after;
    std::string error;  // set when the run failed in a way no scenario expects
};

enum class Program { kalmir, marquet };

// The folder of files expected in the scratch directory after the run.
inline constexpr const char* after_dir_name = "after";

// Name of the starting file in the scratch directory (and the default command line).
inline constexpr const char* in_file_name = "in.txt";

Outcome run_scenario(const std::filesystem::path& dir);

// The whole content of a file; nullopt when it does not exist.
std::optional<std::string> read_file(const std::filesystem::path& path);

}  // namespace scenario
