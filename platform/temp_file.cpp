/*
 * Makes a temporary file from a directory, a prefix and mkostemp's six-character template, then
 * unlinks its name at once so that only the returned handle reaches it.
 */
#include "platform/temp_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

DosResult<DosFile> create_unlinked_temporary(const std::string& directory,
                                             std::string_view prefix) {
    std::string name = directory.empty() ? std::string(".") : directory;
    if (name.back() != '/') name += '/';
    name += prefix;
    name += "XXXXXX";
    // mkostemp makes the name and the file in one step (O_EXCL, mode 0600).
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return dos_error_from_errno(errno);
    // errno is saved before close, which may change it, so the caller sees the unlink's own error.
    if (::unlink(name.c_str()) != 0) {
        int err = errno;
        ::close(fd);
        return dos_error_from_errno(err);
    }
    return DosFile(fd);
}

}  // namespace platform
