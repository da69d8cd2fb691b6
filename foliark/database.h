#pragma once
// One open FOLIARK database: its schema, the index and data files, the index block and
// the current record. Nothing here ever writes to the database files. The operations
// return the small result codes of db_result (0 is success); opening shows its failures
// through DatabaseMessages.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foliark/database_messages.h"
#include "foliark/database_schema.h"
#include "foliark/index_cache.h"
#include "platform/dos_files.h"

namespace marquet {

// First bytes that mark a deleted record: the label program skips "/" when it steps
// through all records; the editor's mail merge skips "\".
inline constexpr char label_deleted_mark = '/';
inline constexpr char merge_deleted_mark = '\\';
// The record buffer is at least this large; a larger record gets a buffer of its size.
inline constexpr std::size_t record_buffer_minimum = 1666;

class Database {
  public:
    Database(const platform::DosFileSystem& files, DatabaseMessages& messages)
        : files_(files), messages_(messages) {}
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // `base` is the directory, a backslash and the database name without extension.
    // Closes any database open before, then reads the header, opens the index and the
    // data file, stopping at the first step that fails (whose result it returns).
    int open_database(std::string_view base);
    int read_header(std::string_view base);
    int open_index(std::string_view base);
    int open_data(std::string_view base);
    // Closes both files and frees the index block and the record buffer.
    void close();
    bool is_open() const { return data_.is_open() && index_.is_open(); }

    const DatabaseSchema& schema() const { return schema_; }
    std::uint32_t entry_count() const { return schema_.entry_count; }
    int sort_field() const { return schema_.sort_field; }

    // Makes entry n (from 0) the current entry. An entry that is not in the file reads
    // as zeros (record number 0, so no record is read for it).
    int read_index_entry(std::int64_t n);
    // The current entry's record number minus 1: the record index, -1 for number 0.
    std::int32_t record_number_of_current() const;
    // The bytes of the current entry (entry_size of them).
    std::span<const std::uint8_t> current_entry() const;
    // The two index characters of field i in the current entry.
    std::string_view index_chars(int i) const;

    // Reads record k (from 0) into the record buffer. A record beyond the end of the file
    // leaves the buffer as it was; a record cut short by the end of the file is read with
    // its missing bytes as spaces. Either gives read_failed.
    int read_record(std::int64_t k);
    int read_entry_and_record(std::int64_t n);
    // Whether the data file holds (at least the start of) record k.
    bool has_record(std::int64_t k) const;

    // The current record (data_record_size bytes).
    std::span<const std::uint8_t> record() const;
    bool record_is_deleted() const {
        return !record().empty() && record()[0] == label_deleted_mark;
    }
    // Field i of the current record, all its bytes.
    std::string_view field_bytes(int i) const;
    // Field i as a text: its bytes up to the first zero byte (trailing spaces kept).
    std::string copy_field(int i) const;

    // Halving search of the index by the sort field: the entry from which a scan for
    // `key` should begin (0 when nothing better is known).
    std::int64_t seek_sort_key(std::string_view key);

  private:
    int compare_record_key(std::int64_t n, std::string_view key);

    const platform::DosFileSystem& files_;
    DatabaseMessages& messages_;
    DatabaseSchema schema_;
    platform::DosFile index_;
    platform::DosFile data_;
    IndexCache cache_;
    bool have_entry_ = false;
    std::vector<std::uint8_t> record_buffer_;
    std::vector<std::uint8_t> read_buffer_;  // a record is read here, then swapped in
};

}  // namespace marquet
