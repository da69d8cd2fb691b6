#pragma once
// PrintDocument: the document being printed, read as the stream form through the reader's
// chunked input on a channel of its own: the internal file's stream from memory, or a file
// on disk through its own handle and a 512-byte buffer. Besides single bytes it knows the
// forms the printer acts on: page lines, special lines, header and footer definitions and
// No Print regions.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "editor/text/byte_source.h"
#include "editor/text/chunked_input.h"
#include "editor/text/line_record.h"
#include "platform/dos_files.h"

namespace kalmir {

// What a page line asks of the page that follows it.
struct PageLine {
    enum class Kind { plain, number, adjustment };
    Kind kind = Kind::plain;
    std::uint16_t value = 0;
};

// A header or footer definition read from the document.
struct Definition {
    bool footer = false;
    std::vector<std::uint8_t> lines;  // CR LF lines with their markers
    bool too_long = false;            // more than any stored text could hold
};

class PrintDocument {
  public:
    static constexpr std::size_t buffer_bytes = 512;
    static constexpr int end = ChunkedInput::end_of_input;

    // The internal file's stream; `bytes` must stay alive while the document is read.
    static std::unique_ptr<PrintDocument> of_bytes(std::span<const std::uint8_t> bytes);
    // A file on disk.
    static platform::DosResult<std::unique_ptr<PrintDocument>> open(
        const platform::DosFileSystem& files, std::string_view name);

    PrintDocument(const PrintDocument&) = delete;
    PrintDocument& operator=(const PrintDocument&) = delete;

    std::uint64_t size() const { return size_; }
    // A read failed: the rest of the document is missing.
    platform::DosError error() const { return in_.error(); }
    ChunkedInput& input() { return in_; }

    // Lets the bytes before the read place go (the reader keeps nothing behind it).
    void settle() { in_.keep_from(in_.position()); }
    int peek() { return in_.peek(); }
    int get() { return in_.get(); }
    // The byte ends a line (CR, or LF in a file whose lines end with LF alone).
    bool is_line_end(int c) const { return c == 0x0D || (c == 0x0A && in_.lf_line_ends()); }
    // Takes a line end (CR and its LF) that was just read as `c`.
    void finish_line_end(int c);

    // At a page line (0x0C, or the special-line forms of the two page-line types).
    bool at_page_line();
    PageLine take_page_line();
    // At a special line other than a page line (0xFF and a code that is no printer code,
    // or a lone 0xFF at the end).
    bool at_special_line();
    // Takes it: its type, or nothing for codes beyond the special lines.
    std::optional<SpecialLineType> take_special_line();
    // After a Begin Header or Begin Footer line: the definition's lines, up to the next
    // begin or end of a header or footer definition (an end line is taken too).
    Definition take_definition(bool footer);
    // After a Begin No Print line: passes over everything up to and with End No Print.
    void skip_no_print();
    // Only page lines and lines that print nothing are left before the end.
    bool only_page_lines_left();

  private:
    explicit PrintDocument(std::span<const std::uint8_t> bytes);
    PrintDocument(platform::DosFile file, std::uint64_t size);

    platform::DosFile file_;
    std::unique_ptr<ByteSource> source_;
    std::uint64_t size_ = 0;
    ChunkedInput in_;
};

}  // namespace kalmir
