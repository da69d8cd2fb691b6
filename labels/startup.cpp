/*
 * Turns the command-line words and the current directory into display options and start defaults.
 * Option words are parsed into a copy, so a rejected word changes nothing. The start directory
 * found by default_directory is then copied into every directory field by apply_start_defaults.
 */
#include "labels/startup.h"

#include <cctype>

#include "labels/path_check.h"

namespace marquet {
namespace {

char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool fits_directory_field(std::string_view dir) {
    if (dir.empty() || dir.size() > setup_limits::directory) return false;
    for (char c : dir) {
        if (c < ' ' || c > '~') return false;
    }
    return true;
}

}  // namespace

bool apply_option_argument(std::string_view arg, DisplayOptions& options) {
    if (arg.empty() || arg.front() != '/') return false;
    DisplayOptions result = options;
    std::size_t at = 0;
    // Each pass reads the two letters after the "/" at `at`: "/AN/GR" reads "an" at 0, then "gr"
    // at 3, then finds no further "/". A piece shorter than three characters, such as a trailing
    // "/a", rejects the whole word.
    while (at < arg.size()) {
        if (arg.size() - at < 3) return false;
        char a = lower(arg[at + 1]);
        char b = lower(arg[at + 2]);
        if (a == 'a' && b == 'n')
            result.mode = OutputMode::ansi;
        else if (a == 'b' && b == 'i')
            result.mode = OutputMode::bios;
        else if (a == 'g' && b == 'r')
            result.green_screen = true;
        else
            return false;
        at = arg.find('/', at + 1);
        if (at == std::string_view::npos) break;
    }
    options = result;
    return true;
}

bool is_setup_file_name(std::string_view arg) {
    return arg.size() > 4 && arg[arg.size() - 4] == '.';
}

std::string default_directory(const platform::DosFileSystem& files) {
    std::string dir = files.current_directory();
    if (fits_directory_field(dir) && check_directory(files, dir).message == 0) return dir;
    // A letter the drive table leaves unmapped stands for the current directory.
    const auto& drives = files.drives();
    char letter = drives.current_drive();
    // Takes the first unmapped letter from C upward; when every letter is mapped, the current
    // drive is kept.
    for (char c = 'C'; drives.is_mapped(letter) && c <= 'Z'; ++c) {
        if (!drives.is_mapped(c)) letter = c;
    }
    return std::string{letter, ':'};
}

void apply_start_defaults(LabelSetup& setup, std::string_view directory,
                          const platform::DosFileSystem& files) {
    setup.data_dir = std::string(directory);
    setup.setup_dir = std::string(directory);
    setup.output_file = std::string(directory);
    auto letter = platform::drive_letter_of(directory);
    setup.temp_drive = letter ? *letter : files.drives().current_drive();
}

}  // namespace marquet
