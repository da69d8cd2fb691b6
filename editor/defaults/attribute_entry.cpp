// The SCREEN ATTRIBUTE DEFINITION entry: the four attributes of the screen stepped colour by
// colour, with a sample screen drawn in them; F10 stores them and redraws the editor.
#include <array>
#include <cstdio>
#include <string>

#include "editor/defaults/colour_steps.h"
#include "editor/defaults/defaults_entries.h"
#include "editor/keys/keyboard.h"
#include "editor/screen/screen.h"
#include "editor/screen/screen_output.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

// One edited attribute: its label, its screen row and the defaults field it is read from and
// stored to.
struct AttributeField {
    std::string_view label;
    int row;
    dflt::Field field;
};
// The order matters: on F10, values[0..3] go to the text, menu, field and border attributes in
// this order.
constexpr std::array<AttributeField, 4> attribute_fields{{
    {"Screen Attribute ", 6, dflt::screen_attr},
    {"Menu Attribute   ", 8, dflt::menu_attr},
    {"Field Attribute  ", 10, dflt::field_attr},
    {"Border Attribute ", 12, dflt::border_attr},
}};
constexpr int label_col = 5;
constexpr int hex_col = 23;
constexpr int background_col = 30;
constexpr int foreground_col = 43;
// The two headings start three columns left of the digit they stand over.
constexpr int heads_row = 4;
constexpr int sample_col = 57;
constexpr int sample_width = 20;
// Drawn one per row from first_note_row down.
constexpr std::array<std::string_view, 3> notes{
    "Only the Foreground has any effect on the Border.",
    "Press AltF or CtrlF to change Foreground Definition",
    "Press AltB or CtrlB to change Background Definition",
};
constexpr int first_note_row = 15;
constexpr std::string_view attribute_keys =
    "Tab to desired field - Press F10 when finished or Esc to Exit";

// Foreground is the low nibble, intensity included; background is bits 4 to 6. Bit 7 shows only in
// the two-digit value: 0x9E shows 9E, background 1, foreground E.
constexpr std::uint8_t foreground_bits = 0x0F;
constexpr std::uint8_t background_bits = 0x70;

// Upper-case hex, zero-padded to digits; a byte with 2 digits gives e.g. 0A.
std::string hex(unsigned value, int digits) {
    char text[8];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

}  // namespace

EntryOutcome screen_attributes_entry(Editor& ed) {
    std::array<std::uint8_t, 4> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<std::uint8_t>(ed.defaults.word(attribute_fields[i].field) & 0xFF);
    const std::uint8_t attr = ed.screen.text_attr;
    clear_text_window(ed, attr);
    put_text(ed, 2, 26, "SCREEN ATTRIBUTE DEFINITION", derive_attribute(attr, AttrCode::bright));
    put_text(ed, heads_row, background_col - 3, "Background", attr);
    put_text(ed, heads_row, foreground_col - 3, "Foreground", attr);
    for (std::size_t i = 0; i < notes.size(); ++i)
        put_text(ed, first_note_row + static_cast<int>(i), label_col, notes[i], attr);
    show_message(ed, attribute_keys);
    hide_cursor(ed);
    // Index of the field the keys act on; Tab and Shift Tab move it with wrap-around over the four
    // fields.
    std::size_t active = 0;
    // The whole panel and sample are redrawn after every key, so the hex digits and colours follow
    // each step at once.
    for (;;) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            const AttributeField& f = attribute_fields[i];
            const std::uint8_t v = values[i];
            put_text(ed, f.row, label_col, f.label, attr);
            const std::uint8_t shown =
                i == active ? derive_attribute(ed.screen.field_attr, AttrCode::reversed)
                            : ed.screen.field_attr;
            put_text(ed, f.row, hex_col, hex(v, 2), shown);
            put_text(ed, f.row, background_col, hex((v & background_bits) >> 4, 1), attr);
            put_text(ed, f.row, foreground_col, hex(v & foreground_bits, 1), attr);
        }
        // the sample screen in the attributes being edited
        const auto sample = [&ed](int row, std::string_view text, std::uint8_t a) {
            std::string line(text);
            line.resize(sample_width, ' ');
            put_text(ed, row, sample_col, line, a);
        };
        sample(5, " Text area", values[0]);
        // Highlighted text is the text attribute with the intensity bit set: 0x17 shows as 0x1F.
        sample(6, " Highlighted text", static_cast<std::uint8_t>(values[0] | 0x08));
        sample(7, " Menu", values[1]);
        sample(8, " Command line", values[2]);
        sample(9, " Message line", values[0]);
        present_screen(ed);
        const KeyCode k = read_key(ed);
        std::uint8_t& v = values[active];
        if (k == key::tab) active = (active + 1) % values.size();
        if (k == key::shift_tab) active = (active + values.size() - 1) % values.size();
        if (k == key::ctrl_f) v = step_foreground(v, 1);
        if (k == key::alt_f) v = step_foreground(v, -1);
        if (k == key::ctrl_b) v = step_background(v, 1);
        if (k == key::alt_b) v = step_background(v, -1);
        // Esc leaves the defaults and the live screen attributes as they were.
        if (k == key::esc) break;
        // F10 stores all four into the defaults and the running screen, sets the border colour and
        // redraws the editor in them.
        if (k == key::f10) {
            for (std::size_t i = 0; i < values.size(); ++i)
                ed.defaults.set_word(attribute_fields[i].field, values[i]);
            ed.screen.text_attr = values[0];
            ed.screen.menu_attr = values[1];
            ed.screen.field_attr = values[2];
            ed.screen.border_attr = values[3];
            ed.display.set_border(values[3]);
            redraw_screen(ed);
            break;
        }
    }
    show_cursor(ed);
    // Both exits return to the panel; the cursor hidden above is shown again first.
    return EntryOutcome::back_to_panel;
}

}  // namespace kalmir
