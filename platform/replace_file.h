#pragma once
// Replacing a file without putting it at risk. The new contents go to a temporary file in
// the target's directory (unnamed where the file system allows it, else under a name nobody
// can guess), are flushed to the disk, and only then take the target's name in one rename.
// Until that rename the old file is untouched; a failure, or a replacement given up, removes
// the temporary file. Also here: the free space of the file system a file goes to, and files
// created only where no file of that name exists (they never replace anything).
#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/dos_error.h"
#include "platform/dos_files.h"

namespace platform {

class ReplacementFile {
  public:
    // Opens the temporary file beside `dos_name`. A symbolic link is followed: the file it
    // leads to is the one replaced. A target that is a directory, a device or a file the
    // user may not write is refused (access denied).
    enum class Temporary {
        unnamed_where_possible,  // no name until it is complete: a kill leaves nothing
        named,                   // a hidden name beside the target from the start
    };
    static DosResult<ReplacementFile> begin(
        const DosFileSystem& files, std::string_view dos_name,
        Temporary temporary = Temporary::unnamed_where_possible);

    // An empty replacement, with nothing to write to.
    ReplacementFile() = default;
    ReplacementFile(ReplacementFile&& other) noexcept;
    ReplacementFile& operator=(ReplacementFile&& other) noexcept;
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    // Gives up a replacement that was not committed: the temporary file goes, the target
    // stays as it was.
    ~ReplacementFile();

    bool target_exists() const { return target_exists_; }
    // Size of the file being replaced (0 when there is none).
    std::uint64_t target_size() const;

    // Appends bytes to the new contents; a full disk gives DosError::disk_full.
    DosError write(std::span<const std::uint8_t> bytes);

    // Flushes the new contents to the disk, gives them the old file's permissions (and
    // owner, where allowed), and puts them in the target's place. With a backup name, the
    // old file first takes that name too (an older file of that name is deleted); the backup
    // is a courtesy: when it cannot be made, `backup_made` stays false and the save goes on.
    // On failure the target is as it was.
    DosError commit(std::optional<std::string_view> backup_dos_name = std::nullopt,
                    bool* backup_made = nullptr);

  private:
    void abandon() noexcept;
    DosError name_unnamed_file();
    DosError make_backup(const std::string& backup_host);

    const DosFileSystem* files_ = nullptr;
    int fd_ = -1;
    int dir_fd_ = -1;
    std::string dir_;        // host directory of the target
    std::string target_;     // host path of the file replaced
    std::string temp_path_;  // host path of the temporary file once it has a name
    bool target_exists_ = false;
    struct stat old_ {};
};

// Free bytes for the user on the file system that holds the name's directory.
DosResult<std::uint64_t> free_space_for(const DosFileSystem& files, std::string_view dos_name);

// Creates a file only if no file (or link) of that name exists; readable by its owner only.
DosResult<DosFile> create_new(const DosFileSystem& files, std::string_view dos_name);

// Whether a file, directory or link of that name exists (a dangling link counts).
bool name_taken(const DosFileSystem& files, std::string_view dos_name);

}  // namespace platform
