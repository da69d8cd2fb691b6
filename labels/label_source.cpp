// The open source of a print run: labels from a database or from a text file.
#include "labels/label_source.h"

namespace marquet {
namespace {

// The fields of a comma-delimited record by their numbers.
class CommaFields : public FieldValues {
  public:
    explicit CommaFields(std::vector<std::string> fields) : fields_(std::move(fields)) {}
    std::string_view value_of(int field) const override {
        // A field number past the record's fields gives an empty value, so a layout field missing
        // from a short line prints nothing.
        if (field < 0 || static_cast<std::size_t>(field) >= fields_.size()) return {};
        return fields_[static_cast<std::size_t>(field)];
    }

  private:
    std::vector<std::string> fields_;
};

}  // namespace

std::string_view DatabaseRecordFields::value_of(int field) const {
    std::string_view bytes = db_.field_bytes(field);
    // The value ends at the field's first NUL; if there is no NUL, the whole field is used.
    return bytes.substr(0, bytes.find('\0'));
}

int LabelSource::open_database(std::string_view base) {
    // Any earlier source is closed first, which also clears files_read_ and the prepared setup.
    close();
    int r = db_.open_database(base);
    if (r != db_result::ok) return r;
    kind_ = SourceKind::foliark;
    open_ = true;
    // The files as they are named on the disk (a database's names may be in any case).
    for (const char* ext : {".HDR", ".DTA", ".INX"})
        files_read_.push_back(files_.host_path(files_.match_case(std::string(base) + ext)));
    // A newly opened database has every record selected until the caller chooses a selection.
    select(SelectionMode::all, {});
    return r;
}

void LabelSource::select(SelectionMode mode, CompiledFormula formula, bool halving) {
    scan_ = std::make_unique<RecordScan>(db_, mode, std::move(formula), halving);
    // The new scan starts again from before the first entry.
    last_entry_ = -1;
}

bool LabelSource::open_text(std::string_view name, SourceKind kind) {
    close();
    const std::string on_disk = files_.match_case(name);
    auto file = files_.open(on_disk, platform::OpenMode::read);
    if (!file) return false;
    text_ = TextSource(std::move(file.value), kind);
    kind_ = kind;
    open_ = true;
    files_read_.push_back(files_.host_path(on_disk));
    return true;
}

std::optional<std::string> LabelSource::first_record() {
    // The source is rewound before and after the read, so this peek neither depends on nor moves
    // the reading position.
    text_.rewind();
    auto record = text_.next();
    text_.rewind();
    if (!record) return std::nullopt;
    return record->text;
}

void LabelSource::prepare(const LabelSetup& setup) {
    setup_ = &setup;
    grid_ = build_grid(setup);
    // An ASCII source always drops blank lines, whatever the setup says.
    compress_ = setup.compress_blank_lines == 'Y' || kind_ == SourceKind::ascii;
}

void LabelSource::rewind() {
    text_.rewind();
    last_entry_ = -1;
    if (scan_) scan_->rewind();
}

LabelLines LabelSource::lines_of_current_record() {
    // Before prepare there is no layout, so the label comes back empty.
    if (!setup_) return {};
    return label_lines_from_fields(*setup_, grid_, DatabaseRecordFields(db_),
                                   static_cast<std::size_t>(setup_->label_width));
}

LabelLines LabelSource::lines_of_text(const std::string& record) {
    // Other text kinds build their lines from the record text alone; only comma records go through
    // the layout grid.
    if (kind_ != SourceKind::comma_delimited) return label_lines_from_record(kind_, record);
    if (!setup_) return {};
    return label_lines_from_fields(*setup_, grid_, CommaFields(split_comma_record(record)),
                                   static_cast<std::size_t>(setup_->label_width));
}

std::optional<SourceLabel> LabelSource::next(const ScanInterrupt& stop) {
    if (!open_) return std::nullopt;
    SourceLabel out;
    if (kind_ == SourceKind::foliark) {
        if (!scan_) return std::nullopt;
        // The scan searches on from the entry given last, so each call advances by one selected
        // record.
        auto entry = scan_->next_selected(last_entry_, stop);
        if (!entry) return std::nullopt;
        last_entry_ = *entry;
        out.position = *entry;
        out.label = lines_of_current_record();
    } else {
        auto record = text_.next();
        if (!record) return std::nullopt;
        out.position = record->position;
        out.label = lines_of_text(record->text);
    }
    if (compress_) out.label.compress();
    return out;
}

std::optional<SourceLabel> LabelSource::at(std::int64_t position) {
    if (!open_) return std::nullopt;
    SourceLabel out;
    out.position = position;
    if (kind_ == SourceKind::foliark) {
        if (!scan_ || !scan_->reread(position)) return std::nullopt;
        // Storing the reread position makes the next call to next() continue after this record.
        last_entry_ = position;
        out.label = lines_of_current_record();
    } else {
        auto record = text_.read_at(position);
        if (!record) return std::nullopt;
        out.label = lines_of_text(record->text);
    }
    if (compress_) out.label.compress();
    return out;
}

void LabelSource::close() {
    db_.close();
    text_.close();
    scan_.reset();
    open_ = false;
    last_entry_ = -1;
    files_read_.clear();
    // Clearing setup_ means prepare must be called again before the next run.
    setup_ = nullptr;
}

}  // namespace marquet
