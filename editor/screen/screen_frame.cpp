// Start and end of the screen (display mode, ANSI.SYS check, cursor shapes), the frame, the
// file-name title, the start-up banner and the cursor.
#include <string>

#include "editor/screen/screen.h"
#include "editor/screen/screen_output.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

constexpr std::string_view banner =
    "Welcome to KALMIRE, the full-screen word processor.  F1 = Help  Esc = Command";
// Compile-time check that an edited banner keeps its length.
static_assert(banner.size() == 77);

constexpr std::uint8_t double_horizontal = 0xCD;
constexpr std::uint8_t double_vertical = 0xBA;

// Written to DOS standard output, not the cell screen, because the editing screen never opens when
// ANSI.SYS is missing; the rule of 31 is the 25-character message plus three spaces on each side.
void print_ansi_sys_box(Editor& ed) {
    const std::string rule(31, '\xC4');
    std::string box = "\r\n\r\n";
    box += "\xDA" + rule + "\xBF\r\n";
    box += "\xB3   " + std::string(ansi_sys_missing) + "   \xB3\r\n";
    box += "\xC0" + rule + "\xD9\r\n";
    ed.sys.console.write_stdout(box);
}

// The hidden mark, bit 0x20 of the start value, goes only into the applied copy, so the stored
// shape stays intact for show_cursor.
void apply_shape(Editor& ed) {
    platform::CursorShape s = ed.screen.shape;
    if (ed.screen.cursor_hidden) s.start |= 0x20;
    set_cursor_shape(ed, s);
}

// Every shape change passes here, so a hidden cursor stays hidden in its new shape.
void set_shape(Editor& ed, platform::CursorShape shape) {
    ed.screen.shape = shape;
    apply_shape(ed);
}

}  // namespace

bool init_screen(Editor& ed) {
    ScreenState& s = ed.screen;
    ed.display.set_mode(ed.defaults.display_mode());
    s.colour = ed.sys.console.colour_adapter();
    // Only the low byte of each stored attribute is used.
    s.text_attr = static_cast<std::uint8_t>(ed.defaults.screen_attr() & 0xFF);
    s.menu_attr = static_cast<std::uint8_t>(ed.defaults.menu_attr() & 0xFF);
    s.field_attr = static_cast<std::uint8_t>(ed.defaults.field_attr() & 0xFF);
    s.border_attr = static_cast<std::uint8_t>(ed.defaults.border_attr() & 0xFF);
    // Code attributes 1..12 fill slots 0..11.
    for (int k = 1; k <= 12; ++k)
        s.code_attributes[static_cast<std::size_t>(k - 1)] = ed.defaults.code_attribute(k);
    // Colour and other adapters use different scan-line ranges for the same three shapes.
    if (s.colour) {
        s.normal_shape = {6, 7};
        s.insert_shape = {3, 7};
        s.literal_shape = {0, 4};
    } else {
        s.normal_shape = {11, 12};
        s.insert_shape = {4, 9};
        s.literal_shape = {0, 6};
    }
    // The cursor starts visible in the normal shape whatever the insert toggle; open_edit_screen
    // later sets it from the toggle.
    s.shape = s.normal_shape;
    s.cursor_hidden = false;
    // Only ANSI mode can fail; the other modes record the attribute of the top-left cell as it was
    // before the editor drew.
    if (ed.display.ansi()) {
        if (!ed.display.ansi_sys_present()) {
            print_ansi_sys_box(ed);
            return false;
        }
    } else {
        s.caller_attr = ed.sys.console.screen().at(0, 0).attr;
    }
    return true;
}

void open_edit_screen(Editor& ed) {
    ed.sys.console.enter_full_screen();
    ed.screen.active = true;
    ed.display.forget_ansi_state();
    ed.display.set_border(ed.screen.border_attr);
    // Set before redraw_screen, which then shows the banner on the first text row until
    // dismiss_startup_banner clears it.
    ed.screen.banner_showing = true;
    cursor_from_insert_toggle(ed);
    redraw_screen(ed);
}

