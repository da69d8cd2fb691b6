#pragma once
// DOS error codes, as the programs' messages know them, made from POSIX errno values.
#include <cstdint>
#include <utility>

namespace platform {

enum class DosError : std::uint16_t {
    none = 0,
    file_not_found = 2,
    path_not_found = 3,
    too_many_open_files = 4,
    access_denied = 5,
    invalid_handle = 6,
    memory_blocks_damaged = 7,
    insufficient_memory = 8,
    invalid_drive = 15,
    write_protect = 19,  // a critical error on DOS
    drive_not_ready = 21,
    write_fault = 29,
    read_fault = 30,
    general_failure = 31,
    disk_full = 39,
};

DosError dos_error_from_errno(int err);

// A value or the DOS error that prevented it.
template <class T>
struct DosResult {
    T value{};
    DosError error = DosError::none;

    DosResult() = default;
    DosResult(T v) : value(std::move(v)) {}
    DosResult(DosError e) : error(e) {}
    bool ok() const { return error == DosError::none; }
    explicit operator bool() const { return ok(); }
};

}  // namespace platform
