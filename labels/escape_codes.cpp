/*
 * Shows the printer escape codes screen and edits the codes in one field that accepts every byte
 * value. printer_code_bytes turns the stored text into the bytes that are sent, with "(0)" as the
 * only sequence that is rewritten.
 */
#include "labels/escape_codes.h"

#include "labels/field_editor.h"
#include "labels/key_codes.h"

namespace marquet {
namespace {

constexpr ScreenText escape_codes_screen[] = {
    {0, 25, 'N', "MARQUETO - PRINTER ESCAPE CODES"},
    {4, 13, 'N', "In the field provided below, enter the escape code(s)"},
    {5, 13, 'N', "you want sent to your printer before labels are printed."},
    {7, 13, 'N', "For decimal value entries:"},
    {8, 17, 'N', "- Hold down the Alt key"},
    {9, 17, 'N', "- Enter the decimal number on the Number Pad"},
    {10, 17, 'N', "- Release the Alt key"},
    {11, 13, 'N', "(e.g., Esc=decimal 27 will produce '\x1b')"},
    {13, 13, 'N', "NOTE: To get the value 0, enter '(0)', i.e.,"},
    {14, 13, 'N', "the character 0 surrounded by parentheses."},
    {23, 21, 'N', "Press F10 when done - or Esc to return."},
};

constexpr int field_row = 17;
constexpr int field_col = 5;

}  // namespace

std::string printer_code_bytes(std::string_view codes) {
    std::string out;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // "A(0)B" gives 'A', a zero byte and 'B'; a "(0" at the end stays as text, because the
        // substring is then shorter than three characters.
        if (codes.substr(i, 3) == "(0)") {
            out += '\0';
            i += 2;
        } else {
            out += codes[i];
        }
    }
    return out;
}

void edit_printer_escape_codes(Ui& ui, LabelSetup& setup) {
    Screen& s = ui.screen;
    s.hide_cursor();
    s.clear_screen(s.normal());
    s.show_screen_text(escape_codes_screen, s.intense());
    FieldLayout layout;
    layout.row = field_row;
    layout.col = field_col;
    layout.width = static_cast<int>(setup_limits::printer_codes);
    layout.attr = s.reverse();
    layout.allowed = allowed::all_bytes;
    std::string text = setup.printer_setup_codes;
    // Any exit key other than Esc, F10 or Enter reopens the field with the text kept; only F10 and
    // Enter store the text.
    for (;;) {
        int exit = enter_field(ui, layout, text, text);
        if (exit == key::esc) break;
        if (exit == key::f10 || exit == key::enter) {
            setup.printer_setup_codes = text;
            break;
        }
    }
    s.hide_cursor();
}

}  // namespace marquet
