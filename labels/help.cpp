/*
 * Shows the help pages one at a time: each is drawn on a cleared screen under a title, with two
 * prompt rows at the foot, and keys are then read until Esc returns or F10 or F1 moves to the next
 * page, wrapping round after the last.
 */
#include "labels/help.h"

#include "labels/key_codes.h"

namespace marquet {

void show_help(Ui& ui) {
    Screen& s = ui.screen;
    int page = 0;
    for (;;) {
        s.hide_cursor();
        s.clear_screen(s.normal());
        s.put_text("MARQUETO HELP", 0, 33, s.intense());
        s.show_screen_text(help_page(page), s.normal());
        s.put_text("Press F10 to go to next HELP screen,", 23, 22, s.intense());
        s.put_text("Press Esc to return to Main Menu.", 24, 23, s.intense());
        // Keys other than Esc, F10 and F1 are read and ignored, and the page stays.
        for (;;) {
            KeyCode code = ui.keys.wait();
            if (code == key::esc) return;
            if (code == key::f10 || code == key::f1) break;
        }
        page = (page + 1) % help_page_count;
    }
}

}  // namespace marquet
