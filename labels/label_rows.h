#pragma once
// Putting labels on the sheet: a label's lines fitted into the usable area of a label, and
// a row of labels side by side, as the lines sent to the printer or the output file. A
// row of labels always takes exactly one label pitch of lines.
#include <string>
#include <vector>

#include "labels/label_lines.h"
#include "labels/label_setup.h"

namespace marquet {

// The usable area of a label, from 0 inside the label. Its last column is the label's
// last one at most, so that a full line never runs into the next label.
struct UsableArea {
    int first_row = 0;
    int rows = 1;
    int first_col = 0;
    int cols = 1;
};

UsableArea usable_area_of(const LabelSetup& setup);

struct FittedLabel {
    std::vector<std::string> lines;  // at most `rows` lines of at most `cols` characters
    int h_offset = 0;                // centring inside the usable area
    int v_offset = 0;
    bool truncated = false;  // lines were left out or cut
};

FittedLabel fit_label(const LabelLines& label, const UsableArea& area);

// One row of labels across the sheet.
class LabelRow {
  public:
    // centre_across: labels are centred horizontally (printer output; a file is not).
    LabelRow(const LabelSetup& setup, bool centre_across);

    // Empties the row; the outside text stands in its rows for every label across.
    void start();
    int count() const { return count_; }
    bool full() const { return count_ >= across_; }
    // Places the label in the next position of the row.
    void place(const FittedLabel& label);
    // The row's lines (one label pitch), trailing spaces removed, each ending CR LF.
    std::string bytes() const;

  private:
    const LabelSetup& setup_;
    UsableArea area_;
    bool centre_;
    int across_;
    int count_ = 0;
    std::vector<std::string> lines_;
};

}  // namespace marquet
