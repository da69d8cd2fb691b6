// The positioning dialog: the row of numbers, the left offset and the paper moved on.
#include "labels/sheet_positioning.h"

#include "labels/escape_codes.h"
#include "labels/key_codes.h"
#include "labels/printer_output.h"
#include "labels/questions.h"
#include "labels/sheet_format.h"

namespace marquet {
namespace {

void show_frame(Ui& ui) {
    Screen& s = ui.screen;
    s.hide_cursor();
    s.clear_screen(s.normal());
    s.put_text("MARQUETO LABEL SHEET POSITIONING", 0, 24, s.intense());
    s.put_text("Press Esc to Exit and Return to MARQUETO Menu", 20, 17, s.normal());
}

void show_lines(Screen& s, int row, std::initializer_list<std::string_view> lines) {
    for (auto line : lines)
        s.put_centred(line, row++, s.normal());
}

// The printer's ribbon with the top of the first label just under it.
void draw_ribbon_picture(Screen& s) {
    s.put_text(std::string(40, '\xDB'), 8, 20, s.intense());
    s.put_text("printer ribbon", 9, 33, s.normal());
    s.draw_box(10, 24, 13, 55, single_box, s.normal());
    s.put_text("top of first label", 11, 31, s.normal());
}

// The row of numbers across a label: the first number inside the label is the answer.
void draw_numbers_picture(Screen& s) {
    s.put_text("1234567890123456789012345678901234567890", 9, 20, s.intense());
    s.draw_box(10, 33, 13, 58, single_box, s.normal());
    s.put_text("\x18", 11, 33, s.intense());
    s.put_text("label's left edge", 12, 35, s.normal());
}

}  // namespace

bool position_sheet(Ui& ui, platform::Printer& printer, LabelSetup& setup, int& sheet_rows_used) {
    Screen& s = ui.screen;
    // The offset from before is kept so that Esc at the offset question can put it back.
    const std::int16_t before = setup.left_offset;
    show_frame(ui);
    s.put_text("Position your Labels Sheet and press a key when ready (or Esc to exit)", 12, 4,
               s.normal());
    // The first key only starts the dialog; Esc here changes nothing.
    if (ui.keys.flush_and_wait() == key::esc) return false;
    // Each pass prints a row of numbers, asks the offset and then asks whether to align again; Y
    // repeats the whole pass from the ribbon picture.
    for (;;) {
        show_frame(ui);
        show_lines(
            s, 3,
            {"Turn your printer ON", "and", "position top of first label to first line of print"});
        draw_ribbon_picture(s);
        show_lines(s, 15, {"When this is approximately correct,", "Press a key to continue."});
        if (ui.keys.flush_and_wait() == key::esc) return false;

        // The setup's printer codes are sent ahead of the numbers, ended by a carriage return; if
        // any send fails, the dialog ends with the positioning_printer_off message.
        std::string start = printer_code_bytes(setup.printer_setup_codes) + "\r";
        if (!send_to_printer(ui, printer, start, positioning_printer_off)) return false;
        std::string numbers;
        // Six groups of "1234567890" give 60 digits; the digit at the label's edge counts columns
        // from the print start, e.g. the 4 of the second group is entered as 14.
        for (int i = 0; i < 6; ++i)
            numbers += "1234567890";
        if (!send_to_printer(ui, printer, numbers + "\r", positioning_printer_off)) return false;

        show_frame(ui);
        show_lines(s, 2,
                   {"A row of numbers is being printed across your Top label.",
                    "To determine how many spaces must be printed before getting to",
                    "your label, enter the number corresponding to the first number",
                    "printed INSIDE your label at the left edge."});
        draw_numbers_picture(s);
        s.put_centred("In the example above, you would enter the number 14.", 15, s.normal());
        s.put_text("Enter the number at the left edge:", 17, 18, s.normal());
        NumberAnswer a =
            ask_number(ui, {17, 53, 2, setup.left_offset, [](int n) { return n <= 80; }});
        if (a.kind != NumberAnswer::value) {
            setup.left_offset = before;
            return false;
        }
        setup.left_offset = static_cast<std::int16_t>(a.number);

        show_frame(ui);
        show_lines(s, 8,
                   {"Make minor adjustments to the vertical position",
                    "of the labels sheet in your printer",
                    "to insure that the line would print at the top of the label.",
                    "(It is best to turn your printer off first to protect its mechanism.)"});
        if (ui.keys.flush_and_wait() == key::esc) return false;
        show_frame(ui);
        // Row 20 holds the Esc line drawn by show_frame and is cleared so the question can stand
        // there.
        s.clear_rows(20, 20, s.normal());
        // From the YyNn pairs: 0 is Esc, 1 is yes (align again), and 2 is no, which leaves the
        // loop.
        int again = ask_choice(ui, "Do you want to align labels again?", "Press Y or N", no_default,
                               "YyNn", 20, 20, s.normal());
        if (again == 0) return false;
        if (again == 2) break;
    }
    show_frame(ui);
    show_lines(s, 10,
               {"Make sure your printer is turned back on.",
                "When ready, press a key and MARQUETO will", "skip to the next clean label."});
    if (ui.keys.flush_and_wait() == key::esc) return false;
    std::string feed;
    // One carriage return and line feed per pitch line moves the paper one label; e.g. a pitch of
    // 9 sends 9 of them.
    for (int i = 0; i < setup.label_pitch_lines; ++i)
        feed += "\r\n";
    if (!send_to_printer(ui, printer, feed, positioning_printer_off)) return false;
    // Only reached after the paper was moved on, marking the top label as used.
    sheet_rows_used = 1;
    s.clear_screen(s.normal());
    return true;
}

}  // namespace marquet
