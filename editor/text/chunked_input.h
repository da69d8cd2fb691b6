#pragma once
// ChunkedInput: the reader's view of a file read in chunks through the read buffer. Bytes
// are addressed by their offset in the file; the bytes of the line being converted are kept
// across chunk reads so that the reader can go back to the place after a blank when it
// breaks a long line. Only the last chunk is tidied: its trailing Ctrl Z bytes are dropped and
// a missing final line end is added. The Ctrl Z bytes stay at hand for a last page or special
// line whose own bytes end in 0x1A (a "Begin No Print Def." line is 0xFF 0x1A).
#include <cstdint>
#include <span>
#include <vector>

#include "editor/text/byte_source.h"

namespace kalmir {

class ChunkedInput {
  public:
    static constexpr int end_of_input = -1;

    // size: the file's length in bytes; buffer_bytes: the read buffer ((k + 1) x 1024).
    ChunkedInput(ByteSource& source, std::uint64_t size, std::size_t buffer_bytes);

    int get() {
        if (pos_ - base_ < data_.size()) return data_[static_cast<std::size_t>(pos_++ - base_)];
        return refill() ? get() : end_of_input;
    }
    int peek() {
        if (pos_ - base_ < data_.size()) return data_[static_cast<std::size_t>(pos_ - base_)];
        return refill() ? peek() : end_of_input;
    }
    bool at_end() { return peek() == end_of_input; }

    // The bytes at the read place that are already in memory (no chunk is read).
    std::span<const std::uint8_t> available() const {
        auto at = static_cast<std::size_t>(pos_ - base_);
        return {data_.data() + at, data_.size() - at};
    }
    void advance(std::size_t n) { pos_ += n; }

    // Places in the input, by file offset.
    std::uint64_t position() const { return pos_; }
    // Goes back to a place at or after the kept place.
    void rewind(std::uint64_t to) { pos_ = to; }
    // Bytes from this place on stay available for rewind.
    void keep_from(std::uint64_t from) { keep_ = from; }

    platform::DosError error() const { return error_; }
    // Paragraphs read so far: whole chunks count the buffer's paragraphs, the last chunk
    // its bytes / 16.
    std::uint64_t paragraphs_read() const { return paragraphs_read_; }
    // The bytes the chunks read so far took from the file.
    std::uint64_t bytes_read() const { return bytes_read_; }
    // The first chunk holds line feeds but no carriage return: a text file of this host,
    // whose lines end with LF alone.
    bool lf_line_ends() const { return lf_line_ends_; }

    // Looks ahead without consuming (n from 0); end_of_input past the end.
    int peek_at(std::size_t n);

    // At the end of the input: takes back one of the Ctrl Z bytes dropped from the end of
    // the file, for a page or special line cut short by the dropping; false when none is left.
    bool take_dropped_ctrl_z() {
        if (dropped_ctrl_z_ == 0 || !at_end()) return false;
        --dropped_ctrl_z_;
        return true;
    }

  private:
    bool refill();
    bool read_chunk();

    ByteSource& source_;
    std::size_t buffer_bytes_;
    std::uint64_t chunks_left_ = 0;     // chunks still to read, the last included
    std::size_t last_chunk_bytes_ = 0;  // planned size of the last chunk
    std::vector<std::uint8_t> data_;    // kept bytes followed by the current chunk
    std::uint64_t base_ = 0;            // file offset of data_[0]
    std::uint64_t pos_ = 0;
    std::uint64_t keep_ = 0;
    std::uint64_t paragraphs_read_ = 0;
    std::uint64_t bytes_read_ = 0;
    std::size_t dropped_ctrl_z_ = 0;  // Ctrl Z bytes dropped from the end of the file
    platform::DosError error_ = platform::DosError::none;
    bool first_chunk_ = true;
    bool lf_line_ends_ = false;
    bool finished_ = false;
};

}  // namespace kalmir
