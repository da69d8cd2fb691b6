#include "editor/editing/typing.h"

#include "editor/screen/screen.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

constexpr std::uint8_t hard_space_char = 0x16;
constexpr std::uint8_t soft_period_char = 0xFA;

}  // namespace

// A plain version: the character goes into the cursor line, pushing the rest right in
// insert mode when the last column is free, and the cursor moves on. Word wrap, margins,
// markers and the whoops ring come with the full editing keys.
void type_character(Editor& ed, std::uint8_t c) {
    auto& f = ed.cur();
    if (f.cursor_row < screen_row::first_text || f.cursor_row > screen_row::last_text) return;
    RecordIndex at = f.cursor_record();
    if (at <= f.first || at >= f.end) return;
    auto rec = ed.lines[at];
    if (rec.is_special()) return;
    const TextColumn last = ed.geometry.last_column();
    const TextColumn col = f.text_column();
    if (col < TextColumn{1} || col > last) return;
    if (ed.toggles.insert) {
        if (rec.at(last) != ' ') {
            ed.sys.console.beep();
            return;
        }
        for (TextColumn i = last; i > col; --i)
            rec.at(i) = rec.at(i - 1);
    }
    rec.at(col) = c;
    recompute_text_length(rec);
    f.modified = true;
    if (col < last) f.set_text_column(col + 1);
    draw_row(ed, f.cursor_row);
}

void register_typing_commands(CommandTable& table) {
    table.add("type_hard_space", [](Editor& ed) { type_character(ed, hard_space_char); });
    table.add("type_soft_period", [](Editor& ed) { type_character(ed, soft_period_char); });
}

}  // namespace kalmir
