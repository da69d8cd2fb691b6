// The slot editor and the punctuation stage of the layout editor.
#include "labels/layout_editor.h"

#include <algorithm>
#include <vector>

#include "labels/field_editor.h"
#include "labels/layout.h"
#include "labels/questions.h"

namespace marquet {
namespace {

constexpr int slot_width = static_cast<int>(setup_limits::entry_text);
// Each slot takes its text width plus one column, where the punctuation stage shows and edits the
// slot's punctuation character.
constexpr int slot_step = slot_width + 1;
// Fills a slot holding neither field nor text, so that it shows on screen as a run of slot_width
// marks.
constexpr char empty_slot_char = '\xFA';
constexpr char tab_left = '\xB4';   // the border's right junction, before the name
constexpr char tab_right = '\xC3';  // and its left junction after it

// What a slot holds while the editor runs.
struct Slot {
    // -1 for none; when set, the field wins over any text in slot_text and store_slots.
    int field = -1;  // the used field's index in the setup's list
    std::string text;
    // A space means no punctuation; store_punctuation stores neither space nor NUL.
    char punct = ' ';
    bool empty() const { return field < 0 && text.empty(); }
};

// A position in layout rows and slots, not screen coordinates; move keeps it inside the picture.
struct Cursor {
    int row = 0;
    int slot = 0;
};

// Working copy of the layout as a row-major vector, filled from the setup's three lists when built
// and written back only by store_slots and store_punctuation, so leaving with Esc leaves the setup
// unchanged.
class SlotPicture {
  public:
    SlotPicture(Screen& screen, LabelSetup& setup) : s_(screen), setup_(setup) {
        rows_ = layout_rows_of(setup);
        // index(rows_, 0) is rows_ times layout_slot_count, the number of all slots; entries
        // placed outside these rows are skipped below.
        slots_.assign(index(rows_, 0), Slot{});
        for (std::size_t i = 0; i < setup.used_fields.size(); ++i) {
            const auto& f = setup.used_fields[i];
            if (in_grid(f.row, f.slot)) at(f.row, f.slot).field = static_cast<int>(i);
        }
        for (const auto& t : setup.text_entries) {
            // Assigning a whole Slot drops a field placed earlier at the same spot; punctuation is
            // applied afterwards, so it is kept.
            if (in_grid(t.row, t.slot)) at(t.row, t.slot) = Slot{-1, t.text, ' '};
        }
        for (const auto& p : setup.punct_entries) {
            if (in_grid(p.row, p.slot)) at(p.row, p.slot).punct = p.ch;
        }
    }

    int rows() const { return rows_; }
    bool in_grid(int row, int slot) const {
        return row >= 0 && row < rows_ && slot >= 0 && slot < layout_slot_count;
    }
    Slot& at(int row, int slot) { return slots_[index(row, slot)]; }
    // Where a slot of a row is kept (row and slot on the picture).
    static std::size_t index(int row, int slot) {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(layout_slot_count) +
               static_cast<std::size_t>(slot);
    }
    int screen_row(int row) const { return 1 + row; }
    int screen_col(int slot) const { return 1 + slot * slot_step; }

    void draw(bool with_punct) {
        s_.hide_cursor();
        s_.clear_screen(s_.normal());
        // The box bottom is capped at screen row 22, leaving rows 23 and 24 for the help lines.
        s_.draw_box(0, 0, std::min(rows_ + 1, 22), 79, single_box, s_.normal());
        for (int r = 0; r < rows_; ++r) {
            for (int sl = 0; sl < layout_slot_count; ++sl)
                show(r, sl, false, with_punct);
        }
    }

    std::string slot_text(int row, int slot) {
        Slot& x = at(row, slot);
        // A field shows its name, an empty slot its marks, any other slot its text; resize pads
        // with spaces or cuts to slot_width.
        std::string text = x.field >= 0 ? setup_.used_fields[static_cast<std::size_t>(x.field)].name
                           : x.empty()
                               ? std::string(static_cast<std::size_t>(slot_width), empty_slot_char)
                               : x.text;
        text.resize(static_cast<std::size_t>(slot_width), ' ');
        return text;
    }

    void show(int row, int slot, bool current, bool with_punct) {
        Slot& x = at(row, slot);
        // The cursor slot is reversed, field slots intense, text and empty slots normal.
        Attr attr = current ? s_.reverse() : x.field >= 0 ? s_.intense() : s_.normal();
        s_.put_text(slot_text(row, slot), screen_row(row), screen_col(slot), attr);
        if (with_punct)
            s_.put_text(std::string(1, x.punct), screen_row(row), screen_col(slot) + slot_width,
                        s_.intense());
    }

