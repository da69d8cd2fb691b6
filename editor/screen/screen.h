#pragma once
// The editor's screen: the one set of operations every other module draws through. The
// screen is 80 x 25: row 0 the top border with the file name, rows 1..21 the text window,
// row 22 the command line with the status indicators and the "Row" field, row 23 the
// message line (or the function-key line), row 24 the bottom border with the tab ruler.
// Three display modes write it: direct (video memory), BIOS (per character, cursor set for
// each) and ANSI (escape sequences through the DOS standard output).
//
// Drawing calls change the cell screen (or send escape sequences) at once; present_screen
// puts the cursor where it belongs and makes the console show the result. The edit loop
// calls refresh_screen once per turn, which ends with present_screen; anyone who waits for
// a key outside the edit loop (menus, prompts, edit_field) calls present_screen first.
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/screen/screen_attributes.h"
#include "editor/screen/screen_panel.h"
#include "editor/state/screen_state.h"

namespace kalmir {

struct Editor;
struct AbortToLoop;

// Screen rows.
namespace screen_row {
inline constexpr int title = 0;
inline constexpr int first_text = 1;
inline constexpr int last_text = 21;
inline constexpr int command = 22;
inline constexpr int message = 23;
inline constexpr int ruler = 24;
}  // namespace screen_row
inline constexpr int text_rows = 21;
inline constexpr int window_columns = 78;  // text columns shown, screen columns 1..78
inline constexpr int command_line_width = 59;

inline constexpr std::string_view function_key_line =
    "FnKeys:  1=Help 2=InsL 3=PrCh 4=Quit 5=DelL 6=ClrL 7=Blok 8=Misc 9=File 0=Xcmd";
inline constexpr std::string_view tab_mode_prompt =
    "TAB mode: Press Esc to quit --  Press F10 or Enter to accept change";
inline constexpr std::string_view ansi_sys_missing = "ANSI.SYS is not INSTALLED";

// ---- start and end --------------------------------------------------------------------

// Takes the display mode and the attributes from the defaults record, the cursor shapes of
// the adapter, and in ANSI mode checks that ANSI.SYS answers. Returns false when it does
// not: the "ANSI.SYS is not INSTALLED" box has been printed and the program must end.
bool init_screen(Editor& ed);
// The edit loop's first drawing: full screen, frame, title, the start-up banner on the
// first text row, the text window, status fields, function-key line and ruler; the cursor
// shape follows the insert toggle.
void open_edit_screen(Editor& ed);
// Normal cursor at the bottom-left corner, then back to the plain console.
void close_edit_screen(Editor& ed);
// The editing screen taken back after close_edit_screen (a command run from the editor):
// full screen again, everything redrawn.
void resume_edit_screen(Editor& ed);
// The text of the start-up banner (77 characters).
std::string_view startup_banner();
// The first key other than Esc replaces the banner by the real first text row.
void dismiss_startup_banner(Editor& ed);

// ---- each turn ------------------------------------------------------------------------

// The edit loop's refresh before a key is read: message-line timing, cursor fix-ups
// (horizontal scroll, rows next to Start and End), the full redraw when flagged, the ruler
// with the cursor's column marked, the "Row" field, then present_screen.
void refresh_screen(Editor& ed);
// The same without the message-line timing: the screen as the next turn would show it.
void update_screen(Editor& ed);
// Puts the hardware cursor where it belongs and lets the console show the screen.
void present_screen(Editor& ed);
// What the edit loop shows for a command that failed: the marked area cleared and the
// window redrawn first when the failure asks for it, then the message.
void report_abort(Editor& ed, const AbortToLoop& abort);
// Redraws everything: frame, title, window, command-line area, status, message line and
// ruler (after a menu or panel covered the screen).
void redraw_screen(Editor& ed);

// ---- text window ----------------------------------------------------------------------

// Rows from_row..21 from the current file's records (rows after End blank).
void redraw_window(Editor& ed, int from_row = screen_row::first_text);
// One text row (1..21).
void draw_row(Editor& ed, int row);
// Moves the window's picture one row: direction +1 when the window top has moved one record
// down (the text moves up, the new last row is drawn), -1 when it moved one record up. The
// caller has already changed window_top.
void scroll_window(Editor& ed, int direction);
// Brings the cursor back between the margins and into the window: horizontal scroll in
// steps of the displacement (a change sets the full-redraw flag), not above row 2 when the
// window starts at Start, not below the last line before End. refresh_screen calls it;
// commands may too.
void fix_cursor(Editor& ed);

// ---- message line ---------------------------------------------------------------------

// Writes a message on row 23 in bright; any message but the TAB-mode prompt stops a
// running keystroke macro and refreshes the status indicators. Before the editing screen
// exists the message goes to the DOS standard output.
void show_message(Editor& ed, std::string_view text);
// A question asked from inside a running keystroke replay (the two questions of a replace):
// shown like a message, but the replay goes on.
void show_replay_question(Editor& ed, std::string_view question);
// The function-key line in plain; clears the message counter.
void show_function_key_line(Editor& ed);
// Writes the message line again as it stands (after something covered it).
void redraw_message_line(Editor& ed);
// Callers that want their message to survive more keys set 3 or 5 after showing it.
void set_message_counter(Editor& ed, int counter);
// The per-turn message timing (part of refresh_screen).
void tick_message_counter(Editor& ed);

// ---- command line and status row ------------------------------------------------------

// Status indicators on row 22, columns 60..69.
enum class Indicator : std::uint8_t {
    number_pad = 60,  // "N" reversed
    drag = 61,        // "D" reversed
    fill = 62,        // the fill character
    mark = 63,        // P S B [ E F, blinking while begun
    macro = 64,       // "Y", blinking while recording
    alt_numpad = 65,  // "G"
    enter_mode = 66,  // blank, "X" or "x"
    word_wrap = 67,   // "W"
    insert = 68,      // "I"
    caps_lock = 69,   // "C"
};
// All ten indicators from the editor's state.
void show_status(Editor& ed);
// One indicator from the editor's state.
void show_indicator(Editor& ed, Indicator which);
// The "Row" field (columns 71..78); redrawn only when the number changed, unless forced.
void show_row_field(Editor& ed, bool force = false);
// The command-line area, columns 1..59 of row 22, showing text in the field attribute;
// the text is kept, so redraw_screen shows it again.
void draw_command_line(Editor& ed, std::string_view text);

// ---- frame, title, ruler --------------------------------------------------------------

// Top and bottom borders and the side borders of rows 1..23.
void draw_frame(Editor& ed);
// The current file's name centred in the top border.
void draw_title(Editor& ed);
// A file name as the title shows it: whole when it has at most 50 characters, else "..."
// and the end of the name, from the first directory separator in its last 47 characters
// (the file's own name stays readable; a file name of more than 47 keeps its last 47).
std::string title_name(std::string_view name);
// Row 24: the ruler scale for columns hscroll+1..hscroll+78, with the tab definition
// letters overlaid when with_stops; forgets the marked cursor cell.
void draw_ruler(Editor& ed, bool with_stops);
// The ruler characters of text columns first_col..first_col+count-1.
std::string ruler_text(const Editor& ed, TextColumn first_col, int count, bool with_stops);
// Marks the ruler cell of a screen column (1..78) in reverse video, restoring the one
// marked before; refresh_screen marks the text cursor's column.
void mark_ruler_cursor(Editor& ed, ScreenColumn screen_col);

// ---- cursor ---------------------------------------------------------------------------

// Where the cursor belongs (row from 0); shown by present_screen.
void place_cursor(Editor& ed, int row, ScreenColumn col);
void cursor_normal(Editor& ed);
void cursor_insert(Editor& ed);
void cursor_literal(Editor& ed);
// Normal or insert shape, from the insert toggle.
void cursor_from_insert_toggle(Editor& ed);
void hide_cursor(Editor& ed);
void show_cursor(Editor& ed);

}  // namespace kalmir
