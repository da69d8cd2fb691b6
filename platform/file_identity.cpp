/*
 * Resolves both names through the drive table and compares device and inode from stat, which
 * follows symbolic links; a name stat cannot reach gives false.
 */
#include "platform/file_identity.h"

#include <sys/stat.h>

namespace platform {

bool same_file(const DosFileSystem& files, std::string_view a, std::string_view b) {
    struct stat sa {};
    struct stat sb {};
    if (::stat(files.host_path(a).c_str(), &sa) != 0) return false;
    if (::stat(files.host_path(b).c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace platform
