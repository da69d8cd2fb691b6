#include "labels/measuring_sheet.h"

#include "labels/escape_codes.h"
#include "labels/key_codes.h"
#include "labels/printer_output.h"
#include "labels/questions.h"

namespace marquet {

std::string measuring_sheet_text() {
    std::string out(10, ' ');
    for (int i = 0; i < 6; ++i)
        out += "1234567890";
    out += "\r\n";
    // The units digit of each line number stands in the ruler's first column, the digits
    // 1 to 6 under its tens.
    for (int line = 2; line <= 26; ++line) {
        out += std::string(9, ' ');
        out += line < 10 ? ' ' : static_cast<char>('0' + line / 10);
        out += static_cast<char>('0' + line % 10);
        out += std::string(8, ' ');
        for (int k = 1; k <= 6; ++k) {
            out += static_cast<char>('0' + k);
            out += std::string(9, ' ');
        }
        out += "\r\n";
    }
    return out;
}

void print_measuring_sheet(Ui& ui, platform::Printer& printer, const LabelSetup& setup) {
    Screen& s = ui.screen;
    s.hide_cursor();
    s.clear_rows(1, 24, s.normal());
    s.put_text("Insert a sheet of paper in your printer and turn printer on.", 13, 10, s.intense());
    if (ui.keys.flush_and_wait() == key::esc) return;
    s.clear_rows(1, 24, s.normal());
    s.put_text("A set of rows of numbers is being sent to your printer.  When", 11, 10, s.normal());
    s.put_text("it is through printing, remove the sheet of paper and fold it", 12, 10, s.normal());
    s.put_text("so that you can determine the number of rows and/or columns", 13, 10, s.normal());
    s.put_text("to answer the appropriate label sizing question.", 14, 10, s.normal());
    std::string start = printer_code_bytes(setup.printer_setup_codes) + "\r\n";
    if (!send_to_printer(ui, printer, start) ||
        !send_to_printer(ui, printer, measuring_sheet_text())) {
        printer.abandon();  // half a sheet is no use
        return;
    }
    // When the hand-over fails, no key is waited for.
    if (!finish_printing(ui, printer)) return;
    wait_any_key(ui, 20, 25, s.intense());
}

}  // namespace marquet
