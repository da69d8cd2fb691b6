#pragma once
// The function selection menu of the label program.
#include <optional>

#include "labels/key_codes.h"
#include "labels/screen_text.h"
#include "labels/ui.h"

namespace marquet {

enum class MenuChoice {
    help,
    load,
    save,
    quit,
    escape_codes,
    sheet_format,
    position,
    print,
    redraw
};

// The menu's screen table (inside its box).
ScreenTable main_menu_table();
void show_main_menu(Ui& ui);
// What a key at the menu does; nothing for keys the menu ignores.
std::optional<MenuChoice> menu_choice_of(KeyCode code);

}  // namespace marquet
