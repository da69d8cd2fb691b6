// The PRINT MARKER and CODE DEFINITION entry: for each of the twelve printer codes its
// description in the printer-code menu, the attribute its text is shown in, and its escape
// code. Tab and Shift Tab go through the three of each row in turn (the underline codes'
// descriptions are passed over); F10 stores them all, Esc nothing.
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "editor/defaults/colour_steps.h"
#include "editor/defaults/defaults_entries.h"
#include "editor/keys/field_editor.h"
#include "editor/keys/keyboard.h"
#include "editor/screen/screen.h"
#include "editor/screen/screen_output.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

// Index k in the panel's arrays is printer code k + 1 in the defaults; the codes come in on/off
// pairs, so even indexes are the "on" codes.
constexpr int code_count = 12;
constexpr std::array<std::string_view, code_count> code_names{
    "Emphasize on",  "Emphasize off",  "Underline on",   "Underline off",
    "Dbl Strike on", "Dbl Strike off", "Superscript on", "Superscript off",
    "Subscript on",  "Subscript off",  "Italics on",     "Italics off",
};
// Code k is shown on row first_row + k, so the twelve codes take rows 4 to 15.
constexpr int first_row = 4;
constexpr int name_col = 2;
constexpr int description_col = 18;
constexpr int display_col = 32;
constexpr int attribute_col = 39;
constexpr int code_col = 44;
// draw_text pads or cuts the escape-code and description texts to these widths, so a shorter new
// text also blanks out the old one.
constexpr int code_width = 30;
constexpr int description_width = 12;
// Drawn in each code's own attribute, so the attribute's effect is seen while it is stepped.
constexpr std::string_view sample = "Sample";

struct Heading {
    int row, col;
    std::string_view text;
};
// Column headings on rows 2 and 3, and key notes on rows 17 to 20 below the twelve code rows.
constexpr std::array<Heading, 11> headings{{
    {3, name_col, "Printer Code"},
    {3, description_col, "Description"},
    {2, display_col, "Display"},
    {3, display_col, "Attribute"},
    {3, code_col, "Printer Escape Codes"},
    {17, 4, "(AltB ^B) change Background"},
    {18, 4, "(AltF ^F) change Foreground"},
    {17, 40, "Numeric values entered with"},
    {18, 40, "Alt+decimal number on keypad"},
    {19, 40, "Note:"},
    {20, 40, "enter (0) for value zero."},
}};
constexpr std::string_view code_keys =
    "Tab to desired field - Press F10 when finished or Esc to Exit";

enum class Part { description, attribute, code };

// One editable field: the code's index and which of its three parts is edited.
struct Place {
    int code;  // 0..11
    Part part;
};

// The fields in Tab order: description, attribute and code of each row; the underline
// codes' descriptions are not among them.
std::vector<Place> tab_order() {
    // Indexes 2 and 3 are the underline codes, so their descriptions are left out: 12 * 3 - 2 = 34
    // places.
    std::vector<Place> order;
    for (int k = 0; k < code_count; ++k) {
        if (k != 2 && k != 3) order.push_back({k, Part::description});
        order.push_back({k, Part::attribute});
        order.push_back({k, Part::code});
    }
    return order;
}

class CodesPanel {
  public:
    // The stored values are copied into working arrays, and nothing is written back until F10. The
    // defaults number the codes from 1, so index k reads code k + 1.
    explicit CodesPanel(Editor& ed) : ed_(ed) {
        for (int k = 0; k < code_count; ++k) {
            descriptions_[static_cast<std::size_t>(k)] = ed.defaults.prc_description(k + 1);
            attributes_[static_cast<std::size_t>(k)] = ed.defaults.code_attribute(k + 1);
            codes_[static_cast<std::size_t>(k)] = ed.defaults.printer_code(k + 1);
        }
    }

    // Edits the fields in Tab order until F10 or Esc. Esc returns without storing anything, and
    // F10 writes all twelve rows back.
    void run() {
        draw();
        const std::vector<Place> order = tab_order();
        const std::size_t count = order.size();
        std::size_t at = 0;
        for (;;) {
            const FieldResult r = edit(order[at]);
            if (r == FieldResult::escape) return;
            if (r == FieldResult::accepted) break;
            // Shift Tab steps back and wraps, so from place 0 it goes to place 33; every other
            // result, Tab and Enter included, steps forward and wraps from 33 to 0.
            at = r == FieldResult::previous ? (at + count - 1) % count : (at + 1) % count;
        }
        for (int k = 0; k < code_count; ++k) {
            const auto i = static_cast<std::size_t>(k);
            // The underline codes' descriptions are never written, just as they are never edited.
            if (k != 2 && k != 3) ed_.defaults.set_prc_description(k + 1, descriptions_[i]);
            // Unlike the other setters, the attribute bytes are written at the zero-based index k.
            ed_.defaults.set_byte(dflt::code_attributes, attributes_[i], k);
            ed_.defaults.set_printer_code(k + 1, codes_[i]);
        }
    }

