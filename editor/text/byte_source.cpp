/*
 * Fills a caller's buffer from a file or from bytes in memory; with a read-ahead block, FileSource
 * refills that block from the file and copies out of it, so many small reads cost few file reads.
 */
#include "editor/text/byte_source.h"

#include <algorithm>
#include <cstring>

namespace kalmir {

platform::DosResult<std::size_t> FileSource::read(std::span<std::uint8_t> buffer) {
    if (ahead_.empty()) return file_.read(buffer);
    std::size_t done = 0;
    while (done < buffer.size()) {
        if (ahead_pos_ == ahead_end_) {
            auto got = file_.read(ahead_);
            if (!got) return got.error;
            ahead_pos_ = 0;
            ahead_end_ = got.value;
            // A zero-byte block means the file has ended: the loop stops and returns fewer bytes
            // than asked.
            if (got.value == 0) break;
        }
        const std::size_t n = std::min(buffer.size() - done, ahead_end_ - ahead_pos_);
        std::memcpy(buffer.data() + done, ahead_.data() + ahead_pos_, n);
        ahead_pos_ += n;
        done += n;
    }
    return done;
}

platform::DosResult<std::size_t> MemorySource::read(std::span<std::uint8_t> buffer) {
    std::size_t n = std::min(buffer.size(), bytes_.size() - pos_);
    if (n) std::memcpy(buffer.data(), bytes_.data() + pos_, n);
    pos_ += n;
    return n;
}

}  // namespace kalmir
