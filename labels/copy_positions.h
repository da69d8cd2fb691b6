#pragma once
// The temporary file "~~temp.dup" of a print run in sets: the source positions of the
// labels printed in the first set, four bytes each, read back for the later sets.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos_files.h"

namespace marquet {

inline constexpr std::string_view copy_positions_file = "~~temp.dup";

class CopyPositions {
  public:
    explicit CopyPositions(const platform::DosFileSystem& files) : files_(files) {}
    CopyPositions(const CopyPositions&) = delete;
    CopyPositions& operator=(const CopyPositions&) = delete;
    ~CopyPositions() { remove(); }

    // Creates the file in the current directory of the drive; false when it cannot be.
    bool create(char drive);
    bool is_open() const { return writer_.is_open(); }
    // False when the position could not be written.
    bool append(std::int32_t position);
    std::size_t count() const { return count_; }
    // The position written index-th (from 0); nullopt past the last one.
    std::optional<std::int32_t> at(std::size_t index);
    // Closes and deletes the file.
    void remove();

  private:
    bool flush();

    const platform::DosFileSystem& files_;
    std::string name_;
    platform::DosFile writer_;
    platform::DosFile reader_;
    std::vector<std::uint8_t> pending_;  // written out in blocks
    std::size_t count_ = 0;
    std::vector<std::uint8_t> cache_;  // a block of positions read back
    std::size_t cache_first_ = 0;
};

}  // namespace marquet
