// The choice panels: each field's line, the choice shown highlighted while its field is
// current, and the keys that step and store.
#include "editor/defaults/choice_panel.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "editor/keys/keyboard.h"
#include "editor/screen/screen.h"
#include "editor/screen/screen_output.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

constexpr int title_row = 2;
constexpr std::string_view choice_keys =
    "TAB to function - press \x18\x19 to change option - F10 when done (Esc to Quit)";

// One run of a choice panel. values_ holds the chosen index for each field, parallel to
// panel.fields, and nothing is written to the defaults until F10.
class ChoiceRun {
  public:
    ChoiceRun(Editor& ed, const ChoicePanel& panel) : ed_(ed), panel_(panel) {
        for (const ChoiceField& f : panel.fields) {
            // A stored byte outside the field's choices falls back to the first choice: 5 with
            // three texts gives 0.
            const std::size_t v = ed.defaults.byte(f.field);
            values_.push_back(v < f.texts.size() ? v : 0);
        }
    }

    bool run() {
        draw();
        hide_cursor(ed_);
        const std::size_t count = values_.size();
        std::size_t active = 0;
        // Empty while running; true after F10, false after Esc.
        std::optional<bool> stored;
        while (!stored) {
            draw_choice(active, true);
            present_screen(ed_);
            const KeyCode k = read_key(ed_);
            const std::size_t n = panel_.fields[active].texts.size();
            std::size_t& v = values_[active];
            // Up and Down wrap around; with three choices, Up from 0 gives 2.
            if (k == key::up) v = (v + n - 1) % n;
            if (k == key::down) v = (v + 1) % n;
            if (k == key::tab || k == key::shift_tab) {
                // The old field is drawn plain before active moves; the new one is highlighted at
                // the top of the loop.
                draw_choice(active, false);
                // Shift Tab adds count - 1, which is one step back modulo count.
                active = (active + (k == key::tab ? 1 : count - 1)) % count;
            }
            if (k == key::f10) stored = true;
            if (k == key::esc) stored = false;
        }
        show_cursor(ed_);
        // Every field is stored, changed or not.
        if (*stored) {
            for (std::size_t i = 0; i < count; ++i)
                ed_.defaults.set_byte(panel_.fields[i].field,
                                      static_cast<std::uint8_t>(values_[i]));
        }
        return *stored;
    }

  private:
    // Two columns past the right-aligned labels.
    int choice_col() const { return panel_.line_col + panel_.line_width + 2; }

    // Choices are padded to the widest text, so a short choice blanks out what a longer one left
    // behind.
    std::size_t widest(const ChoiceField& f) const {
        std::size_t w = 0;
        for (std::string_view t : f.texts)
            w = std::max(w, t.size());
        return w;
    }

    void draw_choice(std::size_t i, bool active) {
        const ChoiceField& f = panel_.fields[i];
        std::string shown(f.texts[values_[i]]);
        shown.resize(widest(f), ' ');
        const std::uint8_t field = ed_.screen.field_attr;
        put_text(ed_, f.row, choice_col(), shown,
                 active ? derive_attribute(field, AttrCode::reversed) : field);
    }

    void draw() {
        const std::uint8_t attr = ed_.screen.text_attr;
        clear_text_window(ed_, attr);
        // Centred in 80 columns: a 20-character title starts at column 30.
        const int title_col = (80 - static_cast<int>(panel_.title.size())) / 2;
        put_text(ed_, title_row, title_col, panel_.title, derive_attribute(attr, AttrCode::bright));
        for (const PanelText& n : panel_.notes)
            put_text(ed_, n.row, n.col, n.text, attr);
        for (std::size_t i = 0; i < panel_.fields.size(); ++i) {
            const ChoiceField& f = panel_.fields[i];
            put_text(ed_, f.row, panel_.line_col, f.key_name, attr);
            // The label is right-aligned to end at line_col + line_width.
            put_text(ed_, f.row,
                     panel_.line_col + panel_.line_width - static_cast<int>(f.label.size()),
                     f.label, attr);
            draw_choice(i, false);
        }
        show_message(ed_, choice_keys);
    }

    Editor& ed_;
    const ChoicePanel& panel_;
    std::vector<std::size_t> values_;
};

}  // namespace

// True when the choices were stored with F10, false on Esc.
bool run_choice_panel(Editor& ed, const ChoicePanel& panel) {
    return ChoiceRun(ed, panel).run();
}

}  // namespace kalmir
