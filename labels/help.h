#pragma once
// The help screens of the label program (menu key F1): three pages shown in turn.
#include <span>

#include "labels/screen_text.h"
#include "labels/ui.h"

namespace marquet {

// The text of page 0, 1 or 2, from row 1 down.
ScreenTable help_page(int page);
inline constexpr int help_page_count = 3;

// F10 or F1 shows the next page (after the last, the first again); Esc returns.
void show_help(Ui& ui);

}  // namespace marquet
