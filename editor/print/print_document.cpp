/*
 * Reads the document to print as the stream form, from memory or from a file on disk, through one
 * ChunkedInput that both sources feed. Beside single bytes it takes whole page lines, special
 * lines, header and footer definitions and No Print regions, each leaving the read place just
 * after what it took. The callers test with at_page_line or at_special_line first and then take;
 * the look-ahead in only_page_lines_left reads nothing. Loops that read far call settle each
 * round, so the input buffer never holds bytes already passed.
 */
#include "editor/print/print_document.h"

#include <cstring>

#include "editor/text/stream_form.h"

namespace kalmir {
namespace {

using namespace stream_form;

// 0xFF and these codes are the special-line forms of the two page-line types.
constexpr int auto_page_code = 0x0F;
constexpr int user_page_code = 0x10;
// A definition longer than this cannot fit 297 bytes, however its runs pack.
constexpr std::size_t definition_limit = 32 * 1024;
// How far the look for the end passes over page lines.
constexpr std::size_t look_ahead_limit = 4096;

constexpr int code_of(SpecialLineType t) {
    return special_code(t);
}
// Special lines that start something the printer reads: definitions and No Print regions.
bool opens_region(int k) {
    return k == code_of(SpecialLineType::begin_header) ||
           k == code_of(SpecialLineType::begin_footer) ||
           k == code_of(SpecialLineType::begin_no_print);
}

}  // namespace

// in_ is built from *source_ and size_, so the members must stay declared in this order; in the
// file form source_ also reads file_, declared before it.
PrintDocument::PrintDocument(std::span<const std::uint8_t> bytes)
    : source_(std::make_unique<MemorySource>(bytes)),
      size_(bytes.size()),
      in_(*source_, size_, buffer_bytes) {}

PrintDocument::PrintDocument(platform::DosFile file, std::uint64_t size)
    : file_(std::move(file)),
      source_(std::make_unique<FileSource>(file_)),
      size_(size),
      in_(*source_, size_, buffer_bytes) {}

std::unique_ptr<PrintDocument> PrintDocument::of_bytes(std::span<const std::uint8_t> bytes) {
    return std::unique_ptr<PrintDocument>(new PrintDocument(bytes));
}

// A failed open or a failed size query returns that error and opens no document.
platform::DosResult<std::unique_ptr<PrintDocument>> PrintDocument::open(
    const platform::DosFileSystem& files, std::string_view name) {
    auto file = files.open(name, platform::OpenMode::read);
    if (!file) return file.error;
    auto size = file.value.size();
    if (!size) return size.error;
    return std::unique_ptr<PrintDocument>(new PrintDocument(std::move(file.value), size.value));
}

// Only a CR takes a following LF; in a file whose lines end with LF alone the LF already was the
// whole line end.
void PrintDocument::finish_line_end(int c) {
    if (c == cr && in_.peek() == lf) in_.get();
}

bool PrintDocument::at_page_line() {
    int c = in_.peek();
    if (c == ff) return true;
    if (c != marker_prefix) return false;
    int k = in_.peek_at(1);
    return k == auto_page_code || k == user_page_code;
}

// The caller has checked at_page_line, so the first byte is 0x0C or the prefix. A 0x0C followed by
// LF or BEL carries a two-byte little-endian value: 0x0C 0x0A 0x05 0x01 gives a number of 0x105,
// that is 261. A missing byte at the end counts as zero.
PageLine PrintDocument::take_page_line() {
    int c = in_.get();
    if (c == marker_prefix) {
        // a User-Page line made this way is relative, +0
        int k = in_.get();
        return k == user_page_code ? PageLine{PageLine::Kind::adjustment, 0} : PageLine{};
    }
    int kind = in_.peek();
    if (kind != lf && kind != bel) return PageLine{};  // the byte after a plain page line stays
    in_.get();
    int lo = in_.get();
    int hi = in_.get();
    auto value = static_cast<std::uint16_t>((lo < 0 ? 0 : lo) | ((hi < 0 ? 0 : hi) << 8));
    return {kind == lf ? PageLine::Kind::number : PageLine::Kind::adjustment, value};
}

// The page-line codes are excluded so that a page line is never taken as a special line.
bool PrintDocument::at_special_line() {
    if (in_.peek() != marker_prefix) return false;
    int k = in_.peek_at(1);
    return !is_marker_code(k) && k != auto_page_code && k != user_page_code;
}

std::optional<SpecialLineType> PrintDocument::take_special_line() {
    in_.get();
    int k = in_.get();
    if (!is_special_code(k)) return std::nullopt;
    return static_cast<SpecialLineType>(k - 12);
}

// A Begin Header or Begin Footer is left unread so the caller's next step meets it; end lines and
// a prefix at the very end are taken. Bytes past the limit are still read but dropped, with
// too_long set, so the read place always ends past the whole definition.
Definition PrintDocument::take_definition(bool footer) {
    Definition d;
    d.footer = footer;
    auto add = [&d](std::uint8_t b) {
        if (d.lines.size() < definition_limit)
            d.lines.push_back(b);
        else
            d.too_long = true;
    };
    bool line_start = true;
    while (true) {
        settle();
        int c = in_.peek();
        if (c == end) break;
        if (c == marker_prefix) {
            int k = in_.peek_at(1);
            if (k == code_of(SpecialLineType::begin_header) ||
                k == code_of(SpecialLineType::begin_footer)) {
                break;  // the next definition begins
            }
            in_.get();
            in_.get();
            if (k == code_of(SpecialLineType::end_header) ||
                k == code_of(SpecialLineType::end_footer) || k == end) {
                break;
            }
            // Printer markers stay as their two bytes so the header or footer can switch codes
            // when it prints.
            if (is_marker_code(k)) {
                add(static_cast<std::uint8_t>(c));
                add(static_cast<std::uint8_t>(k));
                line_start = false;
            }
            continue;  // other special lines have no place in a header or footer
        }
        // A page line at the start of a line is taken and dropped, since a definition has no pages
        // of its own.
        if (c == ff && line_start) {
            take_page_line();
            continue;
        }
        in_.get();
        if (is_line_end(c)) {
            finish_line_end(c);
            add(cr);
            add(lf);
            line_start = true;
            continue;
        }
        // A form feed inside a line and a line feed alone are blanks, as the loader reads them.
        add(c == ff || c == lf ? std::uint8_t{' '} : static_cast<std::uint8_t>(c));
        line_start = false;
    }
    return d;
}

// memchr jumps over the buffered bytes to the next prefix, so a long region is not read byte by
// byte. An empty buffer that is not at the end is tried again, as the peek has just refilled it.
void PrintDocument::skip_no_print() {
    while (true) {
        settle();
        auto avail = in_.available();
        if (avail.empty()) {
            if (in_.peek() == end) return;
            continue;
        }
        const void* hit = std::memchr(avail.data(), marker_prefix, avail.size());
        if (!hit) {
            in_.advance(avail.size());
            continue;
        }
        in_.advance(static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) - avail.data()));
        in_.get();
        int k = in_.get();
        if (k == code_of(SpecialLineType::end_no_print) || k == end) return;
    }
}

// Looks ahead without moving the read place. A numbered or adjusting page line spans four bytes
// (0x0C, kind, two value bytes), a plain one a single byte. Other special lines print nothing and
// are passed over, but a marker or the start of a region means more to print. Past the look-ahead
// limit the answer is false.
bool PrintDocument::only_page_lines_left() {
    std::size_t n = 0;
    while (n < look_ahead_limit) {
        int c = in_.peek_at(n);
        if (c == end) return true;
        if (c == ff) {
            int kind = in_.peek_at(n + 1);
            n += kind == lf || kind == bel ? 4 : 1;
            continue;
        }
        if (c != marker_prefix) return false;
        int k = in_.peek_at(n + 1);
        if (k == end) return true;
        if (is_marker_code(k) || opens_region(k)) return false;
        n += 2;
    }
    return false;
}

}  // namespace kalmir
