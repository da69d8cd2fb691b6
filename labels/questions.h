#pragma once
// Letter questions, key waits and the small text helpers the dialogs share.
#include <string>
#include <string_view>

#include "labels/attributes.h"
#include "labels/key_codes.h"
#include "labels/ui.h"

namespace marquet {

inline constexpr char no_default = '~';

// Shows the prompt at (row, col), the hint centred on the next row and, when the default
// letter is one of the answers, "(F10 = d)" on the row after at column 35. Waits for one
// of the answer letters (F10 counts as the default). The answers come in pairs of upper
// and lower case ("YyNn"); the result is the number of the pair, 0 for Esc.
int ask_choice(Ui& ui, std::string_view prompt, std::string_view hint, char default_letter,
               std::string_view answers, int row, int col, Attr attr);

// "Press any key to continue ..." at (row, col); empties the keyboard buffer and waits.
KeyCode wait_any_key(Ui& ui, int row, int col, Attr attr);

// Shows a message, sounds the bell when asked, empties the keyboard buffer and waits.
KeyCode show_and_wait(Ui& ui, std::string_view text, int row, int col, Attr attr, bool bell);
// The same with the message centred in its row.
KeyCode show_centred_and_wait(Ui& ui, std::string_view text, int row, Attr attr, bool bell);

enum class TrimSide : char { left = 'L', right = 'R', both = 'B' };
std::string trim(std::string_view text, TrimSide side = TrimSide::both);

}  // namespace marquet
