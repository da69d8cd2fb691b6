#pragma once
// The rules of saving that need no disk: the save modes, the backup policy and the backup
// name, and when replacing an existing file must be confirmed.
#include <cstdint>
#include <string>
#include <string_view>

namespace kalmir {

enum class SaveMode : std::uint8_t {
    save_and_remove = 0,  // F9: the file leaves memory afterwards
    save_and_edit = 1,    // Shift F9
    marked_area = 2,      // Ctrl F9: the whole lines of the marked area
};

// The defaults record's backup_mode.
enum class BackupPolicy : std::uint8_t {
    none = 0,
    ask = 1,  // "Make a .BAK file? (Press Y or N)"
    automatic = 2,
};
BackupPolicy backup_policy_from(std::uint8_t setting);

// The file-name part of a name: after its last "/", "\" or ":".
std::string_view file_name_part(std::string_view name);

// The backup name: the directory part kept, the file-name part up to its first "." (or
// whole), then ".BAK": "docs\letter.txt" gives "docs\letter.BAK".
std::string backup_name(std::string_view name);

// Working files (their file-name part starts with "~") never get a backup.
bool is_working_file(std::string_view name);

// Whether replacing an existing file of the target name needs "File Already Exists - Save
// Anyway? Y/N": with confirmation on, always for the marked area, otherwise only when the
// target differs (byte for byte) from the file's own name.
bool replacing_needs_confirmation(SaveMode mode, bool confirm_setting, std::string_view target,
                                  std::string_view current_name);

}  // namespace kalmir
