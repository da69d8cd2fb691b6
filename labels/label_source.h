#pragma once
// The open label source of a print run: a FOLIARK database with its record selection and
// layout, or a text file. It gives the labels one after another, each with its position in
// the source (an index entry or a byte offset) so that a label can be read again later.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foliark/database.h"
#include "labels/label_lines.h"
#include "labels/layout.h"
#include "labels/record_scan.h"
#include "labels/text_source.h"

namespace marquet {

struct SourceLabel {
    std::int64_t position = 0;
    LabelLines label;
};

// The fields of a database's current record as the formulas and the layout read them.
class DatabaseRecordFields : public FieldValues {
  public:
    explicit DatabaseRecordFields(const Database& db) : db_(db) {}
    std::string_view value_of(int field) const override;

  private:
    const Database& db_;
};

class LabelSource {
  public:
    LabelSource(const platform::DosFileSystem& files, DatabaseMessages& messages)
        : files_(files), db_(files, messages) {}
    LabelSource(const LabelSource&) = delete;
    LabelSource& operator=(const LabelSource&) = delete;

    bool is_open() const { return open_; }
    SourceKind kind() const { return kind_; }
    Database& database() { return db_; }
    // The host files the source reads, so that no output is written over them.
    const std::vector<std::string>& files_read() const { return files_read_; }

    // Opens a database (the result of open_database); its selection comes later.
    int open_database(std::string_view base);
    void select(SelectionMode mode, CompiledFormula formula, bool halving = true);
    // Opens a text source; false when the file cannot be opened.
    bool open_text(std::string_view name, SourceKind kind);
    // The first record of a text source, for naming comma fields (the source is rewound).
    std::optional<std::string> first_record();

    // Made ready for a run with the setup's layout and blank-line rule.
    void prepare(const LabelSetup& setup);
    void rewind();
    // The next label after the last one given; nullopt at the end of the source (or when
    // the user stopped a long search).
    std::optional<SourceLabel> next(const ScanInterrupt& stop = {});
    // The label at a position given before; reading goes on after it.
    std::optional<SourceLabel> at(std::int64_t position);
    void close();

  private:
    LabelLines lines_of_current_record();
    LabelLines lines_of_text(const std::string& record);

    const platform::DosFileSystem& files_;
    Database db_;
    std::unique_ptr<RecordScan> scan_;
    TextSource text_;
    SourceKind kind_ = SourceKind::foliark;
    bool open_ = false;
    std::int64_t last_entry_ = -1;
    std::vector<std::string> files_read_;
    // From the setup, at prepare().
    const LabelSetup* setup_ = nullptr;
    LayoutGrid grid_;
    bool compress_ = false;
};

}  // namespace marquet
