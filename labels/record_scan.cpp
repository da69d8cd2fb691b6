// The scan for the next selected record: the lap round the index, the tests on each entry.
#include "labels/record_scan.h"

#include <algorithm>

#include "labels/formula_eval.h"

namespace marquet {
namespace {

// How many entries pass between two looks at the keyboard.
constexpr std::int64_t interrupt_check_every = 1024;

std::string_view up_to_zero(std::string_view text) {
    // Cuts at the first NUL. Text without one is kept whole, because find returns npos and substr
    // clamps the length.
    return text.substr(0, text.find('\0'));
}

// The fields of the database's current record.
class RecordFields : public FieldValues {
  public:
    explicit RecordFields(const Database& db) : db_(db) {}
    std::string_view value_of(int field) const override {
        return up_to_zero(db_.field_bytes(field));
    }

  private:
    const Database& db_;
};

// What the current index entry holds of each field.
class EntryFields : public FieldPrefixes {
  public:
    explicit EntryFields(const Database& db) : db_(db) {}
    FieldPrefix prefix_of(int field) const override {
        const auto& schema = db_.schema();
        // A field number outside the schema gives an empty prefix.
        if (field < 0 || field >= schema.field_count()) return {};
        int length = schema.field_lengths[static_cast<std::size_t>(field)];
        std::string_view chars = db_.index_chars(field);
        // At most the first two characters of the index entry, cut at a NUL. The full field length
        // is passed along with them, so the test can tell the characters are only a prefix.
        chars = up_to_zero(chars.substr(0, static_cast<std::size_t>(std::min(length, 2))));
        return {chars, length};
    }

  private:
    const Database& db_;
};

}  // namespace

RecordScan::RecordScan(Database& db, SelectionMode mode, CompiledFormula formula, bool halving)
    : db_(db), mode_(mode), formula_(std::move(formula)), halving_(halving) {
    // A key test is looked for only in the simple and complex modes, and key_test_of may find
    // none.
    if (mode_ != SelectionMode::all) key_ = key_test_of(formula_);
    rewind();
}

void RecordScan::rewind() {
    start_ = 0;
    records_read_ = 0;
    // The halving search is used only when the key test is on the field the index is sorted by.
    // The scan then starts at the entry for the test's constant instead of entry 0.
    if (halving_ && key_ && key_->field == db_.sort_field())
        start_ = db_.seek_sort_key(key_->constant);
}

bool RecordScan::read_current_record() {
    std::int32_t k = db_.record_number_of_current();
    ++records_read_;
    // records_read_ counts every attempt, including failed ones. A record is refused only when the
    // read fails and has_record also reports it missing; otherwise the deleted flag decides.
    if (db_.read_record(k) != db_result::ok && !db_.has_record(k)) return false;
    return !db_.record_is_deleted();
}

bool RecordScan::entry_selected(std::int64_t entry) {
    db_.read_index_entry(entry);
    if (mode_ == SelectionMode::all) return read_current_record();
    EntryFields prefixes(db_);
    // The cheap tests on the index entry's characters come first, the key test and then the index
    // test. The data file is read only when both pass.
    if (key_ && !key_->passes(prefixes.prefix_of(key_->field))) return false;
    if (!index_test_passes(formula_, prefixes)) return false;
    if (!read_current_record()) return false;
    return formula_matches(formula_, RecordFields(db_));
}

std::optional<std::int64_t> RecordScan::next_selected(std::int64_t from,
                                                      const ScanInterrupt& stop) {
    const std::int64_t count = db_.entry_count();
    if (count <= 0 || (mode_ != SelectionMode::all && !formula_.ok())) return std::nullopt;
    // Entries are visited in the order start_, start_ + 1, ... wrapping round to start_ - 1.
    std::int64_t lap = from < 0 ? 0 : ((from - start_) % count + count) % count + 1;
    for (; lap < count; ++lap) {
        // Lap 0 is never interrupted, so the stop callback is asked only at laps 1024, 2048 and so
        // on.
        if (stop && lap > 0 && lap % interrupt_check_every == 0 && stop()) return std::nullopt;
        std::int64_t entry = (start_ + lap) % count;
        if (entry_selected(entry)) return entry;
    }
    return std::nullopt;
}

bool RecordScan::reread(std::int64_t entry) {
    // An entry outside the index is refused before anything is read.
    if (entry < 0 || entry >= static_cast<std::int64_t>(db_.entry_count())) return false;
    db_.read_index_entry(entry);
    return read_current_record();
}

}  // namespace marquet
