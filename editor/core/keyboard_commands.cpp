/*
 * Registers the keyboard's commands by name in the command table. Most are thin wrappers that
 * change keyboard or toggle state and then refresh the matching indicator or message. The quit
 * commands end editing by throwing EndEditLoop; when the user declines, the function key line is
 * shown again instead. Ten numbered saved-macro commands are made from one lambda that captures
 * its number.
 */
#include "editor/core/keyboard_commands.h"

#include <string>

#include "editor/core/edit_loop.h"
#include "editor/core/editor.h"
#include "editor/core/help_screens.h"
#include "editor/core/keyboard.h"
#include "editor/core/macro_menu.h"
#include "editor/core/menus.h"
#include "editor/core/questions.h"
#include "editor/core/screen.h"

namespace kalmir {
namespace {

// Ctrl Break: nothing is saved.
void quit_all(Editor& ed) {
    // A "no" answer keeps the session going and puts the function key line back.
    if (ask_sure(ed)) throw EndEditLoop{};
    show_function_key_line(ed);
}

// F4 as far as it goes until files can be left one by one: a changed file is given up
// only after "Are you sure? (y/n)", and leaving it ends the session.
void quit_file(Editor& ed) {
    // An unmodified file is left without asking; only a modified one needs the confirmation.
    if (ed.cur().modified && !ask_sure(ed)) {
        show_function_key_line(ed);
        return;
    }
    throw EndEditLoop{};
}

void number_pad_on(Editor& ed) {
    // Turning the pad on also sets num_lock and beeps before the message; turning it off clears
    // both silently.
    ed.keyboard.number_pad = true;
    ed.keyboard.num_lock = true;
    ed.sys.console.beep();
    show_message(ed, number_pad_enabled_message);
    show_indicator(ed, Indicator::number_pad);
}

void number_pad_off(Editor& ed) {
    ed.keyboard.number_pad = false;
    ed.keyboard.num_lock = false;
    show_indicator(ed, Indicator::number_pad);
}

void alt_numpad_switch(Editor& ed) {
    // Each call flips the toggle, so the same command turns it on and off.
    ed.toggles.alt_numpad = !ed.toggles.alt_numpad;
    show_indicator(ed, Indicator::alt_numpad);
}

}  // namespace

void register_keyboard_commands(CommandTable& table) {
    table.add("quit_all", quit_all);
    table.add("quit_file", quit_file);
    table.add("help_screens", show_help_screens);
    table.add("blocking_menu", open_blocking_menu);
    table.add("miscellaneous_menu", open_miscellaneous_menu);
    table.add("invoke_macro", invoke_macro_menu);
    table.add("save_y_macro", save_y_macro);
    // Makes run_saved_macro_1 to run_saved_macro_10; n is captured by value, so each command keeps
    // its own number.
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
    // Gives keys that must do nothing a command to name, since a key bound to no command makes
    // startup refuse to run.
    table.add("no_op", [](Editor&) {});
}

}  // namespace kalmir