void close_edit_screen(Editor& ed) {
    // A closed screen is left alone, so a second call changes nothing.
    if (!ed.screen.active) return;
    ed.screen.cursor_hidden = false;
    set_shape(ed, ed.screen.normal_shape);
    // The cursor is shown at the start of the bottom row before full screen ends, so the console
    // resumes below the frame.
    place_cursor(ed, screen_row::ruler, ScreenColumn{0});
    present_screen(ed);
    ed.screen.active = false;
    ed.sys.console.leave_full_screen();
}

std::string_view startup_banner() {
    return banner;
}

// Only the first call redraws; the row then comes from the file's records.
void dismiss_startup_banner(Editor& ed) {
    if (!ed.screen.banner_showing) return;
    ed.screen.banner_showing = false;
    draw_row(ed, screen_row::first_text);
}

void draw_frame(Editor& ed) {
    const std::uint8_t a = ed.screen.text_attr;
    put_text(ed, 0, 0, "\xC9", a);
    put_chars(ed, 0, 1, double_horizontal, 78, a);
    put_text(ed, 0, 79, "\xBB", a);
    // Side borders run down rows 1..23, the message line included; the ruler row gets its own
    // corners.
    for (int row = 1; row <= screen_row::message; ++row) {
        put_chars(ed, row, 0, double_vertical, 1, a);
        put_chars(ed, row, 79, double_vertical, 1, a);
    }
    put_text(ed, 24, 0, "\xD3", a);
    put_chars(ed, 24, 1, 0xC4, 78, a);
    put_text(ed, 24, 79, "\xBD", a);  // ANSI mode leaves this corner out
}

void draw_title(Editor& ed) {
    const std::uint8_t a = ed.screen.text_attr;
    // Columns 10..69 of the border are drawn first to erase an earlier title.
    put_chars(ed, 0, 10, double_horizontal, 60, a);
    if (ed.files.empty()) return;
    const std::string& name = ed.cur().name;
    // An empty name, or one over 50 characters, leaves the border without a title.
    if (name.empty() || name.size() > 50) return;
    // Centres the name with its two-character end pieces: a 10-character name gives start 33, the
    // name at 35..44 and the closing piece ending at 46.
    const int start = (76 - static_cast<int>(name.size())) / 2;
    put_text(ed, 0, start, "\xB5 ", a);
    put_text(ed, 0, start + 2, name, derive_attribute(a, AttrCode::reversed));
    put_text(ed, 0, start + 2 + static_cast<int>(name.size()), " \xC6", a);
}

void redraw_screen(Editor& ed) {
    if (!ed.screen.active) return;
    // Clearing to the text attribute first leaves blank any cell no later call draws.
    clear_screen(ed, ed.screen.text_attr);
    draw_frame(ed);
    draw_title(ed);
    redraw_window(ed);
    draw_command_line(ed, std::string(ed.screen.command_text));
    // Column 70, between the indicators and the Row field, is blanked in the field attribute.
    put_chars(ed, screen_row::command, 70, ' ', 1, ed.screen.field_attr);
    show_status(ed);
    show_row_field(ed, true);
    redraw_message_line(ed);
    draw_ruler(ed, ed.screen.ruler_with_stops);
    // Cleared last, so the next refresh knows the screen is already whole.
    ed.screen.full_redraw = false;
}

void place_cursor(Editor& ed, int row, ScreenColumn col) {
    ed.screen.cursor_row = row;
    ed.screen.cursor_col = col;
}

void cursor_normal(Editor& ed) {
    set_shape(ed, ed.screen.normal_shape);
}
void cursor_insert(Editor& ed) {
    set_shape(ed, ed.screen.insert_shape);
}
void cursor_literal(Editor& ed) {
    set_shape(ed, ed.screen.literal_shape);
}
void cursor_from_insert_toggle(Editor& ed) {
    set_shape(ed, ed.toggles.insert ? ed.screen.insert_shape : ed.screen.normal_shape);
}

// Hiding keeps the stored shape, so show_cursor restores whichever shape was set last.
void hide_cursor(Editor& ed) {
    ed.screen.cursor_hidden = true;
    apply_shape(ed);
}

void show_cursor(Editor& ed) {
    ed.screen.cursor_hidden = false;
    apply_shape(ed);
}

}  // namespace kalmir
