/*
 * Maps DOS drive letters to host directories and turns DOS names into POSIX paths. Letters are
 * stored in upper case, so every lookup ignores case. An unmapped letter stands for the current
 * directory, and current_drive picks the mapped root that most deeply holds the process's current
 * directory.
 */
#include "platform/drive_table.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

std::string current_dir() {
    std::error_code ec;
    auto p = std::filesystem::current_path(ec);
    // A failed lookup yields ".", a relative path that still names the current directory.
    return ec ? std::string(".") : p.string();
}

bool is_separator(char c) {
    return c == '/' || c == '\\';
}

}  // namespace

std::optional<char> drive_letter_of(std::string_view dos_name) {
    if (dos_name.size() >= 2 && dos_name[1] == ':' &&
        std::isalpha(static_cast<unsigned char>(dos_name[0]))) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(dos_name[0])));
    }
    return std::nullopt;
}

DriveTable::DriveTable(std::string_view mapping) {
    while (!mapping.empty()) {
        auto end = mapping.find_first_of(";,");
        auto item = mapping.substr(0, end);
        mapping = end == std::string_view::npos ? std::string_view{} : mapping.substr(end + 1);
        // Items split at either separator; one with no letter or nothing after "=" is dropped, and
        // a later item for a letter replaces an earlier one, so "a=/x;A=/y;b" maps A to "/y" and
        // skips "b".
        if (item.size() >= 3 && std::isalpha(static_cast<unsigned char>(item[0])) &&
            item[1] == '=') {
            roots_[static_cast<char>(std::toupper(static_cast<unsigned char>(item[0])))] =
                std::string(item.substr(2));
        }
    }
}

DriveTable DriveTable::from_environment() {
    const char* mapping = std::getenv("KALMIR_DRIVES");
    return mapping ? DriveTable(mapping) : DriveTable();
}

bool DriveTable::is_mapped(char letter) const {
    return roots_.count(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
}

std::string DriveTable::root_of(char letter) const {
    auto it = roots_.find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
    return it == roots_.end() ? current_dir() : it->second;
}

char DriveTable::current_drive() const {
    std::string cwd = current_dir();
    char best = 'C';
    std::size_t best_len = 0;
    for (const auto& [letter, root] : roots_) {
        std::error_code ec;
        auto canon = std::filesystem::weakly_canonical(root, ec).string();
        if (ec || canon.empty()) continue;
        // The root must match whole components: with root "/home/me", "/home/me/src" is inside but
        // "/home/me2" is not, and "/" holds every path. The longest root wins; on equal length the
        // lower letter stays.
        bool inside = cwd.compare(0, canon.size(), canon) == 0 &&
                      (cwd.size() == canon.size() || cwd[canon.size()] == '/' || canon == "/");
        if (inside && canon.size() > best_len) {
            best = letter;
            best_len = canon.size();
        }
    }
    return best;
}

std::string DriveTable::host_path(std::string_view dos_name) const {
    std::string out;
    if (auto letter = drive_letter_of(dos_name)) {
        dos_name.remove_prefix(2);
        // an unmapped letter stands for the current directory
        out = is_mapped(*letter) ? root_of(*letter) : std::string(1, '.');
        // Separators after the drive are dropped, so with C=/home/me, "C:\DIR\F" gives
        // "/home/me/DIR/F" rather than an absolute host path.
        while (!dos_name.empty() && is_separator(dos_name.front()))
            dos_name.remove_prefix(1);
        if (dos_name.empty()) return out;
        if (out.empty() || out.back() != '/') out += '/';
    }
    for (char c : dos_name)
        out += c == '\\' ? '/' : c;
    return out;
}

}  // namespace platform
