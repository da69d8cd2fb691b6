// The page format and line attribute entries (numeric panels), and the header and footer
// entries.
#include <array>
#include <string>

#include "editor/defaults/defaults_entries.h"
#include "editor/defaults/defaults_text_edit.h"
#include "editor/defaults/numeric_panel.h"
#include "editor/files/several_files.h"
#include "editor/keys/questions.h"
#include "editor/screen/screen.h"
#include "editor/screen/screen_output.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

// Each field gives its label, row, width in digits, least and most value. Rows 6, 8 and 10 leave
// row 12 free for the derived line.
constexpr std::array<NumericField, 3> vertical_fields{{
    {"No. of Lines per printed sheet - (min 10 - max 99) :", 6, 2, 10, 99},
    {"No. of Lines for Header - (min 0 - max 15) :", 8, 2, 0, 15},
    {"No. of Lines for Footer - (min 0 - max 15) :", 10, 2, 0, 15},
}};
constexpr std::string_view remaining_label = "No. of lines remaining for text :";
constexpr int remaining_row = 12;
constexpr std::array<PanelText, 2> vertical_notes{{
    {15, 18, "NOTE:"},
    {15, 24, "Lines remaining for text must be greater than 0"},
}};

constexpr std::array<NumericField, 3> horizontal_fields{{
    {"        Line Length (78 min - 240 max)", 6, 3, 78, 240},
    {"Horizontal Displacement ( 1 min -  70 max)", 8, 2, 1, 70},
    {"Max No. of Print Markers per Line ( 1 min -  20 max)", 10, 2, 1, 20},
}};
constexpr std::array<PanelText, 2> saved_back_notes{{
    {15, 12, "These options will not be used until you have saved the"},
    {16, 12, "modified defaults directly back into KALMIRE itself."},
}};

// For example, 66 lines per sheet with a 3-line header and a 3-line footer leaves 60 lines. A
// negative result is shown as 0, and the panel's acceptable check refuses 0.
int lines_for_text(std::span<const int> v) {
    const int left = v[0] - v[1] - v[2];
    return left > 0 ? left : 0;
}

// The label ends two columns before the values, like the field labels. The number is padded to two
// characters so a shorter value covers a longer one.
void show_lines_for_text(Editor& ed, std::span<const int> v) {
    const std::uint8_t attr = ed.screen.text_attr;
    put_text(ed, remaining_row, numeric_value_col - 2 - static_cast<int>(remaining_label.size()),
             remaining_label, attr);
    std::string shown = std::to_string(lines_for_text(v));
    shown.resize(2, ' ');
    put_text(ed, remaining_row, numeric_value_col, shown, attr);
}

// A text whose number of lines changed from `before` to `after`: emptied at 0, n empty
// lines when it had none, and then redefined by the user.
void text_lines_changed(Editor& ed, DefaultsText text, int before, int after) {
    // An unchanged count does nothing. When either count is 0 the stored text is replaced: emptied
    // when the new count is 0, or filled with CR LF pairs when the old count was 0; going from 0
    // to 2 stores CR LF CR LF. A change between two non-zero counts keeps the old text.
    if (before == after) return;
    if (after == 0 || before == 0) {
        std::vector<std::uint8_t> empty_lines;
        for (int i = 0; i < after; ++i)
            empty_lines.insert(empty_lines.end(), {'\r', '\n'});
        put_defaults_text(ed.defaults, text, empty_lines);
    }
    // Any non-zero new count queues the text, the header before the footer.
    if (after > 0) ed.defaults_panel.pending.push_back(text);
}

}  // namespace

EntryOutcome vertical_format_entry(Editor& ed) {
    DefaultsRecord& d = ed.defaults;
    std::vector<int> values{d.page_lines(), d.header_lines(), d.footer_lines()};
    NumericPanel panel{"PRINT PAGE - VERTICAL FORMAT DEFINITION", vertical_fields, vertical_notes,
                       show_lines_for_text,
                       [](std::span<const int> v) { return lines_for_text(v) > 0; }};
    // The panel is re-run with the typed values when a text would need redefining but the file
    // table is full. Nothing is stored until the loop ends.
    for (;;) {
        if (!run_numeric_panel(ed, panel, values)) return EntryOutcome::back_to_panel;
        const bool redefine = (values[1] != d.header_lines() && values[1] > 0) ||
                              (values[2] != d.footer_lines() && values[2] > 0);
        // the texts to redefine need a place in the file table
        if (!redefine || static_cast<int>(ed.files.files.size()) < FileTable::max_files) break;
        ed.sys.console.beep();
        wait_after_message(ed, must_delete_a_file);
    }
    // The old counts are taken before storing, so text_lines_changed can compare them.
    const int header_before = d.header_lines();
    const int footer_before = d.footer_lines();
    d.set_byte(dflt::page_lines, static_cast<std::uint8_t>(values[0]));
    d.set_byte(dflt::header_lines, static_cast<std::uint8_t>(values[1]));
    d.set_byte(dflt::footer_lines, static_cast<std::uint8_t>(values[2]));
    // The derived text lines are stored too, and they are read back as page_text_lines when a
    // definition is read in.
    d.set_byte(dflt::page_text_lines, static_cast<std::uint8_t>(lines_for_text(values)));
    text_lines_changed(ed, DefaultsText::header, header_before, values[1]);
    text_lines_changed(ed, DefaultsText::footer, footer_before, values[2]);
    // Returns editing_text when the first queued text has opened.
    return edit_pending_text(ed);
}

EntryOutcome line_attributes_entry(Editor& ed) {
    DefaultsRecord& d = ed.defaults;
    std::vector<int> values{d.line_length(), d.h_displacement(), d.max_markers()};
    // This panel has no derived line and no check. The values are stored only after F10.
    const NumericPanel panel{
        "HORIZONTAL LINE DEFINITION", horizontal_fields, saved_back_notes, {}, {}};
    if (run_numeric_panel(ed, panel, values)) {
        d.set_line_length(static_cast<std::uint8_t>(values[0]));
        d.set_byte(dflt::h_displacement, static_cast<std::uint8_t>(values[1]));
        d.set_max_markers(static_cast<std::uint8_t>(values[2]));
    }
    return EntryOutcome::back_to_panel;
}

EntryOutcome header_entry(Editor& ed) {
    return open_defaults_text(ed, DefaultsText::header, false) ? EntryOutcome::editing_text
                                                               : EntryOutcome::back_to_panel;
}

EntryOutcome footer_entry(Editor& ed) {
    return open_defaults_text(ed, DefaultsText::footer, false) ? EntryOutcome::editing_text
                                                               : EntryOutcome::back_to_panel;
}

// Texts are taken in queue order and removed before opening. A text that does not open (0 lines)
// is dropped and the next one is tried; an abort while opening also loses the text already
// removed.
EntryOutcome edit_pending_text(Editor& ed) {
    auto& pending = ed.defaults_panel.pending;
    while (!pending.empty()) {
        const DefaultsText next = pending.front();
        pending.erase(pending.begin());
        if (open_defaults_text(ed, next, true)) return EntryOutcome::editing_text;
    }
    return EntryOutcome::back_to_panel;
}

}  // namespace kalmir
