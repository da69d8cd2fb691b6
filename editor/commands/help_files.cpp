// Finding the detailed help files.
#include "editor/commands/help_files.h"

namespace kalmir {
namespace {

bool ends_in_separator(std::string_view path) {
    return !path.empty() && (path.back() == '\\' || path.back() == '/' || path.back() == ':');
}

// A DOS name gets a backslash, a folder named the host's way (the installed help) a slash.
std::string joined(std::string_view folder, std::string_view name) {
    std::string out(folder);
    const bool host_path =
        folder.find('/') != std::string_view::npos && folder.find('\\') == std::string_view::npos;
    if (!out.empty() && !ends_in_separator(out)) out += host_path ? '/' : '\\';
    out += name;
    return out;
}

HelpListing listing_of(const platform::DosFileSystem& fs, std::string_view folder) {
    HelpListing l;
    l.folder = std::string(folder);
    if (auto found = fs.find_all(joined(folder, help_file_pattern)))
        for (auto& entry : found.value)
            l.files.push_back(std::move(entry.name));
    return l;
}

}  // namespace

std::string HelpListing::path_of(std::string_view file) const {
    return joined(folder, file);
}

HelpListing list_help_files(const platform::DosFileSystem& fs, std::string_view help_path,
                            std::string_view program_dir) {
    // leading and trailing blanks of the typed path are not part of it
    auto first = help_path.find_first_not_of(' ');
    help_path = first == std::string_view::npos
                    ? std::string_view{}
                    : help_path.substr(first, help_path.find_last_not_of(' ') - first + 1);
    HelpListing asked = listing_of(fs, help_path);
    if (!asked.files.empty() || program_dir.empty()) return asked;
    auto letter = platform::drive_letter_of(help_path);
    if (letter && fs.drives().is_mapped(*letter)) return asked;
    HelpListing installed =
        listing_of(fs, std::string(program_dir) + "/" + std::string(installed_help_folder));
    return installed.files.empty() ? asked : installed;
}

}  // namespace kalmir
