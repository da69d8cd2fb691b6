// Label lines of editor labels records and pure ASCII blocks, and comma fields.
#include "labels/label_lines.h"

#include <algorithm>

namespace marquet {
namespace {

constexpr char marker_byte = '\xFF';        // a printer marker: this byte and the next
constexpr char hard_space_byte = '\x16';    // printed as a space
constexpr char decimal_mark_byte = '\xFA';  // printed as "."

std::string_view trim_right(std::string_view s, std::string_view chars = " ") {
    auto last = s.find_last_not_of(chars);
    return s.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

std::string cut_line(std::string_view line) {
    return std::string(line.substr(0, label_line_limit));
}

// The quote that closes a quoted item starting at `from`: the first one followed, after
// any spaces, by a comma or the end of the record, so that quotes inside the text (which
// the editor writes as they are) stay in it. npos when there is none.
std::size_t closing_quote(std::string_view s, std::size_t from) {
    for (std::size_t q = s.find('"', from); q != std::string_view::npos; q = s.find('"', q + 1)) {
        std::size_t after = s.find_first_not_of(' ', q + 1);
        if (after == std::string_view::npos || s[after] == ',') return q;
    }
    return std::string_view::npos;
}

// One item of a comma list from `at` (which moves past it and its comma): quoted, or up to
// the next comma. `more` tells whether a comma ended it.
std::string_view next_item(std::string_view s, std::size_t& at, bool& more) {
    std::string_view item;
    if (at < s.size() && s[at] == '"') {
        std::size_t close = closing_quote(s, at + 1);
        std::size_t end = close == std::string_view::npos ? s.size() : close;
        item = s.substr(at + 1, end - at - 1);
        at = close == std::string_view::npos ? close : s.find(',', close);
    } else {
        std::size_t comma = s.find(',', at);
        std::size_t end = comma == std::string_view::npos ? s.size() : comma;
        item = trim_right(s.substr(at, end - at));
        at = comma;
    }
    more = at != std::string_view::npos;
    at = more ? at + 1 : s.size();
    return item;
}

// An editor labels line as printed: printer markers left out, the hard space and the
// decimal mark as the characters they stand for.
std::string editor_line(std::string_view item) {
    std::string out;
    for (std::size_t i = 0; i < item.size(); ++i) {
        char c = item[i];
        if (c == marker_byte) {
            ++i;
        } else if (c == hard_space_byte) {
            out += ' ';
        } else if (c == decimal_mark_byte) {
            out += '.';
        } else {
            out += c;
        }
    }
    return cut_line(out);
}

LabelLines editor_label(std::string_view record) {
    LabelLines label;
    std::size_t at = 0;
    while (label.lines.size() < text_label_line_count) {
        at = std::min(record.find_first_not_of(" \r\n", at), record.size());
        if (at >= record.size()) break;
        bool more = false;
        label.lines.push_back(editor_line(next_item(record, at, more)));
    }
    return label;
}

LabelLines ascii_label(std::string_view record) {
    LabelLines label;
    std::size_t at = 0;
    while (at < record.size() && label.lines.size() < text_label_line_count) {
        std::size_t lf = record.find('\n', at);
        std::size_t end = lf == std::string_view::npos ? record.size() : lf;
        std::string_view line = trim_right(record.substr(at, end - at), " \r");
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        if (!line.empty()) label.lines.push_back(cut_line(line));
        at = end + 1;
    }
    return label;
}

}  // namespace

void LabelLines::measure() {
    longest = 0;
    for (const auto& line : lines)
        longest = std::max(longest, line.size());
}

void LabelLines::compress() {
    std::erase_if(lines, [](const std::string& line) { return line.empty(); });
}

LabelLines label_lines_from_record(SourceKind kind, std::string_view record) {
    LabelLines label = kind == SourceKind::ascii ? ascii_label(record) : editor_label(record);
    label.measure();
    return label;
}

std::vector<std::string> split_comma_record(std::string_view record) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    while (fields.size() < comma_field_limit) {
        at = std::min(record.find_first_not_of(' ', at), record.size());
        bool more = false;
        fields.emplace_back(trim_right(next_item(record, at, more), " \""));
        if (!more) break;
    }
    return fields;
}

}  // namespace marquet
