/*
 * Draws the function selection menu inside a fixed box and turns a key into a MenuChoice.
 * show_main_menu clears the screen, draws the box and then writes menu_table, which
 * main_menu_table also hands out. menu_choice_of maps F1 to F10 one to one, except that F5 and F6
 * have no function text and only ask for a redraw, and Ctrl-C and Ctrl-Break quit as F4 does.
 */
#include "labels/main_menu.h"

namespace marquet {
namespace {

constexpr int box_top = 4;
constexpr int box_bottom = 21;
constexpr int box_left = 15;
constexpr int box_right = 64;

// Each entry gives a row, a column, a letter and the text; rows 6 to 18 and columns 19 and 24 fall
// inside the box of rows 4 to 21 and columns 15 to 64.
constexpr ScreenText menu_table[] = {
    {6, 24, 'H', "MARQUETO Function Selection Menu"},
    {9, 19, 'N', "F1  Help"},
    {10, 19, 'N', "F2  Recall Previous Label Setup Information"},
    {11, 19, 'N', "F3  Save Label Setup Information to a File"},
    {12, 19, 'N', "F4  Quit or Exit"},
    {13, 19, 'N', "F5"},
    {14, 19, 'N', "F6"},
    {15, 19, 'N', "F7  Special Escape Codes for Printer"},
    {16, 19, 'N', "F8  Set up Labels Sheet Format"},
    {17, 19, 'N', "F9  Position Labels Sheet in Printer"},
    {18, 19, 'N', "F10 Print Labels"},
};

}  // namespace

ScreenTable main_menu_table() {
    return menu_table;
}

void show_main_menu(Ui& ui) {
    Screen& s = ui.screen;
    s.hide_cursor();
    s.clear_screen(s.normal());
    s.draw_box(box_top, box_left, box_bottom, box_right, single_box, s.normal());
    s.show_screen_text(menu_table, s.normal());
}

std::optional<MenuChoice> menu_choice_of(KeyCode code) {
    switch (code) {
        case key::f1:
            return MenuChoice::help;
        case key::f2:
            return MenuChoice::load;
        case key::f3:
            return MenuChoice::save;
        case key::f4:
        case key::ctrl_c:
        case key::ctrl_break:
            return MenuChoice::quit;
        case key::f5:
        case key::f6:
            return MenuChoice::redraw;
        case key::f7:
            return MenuChoice::escape_codes;
        case key::f8:
            return MenuChoice::sheet_format;
        case key::f9:
            return MenuChoice::position;
        case key::f10:
            return MenuChoice::print;
        default:
            return std::nullopt;
    }
}

}  // namespace marquet