    // The selected field's name in a tab in the top border.
    void show_tab(int field) {
        // Redrawing the box first erases the previous tab; with no field selected (-1) only the
        // box is drawn.
        s_.draw_box(0, 0, std::min(rows_ + 1, 22), 79, single_box, s_.normal());
        if (field < 0) return;
        std::string tab = std::string(1, tab_left) +
                          setup_.used_fields[static_cast<std::size_t>(field)].name +
                          std::string(1, tab_right);
        s_.put_text(tab, 0, 3, s_.intense());
    }

    // Moves the cursor for an arrow key (and Enter); false for other keys.
    bool move(Cursor& c, KeyCode k) const {
        switch (k) {
            case key::right:
                // Left and right wrap within the row: right from the last slot goes to slot 0,
                // left from slot 0 to the last.
                c.slot = (c.slot + 1) % layout_slot_count;
                return true;
            case key::left:
                c.slot = (c.slot + layout_slot_count - 1) % layout_slot_count;
                return true;
            case key::home:
                c.slot = 0;
                return true;
            case key::end:
                c.slot = layout_slot_count - 1;
                return true;
            case key::up:
                // Up and down wrap around the usable rows; rows_ is above zero because edit_layout
                // refuses a layout with none.
                c.row = (c.row + rows_ - 1) % rows_;
                return true;
            case key::down:
                c.row = (c.row + 1) % rows_;
                return true;
            case key::enter:
                c.slot = 0;
                // Enter goes to the first slot of the next row but stops on the last row instead
                // of wrapping.
                c.row = std::min(c.row + 1, rows_ - 1);
                return true;
            default:
                return false;
        }
    }

    // The slots read back into the setup's lists.
    void store_slots() {
        // Every field is first unplaced at -1, -1, so a field no longer on the picture keeps no
        // position; texts are rebuilt from nothing and punctuation is left alone.
        for (auto& f : setup_.used_fields)
            f.row = f.slot = -1;
        setup_.text_entries.clear();
        for (int r = 0; r < rows_; ++r) {
            for (int sl = 0; sl < layout_slot_count; ++sl) {
                Slot& x = at(r, sl);
                auto row = static_cast<std::int16_t>(r);
                auto slot = static_cast<std::int16_t>(sl);
                if (x.field >= 0) {
                    auto& f = setup_.used_fields[static_cast<std::size_t>(x.field)];
                    f.row = row;
                    f.slot = slot;
                } else if (!trim(x.text).empty()) {
                    // Texts are stored trimmed, and a slot holding only spaces stores nothing.
                    setup_.text_entries.push_back({row, slot, trim(x.text)});
                }
            }
        }
    }

    void store_punctuation() {
        // Rebuilt in row-then-slot order from every slot's character.
        setup_.punct_entries.clear();
        for (int r = 0; r < rows_; ++r) {
            for (int sl = 0; sl < layout_slot_count; ++sl) {
                char ch = at(r, sl).punct;
                if (ch != ' ' && ch != '\0')
                    setup_.punct_entries.push_back(
                        {static_cast<std::int16_t>(r), static_cast<std::int16_t>(sl), ch});
            }
        }
    }

