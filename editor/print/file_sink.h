#pragma once
// FileSink: print output into a file (an output file or the temporary copy file), gathered
// in a buffer and written in large blocks. A failed write (a full disk) keeps the bytes that
// did not reach the file, so that a retry after the user made room writes only the rest.
#include <cstdint>
#include <vector>

#include "editor/print/print_sink.h"
#include "platform/dos_files.h"

namespace kalmir {

class FileSink : public CopyFile {
  public:
    static constexpr std::size_t block_bytes = 64 * 1024;

    explicit FileSink(platform::DosFile file) : file_(std::move(file)) {}

    SinkWrite write(std::span<const std::uint8_t> bytes) override;
    SinkStatus flush() override;
    SinkStatus close() override;
    platform::DosError rewind() override;
    platform::DosResult<std::size_t> read(std::span<std::uint8_t> buffer) override;

  private:
    platform::DosFile file_;
    std::vector<std::uint8_t> pending_;  // taken, not yet in the file
    std::uint64_t written_ = 0;          // bytes in the file
};

}  // namespace kalmir
