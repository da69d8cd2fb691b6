#pragma once
// Stepping through the records of a FOLIARK database that make labels: every record, or
// those a selection formula chooses. The scan goes once around the index from its start
// entry (the first likely one, found by the halving search when the formula tests the
// sort field), passing over deleted records and entries whose record is not in the data
// file. A record is read only when its index entry passes the key test and the index test.
#include <cstdint>
#include <functional>
#include <optional>

#include "foliark/database.h"
#include "labels/formula.h"
#include "labels/formula_pretest.h"

namespace marquet {

enum class SelectionMode : char { all = 'A', simple = 'S', complex = 'C' };

// Asked now and then during a long scan; true stops it (the user pressed Esc).
using ScanInterrupt = std::function<bool()>;

class RecordScan {
  public:
    // In the modes simple and complex the formula must have compiled; halving = false
    // starts every scan at the first entry.
    RecordScan(Database& db, SelectionMode mode, CompiledFormula formula, bool halving = true);

    // Before the first entry again; finds the entry the scan starts from.
    void rewind();
    std::int64_t start_entry() const { return start_; }

    // The next selected entry after `from` (-1: from the start), with its record in the
    // database's buffer; nullopt when the scan has come round to its start or was stopped.
    std::optional<std::int64_t> next_selected(std::int64_t from, const ScanInterrupt& stop = {});
    // Makes an entry and its record current again (a label printed earlier); false when the
    // record cannot be read.
    bool reread(std::int64_t entry);

    // How many records were read from the data file since the last rewind.
    std::uint64_t records_read() const { return records_read_; }

  private:
    bool entry_selected(std::int64_t entry);
    bool read_current_record();

    Database& db_;
    SelectionMode mode_;
    CompiledFormula formula_;
    std::optional<KeyTest> key_;
    bool halving_;
    std::int64_t start_ = 0;
    std::uint64_t records_read_ = 0;
};

}  // namespace marquet
