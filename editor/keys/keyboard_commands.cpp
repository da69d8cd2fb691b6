/*
 * Registers the keyboard module's commands in a CommandTable under fixed names, so that the edit
 * loop and the menus can reach them by name. Most names map to functions defined elsewhere. The
 * number pad and Alt-number-pad switches are local helpers that change the keyboard state or
 * toggles and then redraw their indicators.
 */
#include "editor/keys/keyboard_commands.h"

#include <string>

#include "editor/keys/help_screens.h"
#include "editor/keys/keyboard.h"
#include "editor/keys/macro_menu.h"
#include "editor/keys/menus.h"
#include "editor/screen/screen.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

// Sets the keyboard state's num_lock together with number_pad, so the NumLock bit that the
// keyboard hook applies to keypad keys agrees with the pad being on.
void number_pad_on(Editor& ed) {
    ed.keyboard.number_pad = true;
    ed.keyboard.num_lock = true;
    ed.sys.console.beep();
    show_message(ed, number_pad_enabled_message);
    show_indicator(ed, Indicator::number_pad);
}

// Clears both flags, undoing number_pad_on, but gives no beep and no message.
void number_pad_off(Editor& ed) {
    ed.keyboard.number_pad = false;
    ed.keyboard.num_lock = false;
    show_indicator(ed, Indicator::number_pad);
}

void alt_numpad_switch(Editor& ed) {
    ed.toggles.alt_numpad = !ed.toggles.alt_numpad;
    show_indicator(ed, Indicator::alt_numpad);
}

}  // namespace

void register_keyboard_commands(CommandTable& table) {
    table.add("help_screens", show_help_screens);
    table.add("blocking_menu", open_blocking_menu);
    table.add("miscellaneous_menu", open_miscellaneous_menu);
    table.add("invoke_macro", invoke_macro_menu);
    table.add("save_y_macro", save_y_macro);
    // Makes ten commands named run_saved_macro_1 to run_saved_macro_10. Each one captures its own
    // n, so run_saved_macro_3 calls run_saved_macro(ed, 3).
    for (int n = 1; n <= 10; ++n) {
        table.add("run_saved_macro_" + std::to_string(n),
                  [n](Editor& ed) { run_saved_macro(ed, n); });
    }
    table.add("literal_entry", begin_literal_entry);
    table.add("number_pad_on", number_pad_on);
    table.add("number_pad_off", number_pad_off);
    table.add("alt_numpad_switch", alt_numpad_switch);
    table.add("refuse_reserved_character",
              [](Editor& ed) { show_message(ed, character_not_permitted); });
    // Gives the no-op key a command that does nothing, so looking it up by name still succeeds.
    table.add("no_op", [](Editor&) {});
}

}  // namespace kalmir
