// The edit loop's refresh before each key, and handing the screen to the console.
#include "editor/screen/screen.h"
#include "editor/screen/screen_output.h"
#include "editor/state/editor.h"

namespace kalmir {

// Ticks the message counter once before each key's update, so a message's lifetime is counted in
// refreshes.
void refresh_screen(Editor& ed) {
    if (!ed.screen.active) return;
    tick_message_counter(ed);
    update_screen(ed);
}

void update_screen(Editor& ed) {
    if (!ed.screen.active) return;
    if (!ed.files.empty()) {
        // fix_cursor runs first because changing hscroll or window_top sets full_redraw, which is
        // checked just below.
        fix_cursor(ed);
        const FileState& f = ed.cur();
        if (ed.screen.full_redraw) {
            ed.screen.full_redraw = false;
            redraw_window(ed);
        }
        // The ruler is redrawn only when the horizontal scroll differs from the one it was last
        // drawn for.
        if (ed.screen.ruler_hscroll != f.hscroll) draw_ruler(ed, ed.screen.ruler_with_stops);
        // While the cursor is on the command row, the ruler mark, the Row field and the text
        // cursor are left as they are.
        if (f.cursor_row >= screen_row::first_text && f.cursor_row <= screen_row::last_text) {
            mark_ruler_cursor(ed, f.cursor_col);
            show_row_field(ed);
            place_cursor(ed, f.cursor_row, f.cursor_col);
        }
    }
    present_screen(ed);
}

// Moves the hardware cursor to the stored screen position before handing the finished screen to
// the console.
void present_screen(Editor& ed) {
    move_cursor(ed, ed.screen.cursor_row, ed.screen.cursor_col.value);
    ed.sys.console.present();
}

}  // namespace kalmir
