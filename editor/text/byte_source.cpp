#include "editor/text/byte_source.h"

#include <algorithm>
#include <cstring>

namespace kalmir {

platform::DosResult<std::size_t> MemorySource::read(std::span<std::uint8_t> buffer) {
    std::size_t n = std::min(buffer.size(), bytes_.size() - pos_);
    if (n) std::memcpy(buffer.data(), bytes_.data() + pos_, n);
    pos_ += n;
    return n;
}

}  // namespace kalmir
