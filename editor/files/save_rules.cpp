/*
 * Turns a stored byte into a backup policy, splits a path into its file-name part and backup name,
 * and decides from the save mode and the confirm setting whether overwriting asks first.
 */
#include "editor/files/save_rules.h"

namespace kalmir {

BackupPolicy backup_policy_from(std::uint8_t setting) {
    switch (setting) {
        case 0:
            return BackupPolicy::none;
        case 2:
            return BackupPolicy::automatic;
        // Any byte other than 0 or 2, including 1 and any value out of range, gives asking.
        default:
            return BackupPolicy::ask;
    }
}

std::string_view file_name_part(std::string_view name) {
    auto sep = name.find_last_of("/\\:");
    return sep == std::string_view::npos ? name : name.substr(sep + 1);
}

std::string backup_name(std::string_view name) {
    std::string_view file = file_name_part(name);
    std::string_view dir = name.substr(0, name.size() - file.size());
    // With no dot the whole file-name part is kept, so "notes" gives "notes.BAK".
    return std::string(dir) + std::string(file.substr(0, file.find('.'))) + ".BAK";
}

bool is_working_file(std::string_view name) {
    return file_name_part(name).starts_with('~');
}

bool replacing_needs_confirmation(SaveMode mode, bool confirm_setting, std::string_view target,
                                  std::string_view current_name) {
    if (!confirm_setting) return false;
    return mode == SaveMode::marked_area || target != current_name;
}

}  // namespace kalmir
