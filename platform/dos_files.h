#pragma once
// DOS file services on POSIX: open, create, read, write, seek, find, attributes, rename,
// delete and free space, with DOS names (through the drive table) and DOS error codes.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_error.h"
#include "platform/drive_table.h"

namespace platform {

namespace dos_attr {
inline constexpr std::uint8_t read_only = 0x01;
inline constexpr std::uint8_t hidden = 0x02;
inline constexpr std::uint8_t system = 0x04;
inline constexpr std::uint8_t directory = 0x10;
inline constexpr std::uint8_t archive = 0x20;
}  // namespace dos_attr

struct DirEntry {
    std::string name;  // the name alone, without its directory
    std::uint64_t size = 0;
    std::uint8_t attributes = 0;
};

enum class OpenMode { read, write, read_write };

// An open file; closes itself.
class DosFile {
  public:
    DosFile() = default;
    explicit DosFile(int fd) : fd_(fd) {}
    DosFile(DosFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    DosFile& operator=(DosFile&& other) noexcept;
    DosFile(const DosFile&) = delete;
    DosFile& operator=(const DosFile&) = delete;
    ~DosFile() { close(); }

    bool is_open() const { return fd_ >= 0; }
    // Reads up to buffer.size() bytes; fewer only at the end of the file.
    DosResult<std::size_t> read(std::span<std::uint8_t> buffer);
    // Writes all bytes; a full disk gives DosError::disk_full.
    DosResult<std::size_t> write(std::span<const std::uint8_t> bytes);
    DosResult<std::uint64_t> seek(std::uint64_t offset);
    DosResult<std::uint64_t> size() const;
    // Writes what the file holds through to the disk (DOS's commit file), so that it
    // survives the program ending at once.
    DosError commit();
    DosError close();

  private:
    int fd_ = -1;
};

class DosFileSystem {
  public:
    explicit DosFileSystem(DriveTable drives = DriveTable::from_environment())
        : drives_(std::move(drives)) {}

    const DriveTable& drives() const { return drives_; }
    std::string host_path(std::string_view dos_name) const { return drives_.host_path(dos_name); }

    // The name as the disk spells it, for a user who types DOS names in any case: each part
    // of the path that does not exist as typed takes the spelling of the one entry of its
    // directory that differs from it only in letter case. A part with no such entry, or
    // with several, stays as typed, and so do the parts after it (a new file keeps the
    // case it was given). Wildcards, "." and ".." are left alone.
    std::string match_case(std::string_view dos_name) const;

    // Only regular files open: a directory, FIFO, device or socket gives access_denied at
    // once (nothing waits for a writer or reads without end).
    DosResult<DosFile> open(std::string_view dos_name, OpenMode mode) const;
    // Creates or truncates a file for writing; as open, a name that is not a regular file
    // is refused.
    DosResult<DosFile> create(std::string_view dos_name) const;
    // The file or directory of that name (no wildcards).
    DosResult<DirEntry> find(std::string_view dos_name) const;
    // Files matching a DOS wildcard pattern ("*.LBL", "dir\*.*"; letters match in either
    // case), sorted by name; directories are left out.
    DosResult<std::vector<DirEntry>> find_all(std::string_view dos_pattern) const;
    DosResult<std::uint8_t> attributes(std::string_view dos_name) const;
    DosError remove(std::string_view dos_name) const;
    DosError rename(std::string_view from, std::string_view to) const;
    // Free bytes on the drive that holds the name's directory ("X:" or the current drive);
    // DosError::invalid_drive when a mapped drive's directory is not there.
    DosResult<std::uint64_t> free_space(std::string_view dos_name) const;
    // The current directory as DOS shows it: drive letter, ":" and the host path.
    std::string current_directory() const;

  private:
    DriveTable drives_;
};

}  // namespace platform
