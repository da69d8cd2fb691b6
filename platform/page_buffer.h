#pragma once
// PageBuffer: a large block of memory straight from the system, in huge pages where the
// system offers them, so that filling hundreds of megabytes of text does not cost a page
// fault every 4 KB. Its contents start undefined (zero in practice); it frees itself.
#include <cstddef>
#include <cstdint>

namespace platform {

class PageBuffer {
  public:
    PageBuffer() = default;
    explicit PageBuffer(std::size_t bytes);
    PageBuffer(PageBuffer&& other) noexcept;
    PageBuffer& operator=(PageBuffer&& other) noexcept;
    PageBuffer(const PageBuffer&) = delete;
    PageBuffer& operator=(const PageBuffer&) = delete;
    ~PageBuffer();

    std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }

  private:
    void release();
    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace platform
