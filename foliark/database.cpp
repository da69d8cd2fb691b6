/*
 * Opens a database as three files found from one base name (the header, then the index, then the
 * data file) and serves reads of index entries and data records from them. Opening sizes the index
 * cache and both record buffers from the schema read from the header. It then scans the tail of
 * the index for a closing entry, which fixes the entry count and may name the sort field. Records
 * are read into a second buffer that is swapped into place, so when nothing can be read the
 * previous record stays current. seek_sort_key combines entry and record reads in a halving search
 * over the index.
 */
#include "foliark/database.h"

#include <algorithm>
#include <new>

#include "foliark/database_files.h"

namespace marquet {
namespace {

using platform::OpenMode;

// The closing entry search looks at the last 1024 bytes of an index longer than 2048.
constexpr std::uint64_t closing_search_bytes = 1024;
constexpr std::uint64_t closing_search_threshold = 2048;

// A text as C string functions see it: up to its first zero byte.
std::string_view as_c_text(std::string_view text) {
    // Without a zero byte, find gives npos and substr keeps the whole text.
    return text.substr(0, text.find('\0'));
}

// Compares as the C library compares strings: byte by byte, unsigned.
int compare_texts(std::string_view a, std::string_view b) {
    // Bytes after a zero byte never affect the order. A text that is a prefix of the other orders
    // first, e.g. "AB" before "ABC".
    a = as_c_text(a);
    b = as_c_text(b);
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        auto ca = static_cast<unsigned char>(a[i]);
        auto cb = static_cast<unsigned char>(b[i]);
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// The index ends at an entry whose first byte is "\" or, read as a signed byte, below 0x20.
bool is_closing_byte(std::uint8_t b) {
    // The signed view makes every byte from 0x80 up count as closing, besides 0x00 to 0x1F.
    return b == '\\' || static_cast<std::int8_t>(b) < 0x20;
}

}  // namespace

int Database::open_database(std::string_view base) {
    // Closing first means a failed open never leaves an earlier database's files or buffers in
    // use.
    close();
    if (int r = read_header(base); r != db_result::ok) return r;
    if (int r = open_index(base); r != db_result::ok) return r;
    return open_data(base);
}

int Database::read_header(std::string_view base) {
    // The schema is reset before the file is even opened, so a missing .HDR leaves the empty
    // defaults (entry size 2, record size 1).
    schema_ = DatabaseSchema{};
    auto file = open_database_file(files_, base, ".HDR", OpenMode::read);
    if (!file) {
        messages_.show(header_not_opened_message);
        return db_result::header_not_opened;
    }
    TextLineReader lines(file.value, header_line_limit);
    return read_header_lines([&lines](std::string& line) { return lines.next(line); }, schema_);
}

int Database::open_index(std::string_view base) {
    // Any entry of an earlier database is forgotten, so current_entry() gives zeros until
    // read_index_entry is called.
    have_entry_ = false;
    try {
        // allocate reports failure with false; throwing bad_alloc sends it to the same clean-up as
        // a failed vector allocation.
        if (!cache_.allocate(schema_.entry_size)) throw std::bad_alloc();
        // Both buffers get the same size, at least data_record_size, so the swap in read_record
        // never leaves a smaller record buffer.
        std::size_t size = std::max<std::size_t>(record_buffer_minimum, schema_.data_record_size);
        record_buffer_.assign(size, 0);
        read_buffer_.assign(size, 0);
    } catch (const std::bad_alloc&) {
        // All three are emptied, so a later read_record or read_index_entry fails at once rather
        // than using partial buffers.
        cache_.release();
        record_buffer_ = {};
        read_buffer_ = {};
        messages_.show(index_memory_message);
        return db_result::no_memory;
    }

    auto file = open_database_file(files_, base, ".INX", OpenMode::read_write);
    if (!file) {
        schema_.entry_count = 0;
        messages_.show(index_not_opened_message);
        return db_result::index_not_opened;
    }
    index_ = std::move(file.value);

    const std::uint64_t entry_size = schema_.entry_size;
    auto size = index_.size();
    const std::uint64_t length = size ? size.value : 0;
    // Only whole entries count: with entry_size 10, a 1005-byte file holds 100. The count is then
    // capped to 32 bits.
    const std::uint64_t whole = length / entry_size;
    schema_.entry_count = static_cast<std::uint32_t>(std::min<std::uint64_t>(whole, UINT32_MAX));
    schema_.sort_field = -1;

    // Find the closing entry among the last entries (all of them in a short index).
    std::uint64_t first =
        length > closing_search_threshold ? (length - closing_search_bytes) / entry_size : 0;
    first = std::min(first, whole);
    // For a length of 5000 and entry_size 10, first is (5000 - 1024) / 10 = 397 and whole is 500,
    // so the last 103 entries are read.
    std::vector<std::uint8_t> tail((whole - first) * entry_size);
    // A failed seek or short read is not an error. The count then stays at the number of whole
    // entries, with no sort field.
    if (tail.empty() || !index_.seek(first * entry_size)) return db_result::ok;
    auto got = index_.read(tail);
    if (!got || got.value != tail.size()) return db_result::ok;

    // After the loop, last is the closing entry, or the last entry read when none closes.
    std::span<const std::uint8_t> last;
    for (std::uint64_t n = first; n < whole; ++n) {
        last = std::span<const std::uint8_t>(tail).subspan((n - first) * entry_size, entry_size);
        if (is_closing_byte(last[0])) {
            schema_.entry_count = static_cast<std::uint32_t>(n);
            break;
        }
    }
    // The size check keeps the indexing in range when the header gave no fields (entry size 2).
    if (last.size() >= 4 && last[1] == '(' && last[3] == ')') {
        // a byte of 0x80 or more names no field
        const auto byte = static_cast<std::uint8_t>(last[2]);
        // A number not below field_count also gives -1, e.g. byte 5 with 3 fields.
        const int sort = byte < 0x80 ? byte : -1;
        schema_.sort_field =
            static_cast<std::int16_t>(sort >= 0 && sort < schema_.field_count() ? sort : -1);
    }
    return db_result::ok;
}

int Database::open_data(std::string_view base) {
    auto file = open_database_file(files_, base, ".DTA", OpenMode::read_write);
    if (!file) {
        schema_.entry_count = 0;
        messages_.show(data_not_opened_message);
        // This also releases what open_index set up, so is_open() is false after any failed open.
        close();
        return db_result::data_not_opened;
    }
    data_ = std::move(file.value);
    return db_result::ok;
}

void Database::close() {
    index_.close();
    data_.close();
    cache_.release();
    have_entry_ = false;
    record_buffer_ = {};
    read_buffer_ = {};
}

int Database::read_index_entry(std::int64_t n) {
    have_entry_ = false;
    if (!index_.is_open()) return db_result::read_failed;
    // have_entry_ stays false here, so the current entry reads as zeros.
    if (n < 0 || n > UINT32_MAX) return db_result::seek_failed;
    // Set even if the read below fails: the cache then shows zero-filled bytes, or nothing at all
    // if no block is allocated.
    have_entry_ = true;
    return cache_.read_entry(index_, static_cast<std::uint32_t>(n));
}

std::span<const std::uint8_t> Database::current_entry() const {
    // 122 bytes, the largest entry_size: read_header_lines can stop with 60 fields, since it
    // checks the count after adding a field, giving 2 * 60 + 2.
    static const std::vector<std::uint8_t> zeros(2 * (max_fields + 1) + 2, 0);
    if (have_entry_) return cache_.current();
    return std::span<const std::uint8_t>(zeros).first(
        std::min<std::size_t>(schema_.entry_size, zeros.size()));
}

std::int32_t Database::record_number_of_current() const {
    auto entry = current_entry();
    std::size_t at = 2 * static_cast<std::size_t>(schema_.field_count());
    if (entry.size() < at + 2) return -1;
    // Low byte first: bytes 0x05 0x01 give 261, so the record index is 260. A number of 0 gives
    // -1, which read_record refuses with seek_failed.
    return static_cast<std::int32_t>(entry[at] | (entry[at + 1] << 8)) - 1;
}

std::string_view Database::index_chars(int i) const {
    if (i < 0 || i >= schema_.field_count()) return {};
    auto entry = current_entry();
    if (entry.size() < 2 * static_cast<std::size_t>(i) + 2) return {};
    return {reinterpret_cast<const char*>(entry.data()) + 2 * i, 2};
}

int Database::read_record(std::int64_t k) {
    if (!data_.is_open() || record_buffer_.empty()) return db_result::read_failed;
    const std::uint64_t size = schema_.data_record_size;
    // The bound keeps k * size from overflowing in the seek below.
    if (k < 0 || static_cast<std::uint64_t>(k) > UINT64_MAX / 2 / size)
        return db_result::seek_failed;
    if (!data_.seek(static_cast<std::uint64_t>(k) * size)) return db_result::seek_failed;
    auto got = data_.read(std::span<std::uint8_t>(read_buffer_).first(size));
    if (!got || got.value == 0) return db_result::read_failed;
    // Never leave the tail of another record behind a short one.
    std::fill(read_buffer_.begin() + static_cast<std::ptrdiff_t>(got.value),
              read_buffer_.begin() + static_cast<std::ptrdiff_t>(size), ' ');
    // A short record is still swapped in, padded with spaces, although the result is read_failed.
    record_buffer_.swap(read_buffer_);
    return got.value == size ? db_result::ok : db_result::read_failed;
}

int Database::read_entry_and_record(std::int64_t n) {
    // The record is read even when the entry read fails; the entry's failure takes precedence in
    // the result.
    int r = read_index_entry(n);
    int read = read_record(record_number_of_current());
    return r != db_result::ok ? r : read;
}

bool Database::has_record(std::int64_t k) const {
    auto size = data_.size();
    if (k < 0 || !size) return false;
    const std::uint64_t record_size = schema_.data_record_size;
    // A record cut short by the end of the file still counts: 1000 bytes of 300-byte records make
    // 4, so k = 3 is held.
    const std::uint64_t records = (size.value + record_size - 1) / record_size;
    return static_cast<std::uint64_t>(k) < records;
}

std::span<const std::uint8_t> Database::record() const {
    if (record_buffer_.empty()) return {};
    return std::span<const std::uint8_t>(record_buffer_).first(schema_.data_record_size);
}

std::string_view Database::field_bytes(int i) const {
    if (i < 0 || i >= schema_.field_count() || record_buffer_.empty()) return {};
    const auto field = static_cast<std::size_t>(i);
    return {reinterpret_cast<const char*>(record_buffer_.data()) + schema_.field_offsets[field],
            schema_.field_lengths[field]};
}

std::string Database::copy_field(int i) const {
    return std::string(as_c_text(field_bytes(i)));
}

// Reads entry n's record and compares its sort field, cut to the key's length, with the
// key (both in upper case).
int Database::compare_record_key(std::int64_t n, std::string_view key) {
    // The result is ignored, so a failed read compares whatever record the buffer then holds.
    read_entry_and_record(n);
    std::string field = copy_field(schema_.sort_field);
    // Cutting the field to the key's length makes the key a prefix match: key "SMI" equals a field
    // "Smith".
    if (field.size() > key.size()) field.resize(key.size());
    upper_case(field);
    std::string wanted(key);
    upper_case(wanted);
    return compare_texts(field, wanted);
}

std::int64_t Database::seek_sort_key(std::string_view key) {
    if (!is_open() || schema_.sort_field < 0 || schema_.sort_field >= schema_.field_count())
        return 0;
    key = as_c_text(key);
    // The index holds only two characters per field, so the first comparison uses the first two
    // characters of the key.
    std::string key2(key.substr(0, 2));
    upper_case(key2);
    std::int64_t low = 0;
    std::int64_t high = static_cast<std::int64_t>(schema_.entry_count) - 1;
    while (low <= high) {
        std::int64_t mid = (low + high) / 2;
        // Entries 0 and 1 are never examined: once the halving reaches them, the search gives up
        // with 0.
        if (mid < 2) return 0;
        read_index_entry(mid);
        std::string chars(index_chars(schema_.sort_field));
        upper_case(chars);
        int order = compare_texts(chars, key2);
        // Only equal index characters lead to reading the record, which costs a data file read.
        if (order == 0) order = compare_record_key(mid, key);
        if (order < 0) {
            low = mid + 1;
        } else if (order > 0) {
            high = mid - 1;
        } else {
            // Step back to the entry just before the run of equal entries.
            std::int64_t n = mid;
            // Example: entries 5 to 7 are equal and mid is 6. n goes to 5 (equal), then to 4 (not
            // equal), and 4 is returned. Reaching entry 0 gives 0.
            do {
                if (--n == 0) return 0;
            } while (compare_record_key(n, key) == 0);
            return n;
        }
    }
    return 0;
}

}  // namespace marquet
