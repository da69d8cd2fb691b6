// The column definition stage of the layout editor: labels centred as a whole, or some
// lines moved right by a number of spaces.
#include <algorithm>
#include <vector>

#include "labels/layout.h"
#include "labels/layout_editor.h"
#include "labels/questions.h"

namespace marquet {
namespace {

// The sample starts at screen row 2 and column 3; the current-line marker is drawn two columns
// left of it.
constexpr int sample_top = 2;
constexpr int sample_left = 3;
constexpr char marker = '\x10';
constexpr std::size_t max_line_shift = 79;  // what a setup file holds

// The field names in place of the values, by field number.
class FieldNames : public FieldValues {
  public:
    // Returns the name of the first used field with that number, or an empty view when none has
    // it.
    explicit FieldNames(const LabelSetup& setup) : setup_(setup) {}
    std::string_view value_of(int field) const override {
        for (const auto& f : setup_.used_fields)
            if (f.number == field) return f.name;
        return {};
    }

  private:
    const LabelSetup& setup_;
};

// One line per usable row: its current shift, then its slots with the field names.
std::vector<std::string> sample_lines(const LabelSetup& setup) {
    // The fields are laid out from a copy with every shift at 0; each row's stored shift is then
    // put back as leading spaces.
    LabelSetup unshifted = setup;
    unshifted.line_shift.fill(0);
    LabelLines label = label_lines_from_fields(unshifted, build_grid(unshifted), FieldNames(setup),
                                               label_line_limit);
    std::vector<std::string> lines(static_cast<std::size_t>(layout_rows_of(setup)));
    for (std::size_t r = 0; r < lines.size(); ++r) {
        std::string text = r < label.lines.size() ? label.lines[r] : "";
        // A negative stored shift counts as 0.
        std::size_t shift = static_cast<std::size_t>(std::max<int>(setup.line_shift[r], 0));
        lines[r] = std::string(shift, ' ') + text;
        if (lines[r].size() > label_line_limit) lines[r].resize(label_line_limit);
    }
    return lines;
}

void show_sample_line(Screen& s, const std::string& line, int r, bool current) {
    std::string shown = line;
    // Pads or cuts the line to the width left of the sample column, so a shorter line overwrites
    // all of a longer one drawn before.
    shown.resize(label_line_limit - static_cast<std::size_t>(sample_left), ' ');
    s.put_text(current ? std::string(1, marker) : " ", sample_top + r, sample_left - 2,
               s.intense());
    s.put_text(shown, sample_top + r, sample_left, s.normal());
}

// Edits the shifts as leading spaces on the sample lines and writes them back to setup only on
// F10; Esc returns false and leaves setup.line_shift unchanged.
bool shift_lines(Ui& ui, LabelSetup& setup) {
    Screen& s = ui.screen;
    s.hide_cursor();
    s.clear_screen(s.normal());
    std::vector<std::string> lines = sample_lines(setup);
    const int rows = static_cast<int>(lines.size());
    for (int r = 0; r < rows; ++r)
        show_sample_line(s, lines[static_cast<std::size_t>(r)], r, r == 0);
    s.put_centred("Up/Down = choose a line.  Right/Left = move it right or back.  F10 = done.", 24,
                  s.intense());
    int at = 0;
    for (;;) {
        KeyCode k = ui.keys.wait();
        std::string& line = lines[static_cast<std::size_t>(at)];
        // Remembers the row before the key, so that both it (now without the marker) and the new
        // current row are redrawn.
        int moved_from = at;
        if (k == key::esc) return false;
        if (k == key::f10) break;
        if (k == key::up) {
            // Up and Down wrap: with 5 rows, Up from row 0 goes to row 4.
            at = (at + rows - 1) % rows;
        } else if (k == key::down) {
            at = (at + 1) % rows;
        } else if (k == key::right && line.size() < label_line_limit &&
                   std::min(line.find_first_not_of(' '), line.size()) < max_line_shift) {
            line.insert(line.begin(), ' ');
        } else if (k == key::left && !line.empty() && line.front() == ' ') {
            line.erase(line.begin());
        } else {
            s.beep();
        }
        show_sample_line(s, lines[static_cast<std::size_t>(moved_from)], moved_from, false);
        show_sample_line(s, lines[static_cast<std::size_t>(at)], at, true);
    }
    // Each line's count of leading spaces becomes its shift; an all-blank line stores its whole
    // length.
    for (std::size_t r = 0; r < lines.size(); ++r) {
        auto lead = lines[r].find_first_not_of(' ');
        setup.line_shift[r] =
            static_cast<std::int16_t>(lead == std::string::npos ? lines[r].size() : lead);
    }
    return true;
}

}  // namespace

bool define_columns(Ui& ui, LabelSetup& setup) {
    Screen& s = ui.screen;
    s.hide_cursor();
    s.clear_screen(s.normal());
    int row = 4;
    for (std::string_view line :
         {"If you want some lines to begin in a specific column, you may do so here.",
          "Your labels will normally be centered in the label space defined.", "",
          "NOTE:", "If you answer 'C', the sample label shown will be flush against the",
          "left margin to determine your offset.  When running, the label", "would be centered."})
        s.put_text(line, row++, 3, s.normal());
    // ask_choice's result 0 is a cancel, 1 is taken as automatic centring, and any other answer
    // goes on to the line editor.
    int answer =
        ask_choice(ui, "Press 'C' for column definition.", "Press 'A' for automatic centering.",
                   setup.placement_mode, "AaCc", 14, 24, s.normal());
    if (answer == 0) return false;
    if (answer == 1) {
        setup.placement_mode = 'A';
        setup.line_shift.fill(0);
        return true;
    }
    // With no usable rows, or Esc in the editor, false is returned and placement_mode keeps its
    // old value.
    if (layout_rows_of(setup) <= 0 || !shift_lines(ui, setup)) return false;
    setup.placement_mode = 'C';
    return true;
}

}  // namespace marquet
