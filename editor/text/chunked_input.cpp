#include "editor/text/chunked_input.h"

#include <algorithm>

namespace kalmir {
namespace {

constexpr std::uint8_t cr = 0x0D;
constexpr std::uint8_t lf = 0x0A;
constexpr std::uint8_t ff = 0x0C;
constexpr std::uint8_t ctrl_z = 0x1A;

// The data already ends with a line end, a page line or a special line.
bool ends_complete(const std::vector<std::uint8_t>& d, std::size_t from, bool lf_line_ends) {
    std::size_t n = d.size() - from;
    if (n == 0) return true;
    std::uint8_t last = d.back();
    if (last == lf && (lf_line_ends || (n >= 2 && d[d.size() - 2] == cr))) return true;
    if (last == ff) return true;  // an Auto-Page line at the very end
    if (n >= 4 && d[d.size() - 4] == ff && (d[d.size() - 3] == lf || d[d.size() - 3] == 0x07)) {
        return true;  // a User-Page line: 0x0C, kind, page number
    }
    if (n >= 2 && d[d.size() - 2] == 0xFF && last >= 0x11 && last <= 0x1B) return true;
    return false;
}

}  // namespace

ChunkedInput::ChunkedInput(ByteSource& source, std::uint64_t size, std::size_t buffer_bytes)
    : source_(source), buffer_bytes_(buffer_bytes) {
    // The chunk plan: whole buffers, and the rest as a last chunk; a rest of at most 128
    // bytes is read together with the last whole buffer (the spare room behind the buffer
    // takes it).
    std::uint64_t file_paras = (size + 15) / 16;
    std::uint64_t buf_paras = buffer_bytes / 16;
    std::uint64_t whole = file_paras / buf_paras;
    std::uint64_t rest = file_paras % buf_paras;
    if (file_paras == 0) {
        chunks_left_ = 0;
    } else if (rest == 0) {
        chunks_left_ = whole;
        last_chunk_bytes_ = buffer_bytes;
    } else if (whole >= 1 && rest <= 8) {
        chunks_left_ = whole;
        last_chunk_bytes_ = static_cast<std::size_t>((buf_paras + rest) * 16);
    } else {
        chunks_left_ = whole + 1;
        last_chunk_bytes_ = static_cast<std::size_t>(rest * 16);
    }
    if (chunks_left_ == 0) finished_ = true;
}

bool ChunkedInput::read_chunk() {
    if (finished_ || chunks_left_ == 0) {
        finished_ = true;
        return false;
    }
    bool last = chunks_left_ == 1;
    std::size_t want = last ? last_chunk_bytes_ : buffer_bytes_;
    // Drop what is no longer needed: everything before the kept place and the read place.
    std::uint64_t drop_to = std::min(keep_, pos_);
    if (drop_to > base_) {
        std::size_t drop =
            static_cast<std::size_t>(std::min<std::uint64_t>(drop_to - base_, data_.size()));
        data_.erase(data_.begin(), data_.begin() + static_cast<std::ptrdiff_t>(drop));
        base_ += drop;
    }
    std::size_t old = data_.size();
    data_.resize(old + want);
    auto got = source_.read(std::span<std::uint8_t>(data_.data() + old, want));
    if (!got) {
        error_ = got.error;
        data_.resize(old);
        finished_ = true;
        return false;
    }
    data_.resize(old + got.value);
    bytes_read_ += got.value;
    --chunks_left_;
    // A short read means the file ended sooner than planned: this chunk is the last.
    if (got.value < want) {
        last = true;
        chunks_left_ = 0;
    }
    if (first_chunk_) {
        auto b = data_.begin() + static_cast<std::ptrdiff_t>(old);
        lf_line_ends_ = std::find(b, data_.end(), lf) != data_.end() &&
                        std::find(b, data_.end(), cr) == data_.end();
        first_chunk_ = false;
    }
    if (last) {
        paragraphs_read_ += got.value / 16;
        std::size_t before_strip = data_.size();
        while (data_.size() > old && data_.back() == ctrl_z)
            data_.pop_back();
        dropped_ctrl_z_ = before_strip - data_.size();
        // After Ctrl Z padding the reader ends the last line itself: a line end added here
        // could cut a page line short of its page number.
        if (dropped_ctrl_z_ == 0 && data_.size() > old && data_.back() == cr) {
            data_.push_back(lf);
        } else if (dropped_ctrl_z_ == 0 && !ends_complete(data_, old, lf_line_ends_)) {
            data_.push_back(cr);
            data_.push_back(lf);
        }
        finished_ = true;
    } else {
        paragraphs_read_ += buffer_bytes_ / 16;
    }
    return true;
}

bool ChunkedInput::refill() {
    std::size_t before = data_.size() - static_cast<std::size_t>(
                                            std::min<std::uint64_t>(pos_ - base_, data_.size()));
    while (!finished_) {
        if (!read_chunk()) return false;
        std::size_t avail = data_.size() - static_cast<std::size_t>(pos_ - base_);
        if (avail > before) return true;
    }
    return false;
}

int ChunkedInput::peek_at(std::size_t n) {
    while (pos_ - base_ + n >= data_.size()) {
        if (!refill()) return end_of_input;
    }
    return data_[static_cast<std::size_t>(pos_ - base_ + n)];
}

}  // namespace kalmir
