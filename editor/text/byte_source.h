#pragma once
// ByteSource: where the stream reader takes its bytes from: an open file, or bytes in memory
// (for the get command's tests, the fuzzer and the print engine's buffers).
#include <cstdint>
#include <span>

#include "platform/dos_error.h"
#include "platform/dos_files.h"

namespace kalmir {

class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // Fills up to buffer.size() bytes; fewer only at the end.
    virtual platform::DosResult<std::size_t> read(std::span<std::uint8_t> buffer) = 0;
};

class FileSource : public ByteSource {
  public:
    explicit FileSource(platform::DosFile& file) : file_(file) {}
    platform::DosResult<std::size_t> read(std::span<std::uint8_t> buffer) override {
        return file_.read(buffer);
    }

  private:
    platform::DosFile& file_;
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
