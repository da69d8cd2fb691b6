#pragma once
// ByteSource: where the stream reader takes its bytes from: an open file, or bytes in memory
// (for the get command's tests, the fuzzer and the print engine's buffers).
#include <cstdint>
#include <span>
#include <vector>

#include "platform/dos_error.h"
#include "platform/dos_files.h"

namespace kalmir {

class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // Fills up to buffer.size() bytes; fewer only at the end.
    virtual platform::DosResult<std::size_t> read(std::span<std::uint8_t> buffer) = 0;
};

// An open file, read as asked, or read ahead in blocks of `read_ahead` bytes (a whole file
// loaded in a few hundred system calls instead of one per read-buffer chunk).
class FileSource : public ByteSource {
  public:
    explicit FileSource(platform::DosFile& file, std::size_t read_ahead = 0)
        : file_(file), ahead_(read_ahead) {}
    platform::DosResult<std::size_t> read(std::span<std::uint8_t> buffer) override;

  private:
    platform::DosFile& file_;
    std::vector<std::uint8_t> ahead_;
    std::size_t ahead_pos_ = 0;
    std::size_t ahead_end_ = 0;
};

class MemorySource : public ByteSource {
  public:
    explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    platform::DosResult<std::size_t> read(std::span<std::uint8_t> buffer) override;

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

}  // namespace kalmir
