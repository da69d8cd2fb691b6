/*
 * Works out the user's own data directory from the values of XDG_DATA_HOME and HOME, and makes a
 * path with its missing parents for the user alone. The three-argument user_data_directory holds
 * the whole rule, so tests can hand it values directly; the one-argument form only reads the
 * environment into it. make_private_directories recurses on the part before the last slash, so the
 * levels are made from the root down as the calls return.
 */
#include "platform/user_data.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

namespace platform {
namespace {

bool absolute(std::string_view path) {
    return !path.empty() && path.front() == '/';
}

std::string environment(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string joined(std::string_view dir, std::string_view name) {
    std::string out(dir);
    // Trailing slashes are trimmed, but a lone "/" is kept: "/home/u//" gives "/home/u/" plus the
    // name, and "/" gives "/" plus the name.
    while (out.size() > 1 && out.back() == '/')
        out.pop_back();
    if (out.back() != '/') out += '/';
    out += name;
    return out;
}

}  // namespace

std::string user_data_directory(std::string_view program, std::string_view xdg_data_home,
                                std::string_view home) {
    if (absolute(xdg_data_home)) return joined(xdg_data_home, program);
    if (absolute(home)) return joined(joined(home, ".local/share"), program);
    return {};
}

std::string user_data_directory(std::string_view program) {
    return user_data_directory(program, environment("XDG_DATA_HOME"), environment("HOME"));
}

bool make_private_directories(const std::string& path) {
    if (path.empty()) return false;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    const auto slash = path.find_last_of('/');
    // A slash at index 0 ends the recursion, so for "/a" nothing above the root is tried.
    if (slash != std::string::npos && slash > 0 &&
        !make_private_directories(path.substr(0, slash))) {
        return false;
    }
    // another program may make it in the meantime
    return ::mkdir(path.c_str(), S_IRWXU) == 0 ||
           (errno == EEXIST && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
}

}  // namespace platform
