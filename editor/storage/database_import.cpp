// The database import's header reader, index and record matching, and the lines of an
// imported record.
#include "editor/storage/database_import.h"

#include <algorithm>

namespace kalmir {
namespace {

constexpr std::uint8_t carriage_return = 0x0D;
constexpr std::uint8_t line_feed = 0x0A;
constexpr std::uint8_t ctrl_z = 0x1A;
constexpr std::uint8_t case_bit = 0x20;

// Letters compare in either case: bit 5 is cleared on both sides.
bool same_folded(std::uint8_t a, std::uint8_t b) {
    return (a & ~case_bit) == (b & ~case_bit);
}

// The header's lines up to its end of definitions: a carriage return ends a line (a line
// feed after it is skipped); a Ctrl-Z or a "|" anywhere ends the definitions.
std::vector<std::string> header_lines(std::span<const std::uint8_t> bytes) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::uint8_t c = bytes[i];
        // Text after the end mark is never read, and a partial line before the mark is dropped.
        if (c == ctrl_z || c == '|') return lines;
        if (c == carriage_return) {
            lines.push_back(std::move(line));
            line.clear();
            // CR LF counts as one line end, and a lone LF stays in the line's text.
            if (i + 1 < bytes.size() && bytes[i + 1] == line_feed) ++i;
            continue;
        }
        line += static_cast<char>(c);
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

// The digits after whatever comes before the first one; 0 without digits.
int attribute_length(std::string_view line) {
    std::size_t i = 0;
    // For example, "C 25" gives 25 and "N" gives 0.
    while (i < line.size() && (line[i] < '0' || line[i] > '9'))
        ++i;
    long n = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
        n = std::min(n * 10 + (line[i] - '0'), 1'000'000L);
    return static_cast<int>(n);
}

std::string trimmed_right(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

}  // namespace

std::optional<ImportHeader> read_import_header(std::span<const std::uint8_t> bytes) {
    const auto lines = header_lines(bytes);
    ImportHeader h;
    int count = 0;
    std::size_t i = 0;
    while (i < lines.size()) {
        // Each field is a name line followed by a line that carries its length, and only empty
        // lines before a name are skipped.
        if (lines[i].empty()) {  // empty lines before a name line
            ++i;
            continue;
        }
        const std::string& name = lines[i];
        // A name on the last line gets length 0.
        const int length = i + 1 < lines.size() ? attribute_length(lines[i + 1]) : 0;
        i += 2;
        // Fields past import_max_fields are still counted, so the header is rejected below instead
        // of being truncated.
        if (++count > import_max_fields) continue;  // counted, not stored
        std::string padded = name.substr(0, import_name_size);
        padded.resize(import_name_size, ' ');
        h.names.push_back(std::move(padded));
        // Fields lie back to back: lengths 10 and 5 give offsets 0 and 10 and a record size of 16
        // after the byte added below.
        h.offsets.push_back(h.record_size);
        h.lengths.push_back(length);
        h.record_size += length;
    }
    if (count == 0 || count > import_max_fields) return std::nullopt;
    h.record_size += 1;
    return h;
}

bool entry_may_match(std::span<const std::uint8_t> entry, std::span<const MatchValue> matches) {
    for (const auto& m : matches) {
        // Index entries hold two bytes per field, so only the first two characters of each value
        // are compared here; record_matches compares the whole value.
        const std::size_t at = static_cast<std::size_t>(m.field) * 2;
        const std::size_t n = std::min<std::size_t>(2, m.value.size());
        for (std::size_t k = 0; k < n; ++k) {
            if (at + k >= entry.size() ||
                !same_folded(entry[at + k], static_cast<std::uint8_t>(m.value[k])))
                return false;
        }
    }
    return true;
}

int entry_record_number(std::span<const std::uint8_t> entry) {
    const std::size_t n = entry.size();
    // The last two bytes are the record number, low byte first: 0x34 then 0x12 gives 0x1234.
    return n < 2 ? 0 : entry[n - 2] | entry[n - 1] << 8;
}

bool record_matches(const ImportHeader& header, std::span<const std::uint8_t> record,
                    std::span<const MatchValue> matches) {
    for (const auto& m : matches) {
        const std::size_t at =
            static_cast<std::size_t>(header.offsets[static_cast<std::size_t>(m.field)]);
        const std::size_t length =
            static_cast<std::size_t>(header.lengths[static_cast<std::size_t>(m.field)]);
        // A value longer than its field can never match, and a shorter one matches as a
        // case-folded prefix.
        if (m.value.size() > length) return false;
        for (std::size_t k = 0; k < m.value.size(); ++k) {
            if (at + k >= record.size() ||
                !same_folded(record[at + k], static_cast<std::uint8_t>(m.value[k])))
                return false;
        }
    }
    return true;
}

std::string field_text(const ImportHeader& header, std::span<const std::uint8_t> record, int i) {
    const auto at = static_cast<std::size_t>(header.offsets[static_cast<std::size_t>(i)]);
    const auto length = static_cast<std::size_t>(header.lengths[static_cast<std::size_t>(i)]);
    // A record cut short yields the bytes it has, or none when the field starts past its end.
    if (at >= record.size()) return {};
    const auto n = std::min(length, record.size() - at);
    return {record.begin() + static_cast<std::ptrdiff_t>(at),
            record.begin() + static_cast<std::ptrdiff_t>(at + n)};
}

std::string rotate_at_tilde(std::string value) {
    value = trimmed_right(std::move(value));
    const auto tilde = value.find('~');
    if (tilde == std::string::npos) return value;
    // For example, "Smith~John  " becomes "John Smith"; only the first tilde splits.
    return value.substr(tilde + 1) + " " + value.substr(0, tilde);
}

std::vector<std::string> import_lines(const ImportHeader& header,
                                      std::span<const std::uint8_t> record,
                                      std::span<const std::uint8_t> flags, bool keep_blank,
                                      int left_margin, int text_capacity) {
    // Lines start at the left margin: margin 5 adds four blanks, and each line holds at most
    // capacity minus margin characters of the value.
    const int indent = std::max(0, left_margin - 1);
    const auto width = static_cast<std::size_t>(std::max(1, text_capacity - left_margin));
    std::vector<std::string> lines;
    for (int i = 0; i < static_cast<int>(header.names.size()); ++i) {
        const bool flagged =
            i < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(i)] == 1;
        // Unless blanks are kept, only fields whose flag byte is 1 are output, and fields beyond
        // the flags count as unflagged.
        if (!keep_blank && !flagged) continue;
        const std::string value = rotate_at_tilde(field_text(header, record, i));
        std::size_t at = 0;
        // The do loop emits at least one piece per field, so an empty value still gives a blank
        // line when keep_blank is set.
        do {
            std::string line = trimmed_right(std::string(static_cast<std::size_t>(indent), ' ') +
                                             value.substr(at, width));
            if (!line.empty() || keep_blank) lines.push_back(std::move(line));
            // A width of 70 splits a 150-character value into pieces of 70, 70 and 10.
            at += width;
        } while (at < value.size());
    }
    return lines;
}

}  // namespace kalmir
