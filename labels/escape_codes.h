#pragma once
// The printer escape codes: the screen on which the user types them (menu key F7), and
// the bytes they stand for when they are sent.
#include <string>
#include <string_view>

#include "labels/label_setup.h"
#include "labels/ui.h"

namespace marquet {

// The bytes of the codes: each "(0)" is a zero byte, every other character itself.
std::string printer_code_bytes(std::string_view codes);

// The PRINTER ESCAPE CODES screen; F10 or Enter stores the field in
// setup.printer_setup_codes, Esc leaves them as they were.
void edit_printer_escape_codes(Ui& ui, LabelSetup& setup);

}  // namespace marquet
