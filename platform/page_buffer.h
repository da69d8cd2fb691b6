#pragma once
// PageBuffer: one block of address space reserved once and filled from its start, whose
// pages are taken from the system only as the block is committed, so that it never moves
// or copies as it grows. Each step of memory taken is made present in one call, so that
// filling hundreds of megabytes of text does not cost a page fault every 4 KB. (Huge pages
// are not asked for: on a busy machine the system stalls to assemble them.) Committed pages
// start as zero; the block frees itself.
#include <cstddef>
#include <cstdint>
#include <limits>

namespace platform {

class PageBuffer {
  public:
    static constexpr std::size_t no_limit = std::numeric_limits<std::size_t>::max();

    PageBuffer() = default;
    // Reserves address space for up to `bytes`: less when the system has not that much to
    // give (capacity() tells), then leaving as much again for the rest of the program.
    // Commits never go beyond `commit_limit` bytes (a machine with less memory, in tests).
    explicit PageBuffer(std::size_t bytes, std::size_t commit_limit = no_limit);
    PageBuffer(PageBuffer&& other) noexcept;
    PageBuffer& operator=(PageBuffer&& other) noexcept;
    PageBuffer(const PageBuffer&) = delete;
    PageBuffer& operator=(const PageBuffer&) = delete;
    ~PageBuffer();

    std::uint8_t* data() const { return data_; }
    std::size_t capacity() const { return reserved_; }
    std::size_t committed() const { return committed_; }

    // Makes the first `bytes` usable (never beyond the capacity). Throws std::bad_alloc,
    // with nothing changed, when the system will not give the memory.
    void commit(std::size_t bytes);

  private:
    void release();
    std::uint8_t* data_ = nullptr;
    std::size_t reserved_ = 0;
    std::size_t committed_ = 0;
    std::size_t limit_ = no_limit;
};

// The memory the system can still give a process (available memory and free swap), or
// no_limit when it does not say.
std::size_t memory_available();

}  // namespace platform
