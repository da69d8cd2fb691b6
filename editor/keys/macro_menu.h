#pragma once
// The KEYSTROKE MACROS menu of F8: F9 runs one of the ten saved macros, F10 saves the Y
// macro into a slot chosen by tabbing through the mnemonic fields and lets the user name it.
namespace kalmir {

struct Editor;

void invoke_macro_menu(Editor& ed);
void save_y_macro(Editor& ed);

}  // namespace kalmir
