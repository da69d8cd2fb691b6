#pragma once
// One block of whole index entries held in memory, so that walking the index costs one
// disk read per block. Block k holds entries k x entries_per_block onwards and comes from
// file offset k x block_bytes.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/dos_files.h"

namespace marquet {

class IndexCache {
  public:
    static constexpr std::uint32_t block_limit = 10000;  // bytes of index held at most

    // Sizes the block for entries of `entry_size` bytes; false when there is no memory.
    bool allocate(std::uint32_t entry_size);
    void release();

    // Makes entry n (from 0) the current entry, reading its block when another block is
    // held. An entry beyond the end of the file (or after a failed read) reads as zeros
    // and gives read_failed. Returns db_result::ok, seek_failed or read_failed.
    int read_entry(platform::DosFile& index, std::uint32_t n);

    std::span<const std::uint8_t> current() const;
    std::int64_t block_held() const { return block_held_; }
    std::uint32_t entries_per_block() const { return entries_per_block_; }
    std::uint32_t block_bytes() const { return entries_per_block_ * entry_size_; }

  private:
    int load_block(platform::DosFile& index, std::uint32_t block);

    std::vector<std::uint8_t> block_;
    std::uint32_t entry_size_ = 0;
    std::uint32_t entries_per_block_ = 0;
    std::int64_t block_held_ = -1;
    std::size_t bytes_in_block_ = 0;    // read from the file; the rest of the block is zeros
    std::uint32_t current_offset_ = 0;  // of the current entry inside the block
};

}  // namespace marquet
