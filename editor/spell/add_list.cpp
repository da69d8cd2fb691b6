/*
 * Keeps an add-list file of one word per line. open reads the file in 4096-byte chunks up to a
 * size limit, splits it into trimmed words, and notes whether the last byte is a line feed. A file
 * that is not found is created empty instead. append writes a word and CR LF at the end of the
 * file, putting a line break first when the file lacked one, and then commits.
 */
#include "editor/spell/add_list.h"

#include <array>

namespace kalmir::spell {
namespace {

constexpr std::string_view line_break = "\r\n";
// Longer lines are no words (the editor's lines hold at most 255 characters), and the list
// is read no further than this; a device in its place yields nothing then.
constexpr std::size_t longest_word = 255;
// The limit is 16 MiB. Reading stops after the chunk that reaches it, so up to one more chunk than
// the limit may be kept.
constexpr std::size_t most_bytes_read = 16u << 20;

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\x1A';  // \x1A: a DOS end-of-file mark
}

std::span<const std::uint8_t> bytes_of(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace

// Lines are split at LF, and spaces, tabs, CR and 0x1A are trimmed from both ends, so "  word\r\n"
// gives "word". Blank lines and lines over 255 characters are dropped, while inner blanks stay, so
// "two words" is one entry.
std::vector<std::string> add_list_words(std::string_view bytes) {
    std::vector<std::string> words;
    while (!bytes.empty()) {
        auto end = bytes.find('\n');
        auto line = bytes.substr(0, end);
        bytes = end == std::string_view::npos ? std::string_view{} : bytes.substr(end + 1);
        while (!line.empty() && is_blank(line.front()))
            line.remove_prefix(1);
        while (!line.empty() && is_blank(line.back()))
            line.remove_suffix(1);
        if (!line.empty() && line.size() <= longest_word) words.emplace_back(line);
    }
    return words;
}

AddList::Opened AddList::open(const platform::DosFileSystem& files, std::string_view dos_name) {
    Opened out;
    auto file = files.open(dos_name, platform::OpenMode::read_write);
    if (file.error == platform::DosError::file_not_found) {
        auto made = files.create(dos_name);
        if (!made) {
            out.error = made.error;
            return out;
        }
        out.created = true;
        out.list.file_ = std::move(made.value);
        return out;
    }
    if (!file) {
        out.error = file.error;
        return out;
    }

    std::string bytes;
    std::array<std::uint8_t, 4096> buffer{};
    for (;;) {
        auto got = file.value.read(buffer);
        if (!got) {
            out.error = got.error;
            return out;
        }
        bytes.append(reinterpret_cast<const char*>(buffer.data()), got.value);
        // A read shorter than the buffer is taken as the end of the file.
        if (got.value < buffer.size() || bytes.size() >= most_bytes_read) break;
    }
    out.words = add_list_words(bytes);
    // An empty file counts as ending in a line break, so the first appended word needs no break
    // before it.
    out.list.ends_with_line_break_ = bytes.empty() || bytes.back() == '\n';
    out.list.file_ = std::move(file.value);
    return out;
}

platform::DosError AddList::append(std::string_view word) {
    if (!is_open()) return platform::DosError::invalid_handle;
    std::string line;
    if (!ends_with_line_break_) line += line_break;
    line += word;
    line += line_break;

    auto size = file_.size();
    if (!size) return size.error;
    if (auto at = file_.seek(size.value); !at) return at.error;
    auto written = file_.write(bytes_of(line));
    // Whatever reached the file, the next word starts on a line of its own.
    ends_with_line_break_ = written.ok();
    if (!written) return written.error;
    return file_.commit();
}

}  // namespace kalmir::spell
