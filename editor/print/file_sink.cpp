/*
 * A CopyFile whose writes gather in pending_ and reach the file in one write at flush. written_
 * counts the bytes known to be in the file. After a failed write, flush compares that count with
 * the file's size to drop only the bytes that landed. rewind and read let the same file be read
 * back after it was written.
 */
#include "editor/print/file_sink.h"

#include <algorithm>

namespace kalmir {

SinkWrite FileSink::write(std::span<const std::uint8_t> bytes) {
    // The buffer is flushed only once it holds a full block, before the new bytes are taken. If
    // that flush fails, none of the caller's bytes are accepted.
    if (pending_.size() >= block_bytes && flush() != SinkStatus::ok) {
        return {0, SinkStatus::failed};
    }
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
    return {bytes.size(), SinkStatus::ok};
}

SinkStatus FileSink::flush() {
    if (pending_.empty()) return SinkStatus::ok;
    if (!file_.is_open()) return SinkStatus::failed;
    auto r = file_.write(pending_);
    if (r) {
        written_ += pending_.size();
        pending_.clear();
        return SinkStatus::ok;
    }
    // Only this program writes the file, at its end: what its size grew by has landed.
    auto size = file_.size();
    // Example: with written_ 1000, 500 pending and a size of 1300, 300 bytes are dropped and 200
    // are kept. The position then goes to 1300, so a retry appends after them. When the size is
    // unknown or has not grown, every byte is kept.
    if (size && size.value > written_) {
        auto landed = static_cast<std::size_t>(
            std::min<std::uint64_t>(size.value - written_, pending_.size()));
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(landed));
        written_ += landed;
        (void)file_.seek(written_);
    }
    return SinkStatus::failed;
}

SinkStatus FileSink::close() {
    SinkStatus s = flush();
    if (!file_.is_open()) return s;
    if (file_.close() != platform::DosError::none) return SinkStatus::failed;
    return s;
}

platform::DosError FileSink::rewind() {
    // Flushing first means a later read sees every byte that was written.
    if (flush() != SinkStatus::ok) return platform::DosError::write_fault;
    auto r = file_.seek(0);
    return r ? platform::DosError::none : r.error;
}

platform::DosResult<std::size_t> FileSink::read(std::span<std::uint8_t> buffer) {
    return file_.read(buffer);
}

}  // namespace kalmir
