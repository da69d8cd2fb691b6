#pragma once
// A screen table: fixed texts with their place and style, shown in one go by
// Screen::show_screen_text. Help pages and menus are written as such tables.
#include <span>
#include <string_view>

namespace marquet {

struct ScreenText {
    int row = 0;
    int col = 0;
    char style = 'N';  // N normal, H intense, R reverse, b blinking, B blinking and intense
    std::string_view text;
};

using ScreenTable = std::span<const ScreenText>;

}  // namespace marquet
