/*
 * Checks that a typed directory path exists and turns DOS errors into numbers for path_messages.
 * check_directory trims the text, rejects any period at once, strips trailing separators except
 * from a root, tests the drive by asking for its free space, and then looks the path up and
 * requires the directory attribute. The result carries the cleaned path; its message is set only
 * when a check fails.
 */
#include "labels/path_check.h"

#include <array>

#include "labels/questions.h"

namespace marquet {
namespace {

constexpr std::array<std::string_view, 18> path_messages = {
    "",
    "Unknown unit",
    "Drive not ready",
    "Unknown command",
    "Data error (CRC)",
    "Bad request structure length",
    "Seek error",
    "Uknown media type",
    "Sector not found",
    "Printer out of paper",
    "Write fault",
    "Read fault",
    "General failure",
    "Period in Path Spec",
    "Subdirectory not found",
    "Invalid drive specified",
    "Write protected",
    "Failed path check",
};

// Numbers of the checker's own messages; 1 to 12 are reached only through critical DOS error
// codes.
constexpr int period_in_path = 13;
constexpr int not_found = 14;
constexpr int invalid_drive = 15;
constexpr int write_protected = 16;
constexpr int check_failed = 17;

bool is_separator(char c) {
    return c == '\\' || c == '/';
}

// The message for a DOS error met while checking: critical errors (DOS codes 19-31 are the
// critical-error codes 0-12) have their own; "not found" errors mean a missing directory.
int message_for(platform::DosError error) {
    using platform::DosError;
    int code = static_cast<int>(error);
    switch (error) {
        case DosError::file_not_found:
        case DosError::path_not_found:
            return not_found;
        case DosError::invalid_drive:
            return invalid_drive;
        case DosError::write_protect:
            return write_protected;
        default:
            break;
    }
    // Code 21 gives 21 - 19 = 2, Drive not ready; codes outside 20 to 31 that the switch does not
    // name give check_failed.
    if (code >= 20 && code <= 31) return code - 19;
    return check_failed;
}

}  // namespace

std::string_view path_message(int number) {
    // A number outside the table gives empty text.
    if (number < 0 || number >= static_cast<int>(path_messages.size())) return "";
    return path_messages[static_cast<std::size_t>(number)];
}

PathCheck check_directory(const platform::DosFileSystem& files, std::string_view text) {
    PathCheck check;
    check.path = trim(text);
    std::string& path = check.path;
    if (path.find('.') != std::string::npos) {
        check.message = period_in_path;
        return check;
    }
    while (!path.empty() && is_separator(path.back())) {
        bool root = path.size() == 1 || (path.size() == 3 && path[1] == ':');
        if (root) break;
        path.pop_back();
    }
    // Empty or all-space input passes without any check.
    if (path.empty()) return check;
    if (auto letter = platform::drive_letter_of(path)) {
        // Asking for free space tests that the drive exists and is ready before the path is looked
        // up.
        auto space = files.free_space(std::string{*letter, ':'});
        if (!space) {
            check.message = message_for(space.error);
            return check;
        }
        if (path.size() == 2) return check;  // the drive's current directory
    }
    auto found = files.find(files.match_case(path));
    if (!found)
        check.message = message_for(found.error);
    else if (!(found.value.attributes & platform::dos_attr::directory))
        check.message = not_found;
    return check;
}

std::string join_dos_path(std::string_view dir, std::string_view name) {
    std::string out(dir);
    // No backslash follows a separator or a drive colon, so C: and DATA give C:DATA, and an empty
    // dir gives just the name.
    if (!out.empty() && !is_separator(out.back()) && out.back() != ':') out += '\\';
    out += name;
    return out;
}

}  // namespace marquet