  private:
    int row_of(int code) const { return first_row + code; }

    // Draws the sample text in the code's attribute and shows that attribute as two hex digits,
    // for example 0x1F as "1F". A byte takes at most two digits, so with the terminator they fit
    // in four chars. The digits are reversed while the field is active.
    void draw_attribute(int code, bool active) {
        const auto i = static_cast<std::size_t>(code);
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", attributes_[i]);
        put_text(ed_, row_of(code), display_col, sample, attributes_[i]);
        const std::uint8_t field = ed_.screen.field_attr;
        put_text(ed_, row_of(code), attribute_col, hex,
                 active ? derive_attribute(field, AttrCode::reversed) : field);
    }

    void draw_text(int row, int col, std::string text, int width) {
        text.resize(static_cast<std::size_t>(width), ' ');
        put_text(ed_, row, col, text, ed_.screen.field_attr);
    }

    // Draws the whole panel from the working arrays: the title, the headings, the twelve rows and
    // the key prompt.
    void draw() {
        const std::uint8_t attr = ed_.screen.text_attr;
        clear_text_window(ed_, attr);
        put_text(ed_, 1, 22, " PRINT MARKER and CODE DEFINITION ",
                 derive_attribute(attr, AttrCode::bright));
        for (const Heading& h : headings)
            put_text(ed_, h.row, h.col, h.text, attr);
        for (int k = 0; k < code_count; ++k) {
            const auto i = static_cast<std::size_t>(k);
            put_text(ed_, row_of(k), name_col, code_names[i], attr);
            draw_text(row_of(k), description_col, descriptions_[i], description_width);
            draw_attribute(k, false);
            draw_text(row_of(k), code_col, codes_[i], code_width);
        }
        show_message(ed_, code_keys);
    }

    // Edits one field in place in its working array. Attribute places go to the key loop, and text
    // places go to the field editor with the column and width of that part.
    FieldResult edit(Place p) {
        const auto i = static_cast<std::size_t>(p.code);
        if (p.part == Part::attribute) return edit_attribute(p.code);
        FieldLayout layout;
        layout.row = row_of(p.code);
        layout.mode = FieldMode::panel;
        std::string& text = p.part == Part::description ? descriptions_[i] : codes_[i];
        layout.col = p.part == Part::description ? description_col : code_col;
        layout.width = p.part == Part::description ? description_width : code_width;
        const std::string before = text;
        const FieldOutcome out = edit_field(ed_, layout, text);
        // On Esc the field's text is restored from the copy made before editing.
        if (out.result == FieldResult::escape) text = before;
        return out.result;
    }

    // Steps the attribute with the keys until a key that leaves the field. Ctrl F and Ctrl B step
    // the foreground and background forward, Alt F and Alt B step them back. Any other key is
    // ignored.
    FieldResult edit_attribute(int code) {
        std::uint8_t& a = attributes_[static_cast<std::size_t>(code)];
        hide_cursor(ed_);
        for (;;) {
            draw_attribute(code, true);
            present_screen(ed_);
            const KeyCode k = read_key(ed_);
            if (k == key::ctrl_f) a = step_foreground(a, 1);
            if (k == key::alt_f) a = step_foreground(a, -1);
            if (k == key::ctrl_b) a = step_background(a, 1);
            if (k == key::alt_b) a = step_background(a, -1);
            std::optional<FieldResult> r;
            // Enter leaves the field the same way Tab does.
            if (k == key::tab || k == key::enter) r = FieldResult::next;
            if (k == key::shift_tab) r = FieldResult::previous;
            if (k == key::f10) r = FieldResult::accepted;
            if (k == key::esc) r = FieldResult::escape;
            // The field is drawn inactive and the cursor shown again before the result goes back
            // to run.
            if (r) {
                draw_attribute(code, false);
                show_cursor(ed_);
                return *r;
            }
        }
    }

    Editor& ed_;
    std::array<std::string, code_count> descriptions_;
    // Value-initialised to zero; the constructor then overwrites every entry from the defaults.
    std::array<std::uint8_t, code_count> attributes_{};
    std::array<std::string, code_count> codes_;
};

}  // namespace

EntryOutcome printer_codes_entry(Editor& ed) {
    CodesPanel(ed).run();
    return EntryOutcome::back_to_panel;
}

}  // namespace kalmir
