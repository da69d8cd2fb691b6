/*
 * Builds the editor from the defaults record, where a nonzero toggle byte means on, then reads the
 * tab ruler with all the toggles set.
 */
#include "editor/state/editor.h"

#include "editor/state/tab_ruler.h"

namespace kalmir {

Editor::Editor(platform::Services& services, DefaultsRecord defaults_record, StartupOptions startup,
               Geometry g, MemoryPlan memory)
    : sys(services),
      defaults(defaults_record),
      options(std::move(startup)),
      geometry(g),
      plan(memory),
      lines(g, memory.line_area_records),
      display(services.console) {
    toggles.insert = defaults.insert_on() != 0;
    toggles.word_wrap = defaults.word_wrap_on() != 0;
    toggles.two_spaces = defaults.sentence_spaces() != 0;
    toggles.alt_numpad = defaults.alt_numpad_on() != 0;
    const std::uint8_t enter = defaults.enter_key_mode();
    // A stored mode above 2, such as 3, falls back to add_at_margin.
    toggles.enter_mode = enter <= 2 ? static_cast<EnterMode>(enter) : EnterMode::add_at_margin;
    toggles.cursor_on_text = defaults.cursor_on_entry() != 0;
    read_ruler(*this);
}

TextColumn last_cursor_column(const Editor& ed) {
    const TextColumn right = ed.margins.right;
    // Right margin 70 with word wrap on and a last column of 78 gives 71; at the last column it
    // stays 70.
    return ed.toggles.word_wrap && right < ed.geometry.last_column() ? right + 1 : right;
}

bool end_replay(Editor& ed) {
    auto& kb = ed.keyboard;
    kb.replay_keys.clear();
    kb.replay_position = 0;
    kb.macro_state = macro_state::idle;
    // Without literal entry the insert toggle is left alone and false is returned.
    if (!kb.literal_entry) return false;
    kb.literal_entry = false;
    ed.toggles.insert = kb.saved_insert;
    return true;
}

}  // namespace kalmir
