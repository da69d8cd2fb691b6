/*
 * Holds one block of consecutive index entries in memory and serves entries from it. Another block
 * is loaded from the index file only when an entry outside the held block is asked for. allocate
 * must come before read_entry; current() then gives the bytes of the entry last asked for.
 */
#include "foliark/index_cache.h"

#include <algorithm>
#include <new>

#include "foliark/database_schema.h"

namespace marquet {

bool IndexCache::allocate(std::uint32_t entry_size) {
    release();
    // At least 1, so the division below never divides by zero.
    entry_size_ = std::max<std::uint32_t>(entry_size, 1);
    // The result is at least 1 even when a single entry exceeds block_limit.
    entries_per_block_ =
        std::max<std::uint32_t>(static_cast<std::uint32_t>(block_limit / entry_size_), 1);
    try {
        block_.assign(block_bytes(), 0);
    } catch (const std::bad_alloc&) {
        release();
        return false;
    }
    return true;
}

void IndexCache::release() {
    // Swapping with an empty vector frees the memory, which clear() would keep.
    std::vector<std::uint8_t>().swap(block_);
    entries_per_block_ = 0;
    // -1 means no block is held, so the next read_entry loads one.
    block_held_ = -1;
    bytes_in_block_ = 0;
    current_offset_ = 0;
}

int IndexCache::load_block(platform::DosFile& index, std::uint32_t block) {
    // Nothing is marked held until the read succeeds. The zero fill makes bytes past a short read
    // read as zeros.
    block_held_ = -1;
    bytes_in_block_ = 0;
    std::fill(block_.begin(), block_.end(), 0);
    auto seek = index.seek(static_cast<std::uint64_t>(block) * block_bytes());
    if (!seek) return db_result::seek_failed;
    auto got = index.read(block_);
    if (!got) {
        // A failed read may have filled part of the block, so it is cleared again.
        std::fill(block_.begin(), block_.end(), 0);
        return db_result::read_failed;
    }
    block_held_ = block;
    bytes_in_block_ = got.value;
    return db_result::ok;
}

int IndexCache::read_entry(platform::DosFile& index, std::uint32_t n) {
    // After release, block_ is empty and entries_per_block_ is 0, so this check keeps the division
    // below from running.
    if (block_.empty()) return db_result::read_failed;
    std::uint32_t block = n / entries_per_block_;
    // With 100 entries per block and entry size 10, entry 250 lies in block 2 at offset 500.
    current_offset_ = (n % entries_per_block_) * entry_size_;
    if (block_held_ != block) {
        if (int r = load_block(index, block); r != db_result::ok) return r;
    }
    // An entry not wholly inside the bytes read fails, but its offset stays set, so current()
    // shows its zero-filled bytes.
    return current_offset_ + entry_size_ <= bytes_in_block_ ? db_result::ok
                                                            : db_result::read_failed;
}

std::span<const std::uint8_t> IndexCache::current() const {
    if (block_.empty()) return {};
    return std::span<const std::uint8_t>(block_).subspan(current_offset_, entry_size_);
}

}  // namespace marquet
