/*
 * Maps DOS file services onto POSIX calls. DOS names become host paths through host_path, errno
 * values become DosError codes, and results come back as DosResult. DosFile holds one descriptor;
 * read and write loop until the whole buffer is handled, retrying on EINTR. Opening goes through
 * open_regular, so open and create return only regular files. match_case respells each missing
 * path component as the single directory entry that differs only in letter case, letting
 * case-blind DOS names reach files on a case-sensitive host.
 */
#include "platform/dos_files.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <optional>

namespace platform {

// Errno values with no closer DOS meaning fall to general_failure; 0 maps to none.
DosError dos_error_from_errno(int err) {
    switch (err) {
        case 0:
            return DosError::none;
        case ENOENT:
            return DosError::file_not_found;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return DosError::path_not_found;
        case EMFILE:
        case ENFILE:
            return DosError::too_many_open_files;
        case EACCES:
        case EPERM:
        case EISDIR:
        case EEXIST:
        case ETXTBSY:
            return DosError::access_denied;
        case EROFS:
            return DosError::write_protect;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return DosError::disk_full;
        case ENOMEM:
            return DosError::insufficient_memory;
        case EBADF:
            return DosError::invalid_handle;
        case ENXIO:
        case ENODEV:
        case EBUSY:
            return DosError::drive_not_ready;
        default:
            return DosError::general_failure;
    }
}

namespace {

DosError last_error() {
    return dos_error_from_errno(errno);
}

// No slash gives the current directory, and a leading slash alone gives the root: "a.txt" gives
// ".", "/a" gives "/", "/x/a" gives "/x".
std::string directory_part(const std::string& host) {
    auto slash = host.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return host.substr(0, slash);
}

// ENOENT means "path not found" when the directory part is missing, as DOS tells the two apart.
DosError not_found_kind(const std::string& host) {
    struct stat st {};
    std::string dir = directory_part(host);
    // For "/x/a" when /x is missing or is a plain file, the result is path_not_found.
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return DosError::path_not_found;
    return DosError::file_not_found;
}

DosError open_error(const std::string& host) {
    // errno is saved first because not_found_kind calls stat, which may change it.
    int err = errno;
    if (err == ENOENT) return not_found_kind(host);
    return dos_error_from_errno(err);
}

std::uint8_t attributes_of(const struct stat& st) {
    std::uint8_t attr = 0;
    // Anything that is not a directory is marked archive; read_only comes only from the owner's
    // write bit.
    if (S_ISDIR(st.st_mode))
        attr |= dos_attr::directory;
    else
        attr |= dos_attr::archive;
    if (!(st.st_mode & S_IWUSR)) attr |= dos_attr::read_only;
    return attr;
}

}  // namespace

DosFile& DosFile::operator=(DosFile&& other) noexcept {
    // Self-move is skipped so that close() does not shut the descriptor being kept.
    if (this != &other) {
        close();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

DosResult<std::size_t> DosFile::read(std::span<std::uint8_t> buffer) {
    std::size_t done = 0;
    while (done < buffer.size()) {
        ssize_t n = ::read(fd_, buffer.data() + done, buffer.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return last_error();
        }
        // End of file stops early, so done may be less than the buffer size, and a read at end of
        // file returns 0.
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

DosResult<std::size_t> DosFile::write(std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return last_error();
        }
        // A write that accepts 0 bytes would loop for ever, so it is reported as disk_full.
        if (n == 0) return DosError::disk_full;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

DosResult<std::uint64_t> DosFile::seek(std::uint64_t offset) {
    // Positions are absolute, from the start of the file.
    off_t r = ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET);
    if (r < 0) return last_error();
    return static_cast<std::uint64_t>(r);
}

DosResult<std::uint64_t> DosFile::size() const {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return last_error();
    return static_cast<std::uint64_t>(st.st_size);
}

DosError DosFile::commit() {
    return ::fsync(fd_) == 0 ? DosError::none : last_error();
}

DosError DosFile::close() {
    // Closing twice is harmless because fd_ is -1 after the first close.
    if (fd_ < 0) return DosError::none;
    int r = ::close(fd_);
    fd_ = -1;
    return r == 0 ? DosError::none : last_error();
}

namespace {

// Opens a host file that must be a regular file. The open itself never waits (a FIFO with no
// writer, a device that is not ready); a directory, FIFO, device or socket is refused as a
// file that cannot be read, so that no reader waits or reads for ever.
DosResult<DosFile> open_regular(const std::string& host, int flags) {
    int fd = ::open(host.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A FIFO without a reader answers a non-blocking write open with ENXIO.
        return errno == ENXIO ? DosError::access_denied : open_error(host);
    }
    DosFile file(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0) return last_error();
    if (!S_ISREG(st.st_mode)) return DosError::access_denied;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return file;
}

}  // namespace

namespace {

bool is_dos_separator(char c) {
    return c == '\\' || c == '/';
}

bool same_ignoring_case(std::string_view a, std::string_view b) {
    // Bytes are cast to unsigned char because tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The one entry of the directory whose name differs from `name` only in letter case.
std::optional<std::string> only_case_variant(const std::string& dir, std::string_view name) {
    std::optional<std::string> found;
    std::error_code ec;
    // An error opening or reading the directory ends the scan with whatever was found so far.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (!same_ignoring_case(entry, name)) continue;
        // A second match makes the name ambiguous, so no variant is chosen.
        if (found) return std::nullopt;
        found = std::move(entry);
    }
    return found;
}

}  // namespace

std::string DosFileSystem::match_case(std::string_view dos_name) const {
    std::string name(dos_name);
    // When drive_letter_of finds a drive prefix, its two characters are skipped and never looked
    // up.
    std::size_t pos = drive_letter_of(name) ? 2 : 0;
    while (pos < name.size()) {
        while (pos < name.size() && is_dos_separator(name[pos]))
            ++pos;
        std::size_t end = pos;
        while (end < name.size() && !is_dos_separator(name[end]))
            ++end;
        std::string_view part = std::string_view(name).substr(pos, end - pos);
        // Empty parts, "." and "..", and parts with wildcards are left as they are.
        bool plain = !part.empty() && part != "." && part != ".." &&
                     part.find_first_of("*?") == std::string_view::npos;
        struct stat st {};
        // Only a component whose path, as spelled, does not exist is respelled. lstat is used so
        // that a dangling link counts as existing.
        if (plain && ::lstat(host_path(name.substr(0, end)).c_str(), &st) != 0) {
            std::string dir = pos == 0 ? std::string(".") : host_path(name.substr(0, pos));
            auto spelled = only_case_variant(dir.empty() ? std::string(".") : dir, part);
            // Without exactly one case variant, the rest of the name is returned as given.
            if (!spelled) break;
            name.replace(pos, end - pos, *spelled);
        }
        pos = end;
    }
    return name;
}

DosResult<DosFile> DosFileSystem::open(std::string_view dos_name, OpenMode mode) const {
    int flags = mode == OpenMode::read ? O_RDONLY : mode == OpenMode::write ? O_WRONLY : O_RDWR;
    return open_regular(host_path(dos_name), flags);
}

DosResult<DosFile> DosFileSystem::create(std::string_view dos_name) const {
    std::string host = host_path(dos_name);
    // Refused before anything is truncated: only a regular file or a new name is created.
    struct stat st {};
    // A directory, FIFO or device at the name gives access_denied. stat follows links, so a link
    // to a regular file is opened through.
    if (::stat(host.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return DosError::access_denied;
    return open_regular(host, O_WRONLY | O_CREAT | O_TRUNC);
}

DosResult<DirEntry> DosFileSystem::find(std::string_view dos_name) const {
    std::string host = host_path(dos_name);
    struct stat st {};
    if (::stat(host.c_str(), &st) != 0) return open_error(host);
    DirEntry e;
    auto slash = host.rfind('/');
    // The entry name is the last host component as it is spelled on the host.
    e.name = slash == std::string::npos ? host : host.substr(slash + 1);
    e.size = S_ISDIR(st.st_mode) ? 0 : static_cast<std::uint64_t>(st.st_size);
    e.attributes = attributes_of(st);
    return e;
}

DosResult<std::vector<DirEntry>> DosFileSystem::find_all(std::string_view dos_pattern) const {
    std::string host = host_path(dos_pattern);
    std::string dir = directory_part(host);
    // The last path component is the pattern and the rest is the directory.
    std::string pattern =
        host.substr(host.rfind('/') == std::string::npos ? 0 : host.rfind('/') + 1);
    // DOS names match in either case.
    std::string folded = pattern;
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::error_code ec;
    std::filesystem::directory_iterator it(dir.empty() ? "." : dir, ec);
    if (ec)
        return ec.value() == ENOENT || ec.value() == ENOTDIR ? DosError::path_not_found
                                                             : dos_error_from_errno(ec.value());
    std::vector<DirEntry> out;
    for (const auto& entry : it) {
        std::error_code ec2;
        // Only regular files are listed, so directories never match a pattern.
        if (!entry.is_regular_file(ec2)) continue;
        std::string name = entry.path().filename().string();
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // Pattern and name are both folded to lower case. FNM_PERIOD stops * and ? from matching a
        // leading dot, so "*" skips names that start with a dot.
        if (::fnmatch(folded.c_str(), lower.c_str(), FNM_PERIOD) != 0) continue;
        DirEntry e;
        e.name = name;
        e.size = entry.file_size(ec2);
        e.attributes = dos_attr::archive;
        out.push_back(std::move(e));
    }
    // Sorting by the byte order of host names makes the listing the same on every run.
    std::sort(out.begin(), out.end(),
              [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
    return out;
}

DosResult<std::uint8_t> DosFileSystem::attributes(std::string_view dos_name) const {
    auto found = find(dos_name);
    if (!found) return found.error;
    return found.value.attributes;
}

DosError DosFileSystem::remove(std::string_view dos_name) const {
    std::string host = host_path(dos_name);
    if (::unlink(host.c_str()) != 0) return open_error(host);
    return DosError::none;
}

DosError DosFileSystem::rename(std::string_view from, std::string_view to) const {
    std::string a = host_path(from);
    std::string b = host_path(to);
    struct stat st {};
    // DOS refuses to rename onto an existing name.
    if (::stat(b.c_str(), &st) == 0) return DosError::access_denied;
    // The error is judged against the source path, so a missing source directory gives
    // path_not_found.
    if (::rename(a.c_str(), b.c_str()) != 0) return open_error(a);
    return DosError::none;
}

DosResult<std::uint64_t> DosFileSystem::free_space(std::string_view dos_name) const {
    std::string dir;
    if (auto letter = drive_letter_of(dos_name)) {
        dir = drives_.root_of(*letter);
        struct stat st {};
        // A drive whose root is not a directory is invalid_drive. Without a drive letter, the file
        // system of the current directory is measured.
        if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return DosError::invalid_drive;
    } else {
        dir = ".";
    }
    struct statvfs vfs {};
    if (::statvfs(dir.c_str(), &vfs) != 0) return DosError::invalid_drive;
    // Counts the space available to unprivileged users: 1000 available blocks of 4096 bytes give
    // 4096000.
    return static_cast<std::uint64_t>(vfs.f_bavail) * vfs.f_frsize;
}

std::string DosFileSystem::current_directory() const {
    std::error_code ec;
    std::string cwd = std::filesystem::current_path(ec).string();
    // Falls back to the root when the current directory cannot be read.
    if (ec) cwd = "/";
    // Inside a mapped drive the name is "X:\dir\sub"; elsewhere the host path itself.
    char letter = drives_.current_drive();
    if (drives_.is_mapped(letter)) {
        auto root = std::filesystem::weakly_canonical(drives_.root_of(letter), ec).string();
        // With root /srv/c, the cwd /srv/c/work gives "X:\work", and a cwd equal to the root gives
        // "X:\".
        if (!ec && cwd.compare(0, root.size(), root) == 0) {
            std::string out{letter, ':'};
            std::string rest = cwd.substr(root.size());
            if (rest.empty() || rest.front() != '/') rest.insert(rest.begin(), '/');
            for (char c : rest)
                out += c == '/' ? '\\' : c;
            return out;
        }
    }
    return cwd;
}

}  // namespace platform
