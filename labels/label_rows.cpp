// Fitting labels into the usable area and placing them side by side in a row of labels.
#include "labels/label_rows.h"

#include <algorithm>

namespace marquet {
namespace {

std::size_t size_of(int n) {
    // A negative size or column counts as 0.
    return static_cast<std::size_t>(std::max(n, 0));
}

// Writes `text`, padded or cut to `width`, from column `at` of the line.
void put_at(std::string& line, int at, std::string_view text, int width) {
    // The line is cut or space-padded to `at`, so the cell always starts exactly at that column.
    line.resize(size_of(at), ' ');
    std::string cell(text.substr(0, size_of(width)));
    cell.resize(size_of(width), ' ');
    line += cell;
}

}  // namespace

UsableArea usable_area_of(const LabelSetup& s) {
    UsableArea a;
    // A pitch or width below 1 is taken as 1, so every clamp below has a valid range. For example,
    // pitch 6 with first_row 1 and last_row 9 gives first_row 1 and rows 5; a last_row before
    // first_row gives one row.
    int pitch = std::max<int>(s.label_pitch_lines, 1);
    int width = std::max<int>(s.label_width, 1);
    a.first_row = std::clamp<int>(s.first_row, 0, pitch - 1);
    a.rows = std::clamp<int>(s.last_row, a.first_row, pitch - 1) - a.first_row + 1;
    a.first_col = std::clamp<int>(s.first_col, 0, width - 1);
    a.cols = std::clamp<int>(s.last_col, a.first_col, width - 1) - a.first_col + 1;
    return a;
}

FittedLabel fit_label(const LabelLines& label, const UsableArea& area) {
    FittedLabel f;
    std::size_t rows = size_of(area.rows);
    std::size_t cols = size_of(area.cols);
    // At most `rows` lines are kept, and any further lines mark the label as truncated.
    f.lines.assign(label.lines.begin(), label.lines.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                  rows, label.lines.size())));
    f.truncated = label.lines.size() > rows;
    std::size_t longest = label.longest;
    if (longest > cols) {
        f.truncated = true;
        for (auto& line : f.lines)
            if (line.size() > cols) line.resize(cols);
        longest = cols;
    }
    // Here lines.size() is at most rows and longest is at most cols, so neither difference goes
    // below zero. For a 4-by-20 area holding two lines whose longest is 10, h_offset is 5 and
    // v_offset is 1.
    f.h_offset = static_cast<int>((cols - longest) / 2);
    f.v_offset = static_cast<int>((rows - f.lines.size()) / 2);
    return f;
}

LabelRow::LabelRow(const LabelSetup& setup, bool centre_across)
    : setup_(setup),
      area_(usable_area_of(setup)),
      centre_(centre_across),
      across_(std::max<int>(setup.labels_across, 1)) {
    start();
}

void LabelRow::start() {
    count_ = 0;
    // The row starts as one empty string for each line of the pitch.
    lines_.assign(size_of(setup_.label_pitch_lines), std::string());
    if (setup_.outside_text_flag != 'Y') return;
    // The last line of the pitch is the gap between labels: it never has outside text.
    for (std::size_t r = 0; r + 1 < lines_.size() && r < setup_.outside_text.size(); ++r) {
        int row = static_cast<int>(r);
        // Rows inside the usable area belong to the labels, so outside text is skipped there.
        if (row >= area_.first_row && row < area_.first_row + area_.rows) continue;
        const std::string& text = setup_.outside_text[r];
        if (text.empty()) continue;
        for (int i = 0; i < across_; ++i)
            put_at(lines_[r], setup_.left_offset + i * setup_.label_pitch_cols, text,
                   setup_.label_width);
    }
}

void LabelRow::place(const FittedLabel& label) {
    int at = setup_.left_offset + count_ * setup_.label_pitch_cols;
    // Horizontal centring applies only when centre_ is set; the vertical offset below applies
    // always.
    int indent = area_.first_col + (centre_ ? label.h_offset : 0);
    for (int k = 0; k < area_.rows; ++k) {
        std::size_t r = size_of(area_.first_row + k);
        if (r >= lines_.size()) break;
        int line = k - label.v_offset;
        std::string text;
        // Rows above or below the label's lines get empty text, which put_at pads to the label
        // width so the next label stays in its column.
        if (line >= 0 && static_cast<std::size_t>(line) < label.lines.size())
            text = std::string(size_of(indent), ' ') + label.lines[size_of(line)];
        put_at(lines_[r], at, text, setup_.label_width);
    }
    ++count_;
}

std::string LabelRow::bytes() const {
    std::string out;
    for (const auto& line : lines_) {
        auto last = line.find_last_not_of(' ');
        // An all-blank line becomes empty but still gets CR LF, so the row keeps its full pitch of
        // lines.
        out.append(line, 0, last == std::string::npos ? 0 : last + 1);
        out += "\r\n";
    }
    return out;
}

}  // namespace marquet
