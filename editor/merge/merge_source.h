#pragma once
// Where a merge's records come from: a comma-delimited mail file (one record a line) or a
// FOLIARK database read from its data file start to end. The keyboard source lives with
// the merge's screen (merge_run.cpp).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foliark/database.h"
#include "platform/dos_files.h"

namespace kalmir {

using MergeRecord = std::vector<std::string>;  // one value per field

inline constexpr std::size_t mail_record_limit = 1000;

// The fields of one mail-file line: separated by commas; a field that begins with a double
// quote runs to the next one, and what follows it up to the next comma is passed over.
std::vector<std::string> split_mail_line(std::string_view line);

class RecordSource {
  public:
    virtual ~RecordSource() = default;
    // The next record with one value per field; nothing at the end of the source.
    virtual std::optional<MergeRecord> next() = 0;
};

// A mail file: records with fewer fields than `field_count` are passed over.
class MailFileSource : public RecordSource {
  public:
    MailFileSource(platform::DosFile file, std::size_t field_count);
    std::optional<MergeRecord> next() override;

  private:
    bool read_line(std::string& line);
    platform::DosFile file_;
    std::size_t fields_;
    std::vector<std::uint8_t> buffer_;
    std::size_t at_ = 0;
    std::size_t end_ = 0;
    bool eof_ = false;
};

// A FOLIARK database: its field names (cut to 12 characters, trailing blanks removed) and
// its records in data-file order, deleted ones ("\" first) passed over.
class FoliarkSource : public RecordSource {
  public:
    explicit FoliarkSource(const platform::DosFileSystem& files);
    // Reads the header of `hdr_spec`; the message for a failure, empty when it worked.
    std::string_view read_header(std::string_view hdr_spec);
    // Opens the database's files; false when they cannot be opened.
    bool open_data();
    std::vector<std::string> field_names() const;
    std::optional<MergeRecord> next() override;

  private:
    struct Quiet : marquet::DatabaseMessages {
        void show(const marquet::DatabaseMessage&) override {}
    };
    Quiet quiet_;
    marquet::Database db_;
    std::string base_;
    std::int64_t record_ = 0;
};

}  // namespace kalmir
