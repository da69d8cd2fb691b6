// Cutting a text source into records, read through a window of the file.
#include "labels/text_source.h"

namespace marquet {
namespace {

// byte_at refills the window from the requested position, so a forward scan reads the file once
// per 64 KiB.
constexpr std::size_t window_bytes = 64 * 1024;
constexpr int line_feed = '\n';
constexpr int carriage_return = '\r';
constexpr int end_of_text = 0x1A;  // Ctrl-Z

bool ends_text(int c) {
    return c < 0 || c == end_of_text;
}

}  // namespace

TextSource::TextSource(platform::DosFile file, SourceKind kind)
    : file_(std::move(file)), kind_(kind), window_(window_bytes) {}

// On a miss the window restarts at the requested offset. Its size is zeroed before the seek, so a
// failed read leaves no stale bytes, and going back to an earlier record refills it too. Bytes
// come from an unsigned buffer, so 0 to 255 never collide with -1.
int TextSource::byte_at(std::int64_t position) {
    if (position < 0 || !file_.is_open()) return -1;
    if (position < window_start_ ||
        position >= window_start_ + static_cast<std::int64_t>(window_size_)) {
        window_start_ = position;
        window_size_ = 0;
        if (!file_.seek(static_cast<std::uint64_t>(position))) return -1;
        auto got = file_.read(window_);
        if (!got) return -1;
        window_size_ = got.value;
        if (window_size_ == 0) return -1;
    }
    return window_[static_cast<std::size_t>(position - window_start_)];
}

std::int64_t TextSource::line_end(std::int64_t from) {
    std::int64_t at = from;
    for (int c = byte_at(at); !ends_text(c) && c != line_feed; c = byte_at(at))
        ++at;
    return at;
}

bool TextSource::is_blank_line(std::int64_t from, std::int64_t end) {
    for (std::int64_t at = from; at < end; ++at) {
        int c = byte_at(at);
        // A CR counts as blank, so an empty line ended by CR LF is blank.
        if (c != ' ' && c != '\t' && c != carriage_return) return false;
    }
    return true;
}

std::optional<TextRecord> TextSource::next() {
    return kind_ == SourceKind::ascii ? block_record(position_) : line_record(position_);
}

std::optional<TextRecord> TextSource::read_at(std::int64_t position) {
    position_ = position;
    return next();
}

std::optional<TextRecord> TextSource::line_record(std::int64_t from) {
    if (ends_text(byte_at(from))) return std::nullopt;
    TextRecord record;
    record.position = from;
    std::int64_t end = line_end(from);
    // Text stops at text_record_limit, yet position_ still moves past the whole line, so the
    // excess is skipped.
    for (std::int64_t at = from; at < end && record.text.size() < text_record_limit; ++at)
        record.text += static_cast<char>(byte_at(at));
    if (!record.text.empty() && record.text.back() == carriage_return) record.text.pop_back();
    position_ = byte_at(end) == line_feed ? end + 1 : end;
    return record;
}

std::optional<TextRecord> TextSource::block_record(std::int64_t from) {
    // Empty lines (and lines of nothing but blanks) before the block are passed over.
    std::int64_t end = line_end(from);
    // Only blank lines ending in a line feed are passed over; a blank last line without one stops
    // here and ends the text below.
    while (byte_at(end) == line_feed && is_blank_line(from, end)) {
        from = end + 1;
        end = line_end(from);
    }
    if (ends_text(byte_at(from)) || (ends_text(byte_at(end)) && is_blank_line(from, end)))
        return std::nullopt;
    TextRecord record;
    record.position = from;
    for (;;) {
        for (std::int64_t at = from; at < end; ++at) {
            int c = byte_at(at);
            if (c != carriage_return && record.text.size() < text_record_limit)
                record.text += static_cast<char>(c);
        }
        if (byte_at(end) != line_feed) {
            position_ = end;  // the end of the text
            return record;
        }
        from = end + 1;
        end = line_end(from);
        // A blank line ends the block and position_ is left at its start, where the next call's
        // leading loop passes over it. The line feed is added only once another line is known to
        // belong to the block.
        if (is_blank_line(from, end)) break;
        if (record.text.size() < text_record_limit) record.text += '\n';
    }
    position_ = from;  // the empty line after the block
    return record;
}

}  // namespace marquet
