/*
 * Finds the directory of the running program through the /proc/self/exe link, builds the path of
 * the user's defaults record, and makes the directories above a file. Every filesystem call takes
 * an error_code, so failures come back as an empty string or false and never as exceptions.
 */
#include "platform/program_location.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {

std::string program_directory() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    return exe.parent_path().string();
}

std::string user_defaults_file() {
    auto absolute = [](const char* dir) { return dir && dir[0] == '/'; };
    std::filesystem::path base;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); absolute(config)) {
        base = config;
    } else if (const char* home = std::getenv("HOME"); absolute(home)) {
        base = std::filesystem::path(home) / ".config";
    } else {
        return {};
    }
    return (base / "kalmir" / "kalmire.klm").string();
}

bool make_parent_directories(const std::string& host_file) {
    const auto dir = std::filesystem::path(host_file).parent_path();
    if (dir.empty()) return true;
    std::error_code ec;
    // create_directories is true only when it made the last directory itself, so only new
    // directories are narrowed to the owner; an existing one keeps its mode, and is_directory
    // alone decides the result.
    if (std::filesystem::create_directories(dir, ec) && !ec)
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
    return std::filesystem::is_directory(dir, ec);
}

}  // namespace platform
