// The copies file ~~temp.dup: positions written in blocks and read back in blocks.
#include "labels/copy_positions.h"

namespace marquet {
namespace {

// Each position takes four bytes and a block holds 1024 of them, so 4096 bytes are held before
// each write.
constexpr std::size_t position_bytes = 4;
constexpr std::size_t block_positions = 1024;

}  // namespace

// Deletes any earlier file first; when creating fails, name_ is cleared, so a later remove() does
// nothing.
bool CopyPositions::create(char drive) {
    remove();
    name_ = std::string(1, drive) + ":" + std::string(copy_positions_file);
    auto file = files_.create(name_);
    if (!file) {
        name_.clear();
        return false;
    }
    writer_ = std::move(file.value);
    return true;
}

bool CopyPositions::append(std::int32_t position) {
    if (!writer_.is_open()) return false;
    // Stored low byte first; a negative position comes back unchanged through the uint32 cast in
    // at().
    auto v = static_cast<std::uint32_t>(position);
    for (std::size_t i = 0; i < position_bytes; ++i)
        pending_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    ++count_;
    // When the pending bytes reach a full block they are written out, and the result of that write
    // is returned.
    return pending_.size() < block_positions * position_bytes || flush();
}

bool CopyPositions::flush() {
    if (pending_.empty()) return true;
    auto written = writer_.write(pending_);
    pending_.clear();
    // A cached block is dropped because it may be shorter than what the file holds after this
    // write.
    cache_.clear();
    return written.ok();
}

std::optional<std::int32_t> CopyPositions::at(std::size_t index) {
    if (index >= count_ || !writer_.is_open()) return std::nullopt;
    // A miss whenever the index lies outside the block now cached; an empty cache always misses.
    if (index < cache_first_ || index >= cache_first_ + cache_.size() / position_bytes) {
        // Pending positions are written first, so the reader sees every position counted in
        // count_.
        if (!flush()) return std::nullopt;
        if (!reader_.is_open()) {
            auto file = files_.open(name_, platform::OpenMode::read);
            if (!file) return std::nullopt;
            reader_ = std::move(file.value);
        }
        cache_first_ = index;
        cache_.assign(block_positions * position_bytes, 0);
        if (!reader_.seek(index * position_bytes)) return std::nullopt;
        auto got = reader_.read(cache_);
        // A trailing partial position is cut off; a failed read leaves the cache empty and gives
        // nullopt.
        cache_.resize(got ? got.value - got.value % position_bytes : 0);
        if (cache_.empty()) return std::nullopt;
    }
    std::size_t at = (index - cache_first_) * position_bytes;
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < position_bytes; ++i)
        v |= static_cast<std::uint32_t>(cache_[at + i]) << (8 * i);
    return static_cast<std::int32_t>(v);
}

// Resets every member, so create() can start a new file afterwards.
void CopyPositions::remove() {
    if (name_.empty()) return;
    writer_.close();
    reader_.close();
    files_.remove(name_);
    name_.clear();
    pending_.clear();
    cache_.clear();
    cache_first_ = 0;
    count_ = 0;
}

}  // namespace marquet
