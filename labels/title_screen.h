#pragma once
// The title screen shown at start outside ANSI mode: a double box growing out from the
// middle of the screen around the product name in block letters.
#include <span>
#include <string_view>

#include "labels/ui.h"

namespace marquet {

// The eight lines of the block-letter banner ('#' is a solid block).
std::span<const std::string_view> title_banner();

void show_title_screen(Ui& ui);

}  // namespace marquet
