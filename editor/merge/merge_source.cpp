/*
 * Supplies merge records through RecordSource::next from one of two sources. MailFileSource reads
 * its file through a 4096-byte buffer, cuts it into lines at LF, drops CR and stops at Ctrl Z,
 * splits each line on commas and returns only lines with at least the expected number of fields,
 * trimmed to that number. FoliarkSource gets the base name from read_header, and open_data opens
 * that name, so read_header comes first. Its next then walks record numbers from zero, passing
 * over records that fail to read or are marked deleted.
 */
#include "editor/merge/merge_source.h"

#include <algorithm>

#include "editor/merge/merge_definition.h"
#include "editor/merge/merge_messages.h"

namespace kalmir {

// Example: `"a,b",c` takes the quoted branch, giving "a,b" and leaving i on the comma after the
// close quote; ++i steps past it, and "c" finds no comma, so the result is {"a,b", "c"}. An empty
// line gives one empty value, and "a," gives two.
std::vector<std::string> split_mail_line(std::string_view line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (true) {
        std::string value;
        if (i < line.size() && line[i] == '"') {
            const auto close = line.find('"', i + 1);
            // A quote that is never closed runs to the end of the line; the comma search from
            // there finds nothing, so it is the last field.
            const auto end = close == std::string_view::npos ? line.size() : close;
            value = std::string(line.substr(i + 1, end - i - 1));
            i = line.find(',', end);
        } else {
            const auto comma = line.find(',', i);
            value = std::string(
                line.substr(i, comma == std::string_view::npos ? line.npos : comma - i));
            i = comma;
        }
        out.push_back(std::move(value));
        if (i == std::string_view::npos) return out;
        ++i;
    }
}

MailFileSource::MailFileSource(platform::DosFile file, std::size_t field_count)
    : file_(std::move(file)), fields_(field_count), buffer_(4096) {}

// True when LF ended a line, even an empty one; false only when the end came before any byte was
// read.
bool MailFileSource::read_line(std::string& line) {
    line.clear();
    bool any = false;
    while (true) {
        if (at_ == end_) {
            if (eof_) return any;
            const auto got = file_.read(buffer_);
            // A read error ends the file just as a zero-byte read does.
            if (!got || got.value == 0) {
                eof_ = true;
                return any;
            }
            at_ = 0;
            end_ = got.value;
        }
        const auto c = static_cast<char>(buffer_[at_++]);
        any = true;
        if (c == '\n') return true;
        if (c == '\x1A') {  // Ctrl Z ends the file
            eof_ = true;
            // Emptying the buffer with eof_ set makes every later call return false at once, so
            // bytes after Ctrl Z are never seen.
            at_ = end_;
            return !line.empty();
        }
        // Characters past the limit are dropped, but the line still ends only at its LF, so an
        // overlong line is cut short, not split.
        if (c != '\r' && line.size() < mail_record_limit) line.push_back(c);
    }
}

std::optional<MergeRecord> MailFileSource::next() {
    std::string line;
    while (read_line(line)) {
        std::vector<std::string> values = split_mail_line(line);
        // Reading goes on with the next line, so a short line does not end the source; any extra
        // values are cut off by the resize.
        if (values.size() < fields_) continue;  // too few fields: passed over
        values.resize(fields_);
        return values;
    }
    return std::nullopt;
}

// quiet_ is declared before db_, so it is constructed before db_ receives it; its show does
// nothing.
FoliarkSource::FoliarkSource(const platform::DosFileSystem& files) : db_(files, quiet_) {}

std::string_view FoliarkSource::read_header(std::string_view hdr_spec) {
    const auto dot = hdr_spec.rfind('.');
    const auto sep = hdr_spec.find_last_of("\\/:");
    // A dot before the last path separator belongs to a directory name, so the spec is kept whole.
    // "LIST.HDR" gives "LIST", but "C:\DATA.V1\LIST" stays as it is.
    base_ =
        std::string((dot == std::string_view::npos || (sep != std::string_view::npos && dot < sep))
                        ? hdr_spec
                        : hdr_spec.substr(0, dot));
    const int r = db_.read_header(base_);
    if (r == marquet::db_result::ok) return {};
    if (r == marquet::db_result::no_memory) return merge_message::no_memory;
    return merge_message::cannot_read_header;
}

bool FoliarkSource::open_data() {
    // the index is opened too: it sizes the record buffers
    return db_.open_database(base_) == marquet::db_result::ok;
}

std::vector<std::string> FoliarkSource::field_names() const {
    std::vector<std::string> names;
    for (const std::string& field : db_.schema().field_names) {
        std::string_view n = field;
        n = n.substr(0, merge_name_size);
        while (!n.empty() && n.back() == ' ')
            n.remove_suffix(1);
        names.emplace_back(n);
    }
    return names;
}

std::optional<MergeRecord> FoliarkSource::next() {
    while (db_.has_record(record_)) {
        // record_ advances before the result is checked, so a record that fails to read is passed
        // over, not tried again.
        const int r = db_.read_record(record_++);
        if (r != marquet::db_result::ok) continue;
        const auto bytes = db_.record();
        if (!bytes.empty() && bytes[0] == marquet::merge_deleted_mark) continue;
        MergeRecord values;
        for (int i = 0; i < db_.schema().field_count(); ++i) {
            const std::string_view v = db_.field_bytes(i);
            // The explicit length keeps the NUL in the set. Each field is cut at its first NUL or
            // CR, or kept whole when it has neither.
            values.emplace_back(v.substr(0, v.find_first_of(std::string_view("\0\r", 2))));
        }
        return values;
    }
    return std::nullopt;
}

}  // namespace kalmir
