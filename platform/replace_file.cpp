#include "platform/replace_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>

namespace platform {
namespace {

DosError from_errno() {
    return dos_error_from_errno(errno);
}

// A missing directory is "path not found" to DOS, not "file not found".
DosError directory_error() {
    int err = errno;
    if (err == ENOENT || err == ENOTDIR) return DosError::path_not_found;
    return dos_error_from_errno(err);
}

std::string directory_of(const std::string& host) {
    auto slash = host.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return host.substr(0, slash);
}

std::string base_of(const std::string& host) {
    auto slash = host.rfind('/');
    return slash == std::string::npos ? host : host.substr(slash + 1);
}

// The file a name leads to: itself, or where its symbolic links end.
std::string resolve_links(const std::string& host) {
    struct stat st {};
    if (::lstat(host.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return host;
    if (char* real = ::realpath(host.c_str(), nullptr)) {
        std::string out(real);
        std::free(real);
        return out;
    }
    // a link to a file not yet there: that file is the one to write
    std::array<char, PATH_MAX> buf{};
    ssize_t n = ::readlink(host.c_str(), buf.data(), buf.size() - 1);
    if (n <= 0) return host;
    std::string to(buf.data(), static_cast<std::size_t>(n));
    if (to.front() == '/') return to;
    return directory_of(host) + "/" + to;
}

// Six letters and digits nobody can guess.
std::string random_suffix() {
    static constexpr std::string_view letters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::array<unsigned char, 6> bytes{};
    if (::getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
        std::random_device device;
        for (auto& b : bytes)
            b = static_cast<unsigned char>(device());
    }
    std::string out;
    for (unsigned char b : bytes)
        out += letters[b % letters.size()];
    return out;
}

// ".~letter.txt.Xy3k9Q": hidden, and marked as a working file by the "~".
std::string temporary_name(const std::string& target) {
    return ".~" + base_of(target).substr(0, 64) + "." + random_suffix();
}

bool same_file(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

DosResult<ReplacementFile> ReplacementFile::begin(const DosFileSystem& files,
                                                  std::string_view dos_name, Temporary temporary) {
    ReplacementFile r;
    r.files_ = &files;
    std::string host = files.host_path(dos_name);
    if (host.empty() || host.back() == '/') return DosError::access_denied;
    r.target_ = resolve_links(host);
    r.dir_ = directory_of(r.target_);

    if (::stat(r.target_.c_str(), &r.old_) == 0) {
        if (!S_ISREG(r.old_.st_mode)) return DosError::access_denied;
        if (::access(r.target_.c_str(), W_OK) != 0) return from_errno();
        r.target_exists_ = true;
    } else if (errno != ENOENT) {
        return directory_error();
    }

    r.dir_fd_ = ::open(r.dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (r.dir_fd_ < 0) return directory_error();

    // An unnamed file leaves nothing behind even when the program is killed while writing;
    // it is given a name at the end through /proc, so it is used only where that is there.
    if (temporary == Temporary::unnamed_where_possible && ::access("/proc/self/fd", X_OK) == 0) {
        r.fd_ = ::openat(r.dir_fd_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (r.fd_ >= 0) return r;
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return from_errno();
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = temporary_name(r.target_);
        r.fd_ = ::openat(r.dir_fd_, name.c_str(),
                         O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (r.fd_ >= 0) {
            r.temp_path_ = r.dir_ + "/" + name;
            return r;
        }
        if (errno != EEXIST) return from_errno();
    }
    return DosError::access_denied;
}

ReplacementFile::ReplacementFile(ReplacementFile&& other) noexcept
    : files_(other.files_),
      fd_(other.fd_),
      dir_fd_(other.dir_fd_),
      dir_(std::move(other.dir_)),
      target_(std::move(other.target_)),
      temp_path_(std::move(other.temp_path_)),
      target_exists_(other.target_exists_),
      old_(other.old_) {
    other.fd_ = -1;
    other.dir_fd_ = -1;
    other.temp_path_.clear();
}

ReplacementFile& ReplacementFile::operator=(ReplacementFile&& other) noexcept {
    if (this != &other) {
        abandon();
        files_ = other.files_;
        fd_ = other.fd_;
        dir_fd_ = other.dir_fd_;
        dir_ = std::move(other.dir_);
        target_ = std::move(other.target_);
        temp_path_ = std::move(other.temp_path_);
        target_exists_ = other.target_exists_;
        old_ = other.old_;
        other.fd_ = -1;
        other.dir_fd_ = -1;
        other.temp_path_.clear();
    }
    return *this;
}

ReplacementFile::~ReplacementFile() {
    abandon();
}

void ReplacementFile::abandon() noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_path_.empty()) ::unlink(temp_path_.c_str());
    temp_path_.clear();
    if (dir_fd_ >= 0) ::close(dir_fd_);
    dir_fd_ = -1;
}

std::uint64_t ReplacementFile::target_size() const {
    return target_exists_ ? static_cast<std::uint64_t>(old_.st_size) : 0;
}

DosError ReplacementFile::write(std::span<const std::uint8_t> bytes) {
    if (fd_ < 0) return DosError::invalid_handle;
    return write_all(fd_, bytes).error;
}

// Gives the unnamed file a name in the target's directory, so that it can be renamed.
DosError ReplacementFile::name_unnamed_file() {
    std::string proc = "/proc/self/fd/" + std::to_string(fd_);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = temporary_name(target_);
        if (::linkat(AT_FDCWD, proc.c_str(), dir_fd_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temp_path_ = dir_ + "/" + name;
            return DosError::none;
        }
        if (errno != EEXIST) return from_errno();
    }
    return DosError::access_denied;
}

DosError ReplacementFile::make_backup(const std::string& backup) {
    struct stat st {};
    if (::lstat(backup.c_str(), &st) == 0) {
        if (same_file(st, old_)) return DosError::access_denied;  // the backup would be itself
        if (::unlink(backup.c_str()) != 0) return from_errno();
    }
    // A second name for the old file keeps the target in place all along; where the file
    // system has no such names, the old file is renamed (and named back on failure).
    if (::link(target_.c_str(), backup.c_str()) == 0) return DosError::none;
    if (::rename(target_.c_str(), backup.c_str()) == 0) return DosError::none;
    return from_errno();
}

DosError ReplacementFile::commit(std::optional<std::string_view> backup_dos_name,
                                 bool* backup_made) {
    if (backup_made) *backup_made = false;
    if (fd_ < 0) return DosError::invalid_handle;
    if (::fsync(fd_) != 0) return from_errno();

    // The old file's permissions, owner and group where they can be kept. When the group
    // cannot be kept, the group is given no more than everybody else has.
    mode_t mode;
    if (target_exists_) {
        mode = old_.st_mode & 07777;
        struct stat now {};
        ::fstat(fd_, &now);
        if ((now.st_uid != old_.st_uid || now.st_gid != old_.st_gid) &&
            ::fchown(fd_, old_.st_uid, old_.st_gid) != 0 &&
            ::fchown(fd_, static_cast<uid_t>(-1), old_.st_gid) != 0 && now.st_gid != old_.st_gid) {
            mode = (mode & ~static_cast<mode_t>(070)) | ((mode & 07) << 3);
        }
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd_, mode);

    if (temp_path_.empty()) {
        if (DosError e = name_unnamed_file(); e != DosError::none) return e;
    }
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return from_errno();  // some file systems report write errors here

    bool renamed_away = false;
    if (backup_dos_name && target_exists_) {
        std::string backup = files_->host_path(*backup_dos_name);
        if (make_backup(backup) == DosError::none) {
            if (backup_made) *backup_made = true;
            struct stat st {};
            renamed_away = ::lstat(target_.c_str(), &st) != 0;
        }
        if (renamed_away && ::rename(temp_path_.c_str(), target_.c_str()) != 0) {
            DosError e = from_errno();
            ::rename(backup.c_str(), target_.c_str());
            if (backup_made) *backup_made = false;
            return e;
        }
    }
    if (!renamed_away && ::rename(temp_path_.c_str(), target_.c_str()) != 0) {
        DosError e = from_errno();
        if (backup_made) *backup_made = false;
        return e;
    }
    temp_path_.clear();
    ::fsync(dir_fd_);  // the new name on the disk too (not every file system can)
    return DosError::none;
}

DosResult<std::uint64_t> free_space_for(const DosFileSystem& files, std::string_view dos_name) {
    std::string dir = directory_of(resolve_links(files.host_path(dos_name)));
    struct statvfs vfs {};
    if (::statvfs(dir.c_str(), &vfs) != 0) return directory_error();
    return static_cast<std::uint64_t>(vfs.f_bavail) * vfs.f_frsize;
}

DosResult<DosFile> create_new(const DosFileSystem& files, std::string_view dos_name) {
    std::string host = files.host_path(dos_name);
    int fd = ::open(host.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return errno == ENOENT ? DosError::path_not_found : from_errno();
    return DosFile(fd);
}

bool name_taken(const DosFileSystem& files, std::string_view dos_name) {
    struct stat st {};
    return ::lstat(files.host_path(dos_name).c_str(), &st) == 0;
}

}  // namespace platform