  private:
    Screen& s_;
    LabelSetup& setup_;
    int rows_ = 0;
    std::vector<Slot> slots_;
};

void put_field(SlotPicture& p, const Cursor& c, int field) {
    // A field stands in one slot only: put elsewhere, it leaves its old slot.
    for (int r = 0; r < p.rows(); ++r) {
        for (int sl = 0; sl < layout_slot_count; ++sl) {
            if (p.at(r, sl).field == field) p.at(r, sl).field = -1;
        }
    }
    Slot& x = p.at(c.row, c.slot);
    x.field = field;
    // Text is cleared so the field wins; the slot's punctuation is kept.
    x.text.clear();
}

// Edits the cursor slot's text in place on screen. Esc leaves the slot unchanged and returns
// false; otherwise the slot becomes a text slot, losing any field, and the cursor moves one slot
// right, wrapping to slot 0 of the same row.
bool enter_text(Ui& ui, SlotPicture& p, Cursor& c) {
    Slot& x = p.at(c.row, c.slot);
    FieldLayout layout;
    layout.row = p.screen_row(c.row);
    layout.col = p.screen_col(c.slot);
    layout.width = slot_width;
    layout.attr = ui.screen.reverse();
    layout.allowed = allowed::text;
    std::string text;
    // A field slot starts the edit empty rather than showing the field's name.
    int exit = enter_field(ui, layout, x.field >= 0 ? "" : x.text, text);
    ui.screen.hide_cursor();
    if (exit == key::esc) return false;
    x.field = -1;
    x.text = trim(text);
    c.slot = (c.slot + 1) % layout_slot_count;
    return true;
}

void draw_slot_editor(Screen& s, SlotPicture& p) {
    p.draw(false);
    s.put_centred("S=select field.  P=put field.  D=delete field.  E=enter data.  F10=done.", 23,
                  s.intense());
    s.put_centred("Use arrow keys to move to desired field in label.", 24, s.normal());
}

// The key loop of the slot stage: the cursor slot is reversed while a key is awaited and drawn
// plainly before the key acts. F10 stores the slots and returns true, Esc returns false. Lowercase
// s steps the selected field forward and S backward, both wrapping; keys with no action beep.
bool edit_slots(Ui& ui, SlotPicture& p, LabelSetup& setup) {
    Screen& s = ui.screen;
    draw_slot_editor(s, p);
    const int used = static_cast<int>(setup.used_fields.size());
    int selected = used > 0 ? 0 : -1;
    Cursor c;
    for (;;) {
        p.show_tab(selected);
        p.show(c.row, c.slot, true, false);
        KeyCode k = ui.keys.wait();
        p.show(c.row, c.slot, false, false);
        char ch = static_cast<char>(char_of(k));
        if (k == key::f10) {
            p.store_slots();
            return true;
        }
        if (k == key::esc) return false;
        if (p.move(c, k)) continue;
        if (ch == 's' && used > 0) {
            selected = (selected + 1) % used;
        } else if (ch == 'S' && used > 0) {
            selected = (selected + used - 1) % used;
        } else if ((ch == 'p' || ch == 'P') && selected >= 0) {
            put_field(p, c, selected);
            // Putting a field can empty another slot anywhere, so the whole picture is redrawn.
            draw_slot_editor(s, p);
        } else if (ch == 'd' || ch == 'D') {
            p.at(c.row, c.slot).field = -1;
            p.at(c.row, c.slot).text.clear();
        } else if (ch == 'e' || ch == 'E') {
            enter_text(ui, p, c);
            // enter_text advances the cursor on success, so the slot before the new cursor, the
            // one just edited, is redrawn with its text.
            p.show(c.row, (c.slot + layout_slot_count - 1) % layout_slot_count, false, false);
        } else {
            s.beep();
        }
    }
}

// F10 and Esc end the punctuation stage; every other key here is a movement key handed to move.
constexpr KeyCode punct_exit_keys[] = {key::f10,  key::esc,   key::enter, key::up, key::down,
                                       key::left, key::right, key::home,  key::end};

// Edits the one-character punctuation column right of each slot. Each edit's result is put in the
// slot even when it ends with Esc, but only F10 copies the slots' characters into the setup; an
// empty entry becomes a space.
bool edit_punctuation(Ui& ui, SlotPicture& p) {
    Screen& s = ui.screen;
    p.draw(true);
    s.put_centred("Enter punctuation (if any) between previous entries.  Press F10 when done.", 23,
                  s.intense());
    s.put_centred("Use Arrow keys to move to desired field.", 24, s.normal());
    Cursor c;
    for (;;) {
        Slot& x = p.at(c.row, c.slot);
        FieldLayout layout;
        layout.row = p.screen_row(c.row);
        layout.col = p.screen_col(c.slot) + slot_width;
        layout.width = 1;
        layout.attr = s.reverse();
        layout.allowed = allowed::text;
        layout.exit_keys = punct_exit_keys;
        std::string typed;
        int exit = enter_field(ui, layout, std::string(1, x.punct), typed);
        x.punct = typed.empty() ? ' ' : typed[0];
        p.show(c.row, c.slot, false, true);
        if (exit == key::esc) return false;
        if (exit == key::f10) {
            s.hide_cursor();
            p.store_punctuation();
            return true;
        }
        p.move(c, static_cast<KeyCode>(exit));
    }
}

}  // namespace

// A layout with no usable rows returns false at once, which also keeps move's modulo from dividing
// by zero. Each stage builds its own SlotPicture from the setup, so the punctuation stage reads
// what the slot stage stored.
bool edit_layout(Ui& ui, LabelSetup& setup) {
    if (layout_rows_of(setup) <= 0) return false;
    {
        // The slot picture lives only inside this block; the punctuation picture is built
        // afterwards from the setup as store_slots left it.
        SlotPicture slots(ui.screen, setup);
        if (!edit_slots(ui, slots, setup)) return false;
    }
    SlotPicture punct(ui.screen, setup);
    if (!edit_punctuation(ui, punct)) return false;
    return define_columns(ui, setup);
}

}  // namespace marquet
