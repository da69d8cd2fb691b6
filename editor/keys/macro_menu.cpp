/*
 * Shows the keystroke-macro box, whose text and size come from the defaults record.
 * invoke_macro_menu waits for Ctrl 1..0 or F1..F10 and starts that saved macro. save_y_macro ends
 * any replay, refuses when the Y buffer is empty, and then tabs the user through the ten read-only
 * mnemonic fields until F10 is pressed on a slot with room. After that it installs the keys,
 * empties the Y buffer and lets the user edit the slot's mnemonic before the box is closed.
 */
#include "editor/keys/macro_menu.h"

#include <string>
#include <vector>

#include "editor/keys/field_editor.h"
#include "editor/keys/keyboard.h"
#include "editor/keys/questions.h"
#include "editor/keys/saved_macros.h"
#include "editor/screen/screen.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

constexpr std::string_view save_title = "SAVE Y-MACRO";
constexpr std::string_view choose_slot = "TAB to desired field for new MACRO and press F10";
constexpr std::string_view nothing_to_save =
    "No MACRO available to be saved.  Press a letter key to continue.";
constexpr std::string_view no_room =
    "Insufficient room in MACRO buffer.  Press a letter key to continue.";
constexpr std::string_view installed = "New Macro installed. Enter new MNEMONIC in field.";

// A width from the defaults is used only when it is within 3..78; anything else falls back to the
// built-in layout width.
int box_width(const Editor& ed) {
    int w = ed.defaults.macro_menu_width();
    return w >= 3 && w <= 78 ? w : menu_layout::macro_width;
}

// The height is capped so that width times height never exceeds the stored field. With a field of
// 400 bytes and a width of 40, most is 10, so a stored height of 12 is refused and
// min(macro_height, 10) is used.
int box_height(const Editor& ed, int width) {
    int h = ed.defaults.macro_menu_height();
    int most = static_cast<int>(dflt::macro_menu_text.size) / width;
    return h >= 1 && h <= most && h <= 21 ? h : std::min(menu_layout::macro_height, most);
}

// Draws the menu box from the defaults record, with another title when one is given.
ScreenPos draw_macro_menu(Editor& ed, std::string_view title = {}) {
    const int w = box_width(ed), h = box_height(ed, w);
    auto stored = ed.defaults.field(dflt::macro_menu_text);
    // Copies exactly w*h bytes of the stored text. box_height keeps that product within the
    // field's size.
    std::vector<std::uint8_t> text(stored.begin(), stored.begin() + w * h);
    if (!title.empty() && h > 1) {
        // The title overwrites the second row between its frame bytes, and only when the box has
        // one. With w = 40 and "SAVE Y-MACRO" (12 characters), pad is (38 - 12) / 2 = 13, so the
        // title starts at index 14 of the row.
        auto row = text.begin() + w;  // the title row, between the frame characters
        std::fill(row + 1, row + w - 1, ' ');
        int pad = std::max(0, (w - 2 - static_cast<int>(title.size())) / 2);
        std::copy(title.begin(), title.end(), row + 1 + pad);
    }
    ScreenPos origin = menu_origin(ed, w);
    draw_box_text(ed, origin, w, h, text, ed.screen.menu_attr);
    return origin;
}

FieldLayout mnemonic_field(ScreenPos origin, int slot, FieldMode mode) {
    FieldLayout field;
    // Slots are 1-based. Slot 1 sits on row macro_first_row - 1 below the box origin, and each
    // later slot is one row lower.
    field.row = origin.row + menu_layout::macro_first_row - 1 + (slot - 1);
    field.col = origin.col + menu_layout::macro_mnemonic_position;
    field.width = menu_layout::description_size;
    field.mode = mode;
    return field;
}

void close_menu(Editor& ed) {
    redraw_window(ed);
    show_function_key_line(ed);
}

// Tabbing through the ten mnemonic fields: the slot F10 was pressed on, or 0 for Esc.
int choose_slot_field(Editor& ed, ScreenPos origin, int slot) {
    for (;;) {
        // the menu drawn afresh, so that only the slot being visited stands out
        draw_macro_menu(ed, save_title);
        // The field is read-only, so tabbing shows each mnemonic without changing it. The text is
        // reread on each pass.
        std::string text = ed.defaults.macro_mnemonic(slot);
        FieldOutcome out = edit_field(ed, mnemonic_field(origin, slot, FieldMode::read_only), text);
        switch (out.result) {
            case FieldResult::accepted:
                return slot;
            case FieldResult::escape:
                return 0;
            case FieldResult::previous:
                // Moving back from slot 1 wraps to the last slot. Every result other than
                // accepted, escape and previous moves forward, wrapping from the last slot to 1.
                slot = slot == 1 ? dflt::macro_slots : slot - 1;
                break;
            default:
                slot = slot == dflt::macro_slots ? 1 : slot + 1;
                break;
        }
    }
}

}  // namespace

void invoke_macro_menu(Editor& ed) {
    draw_macro_menu(ed);
    present_screen(ed);
    for (;;) {
        // Read from the keyboard itself: Ctrl 1..Ctrl 0 must reach the menu as they are.
        platform::KeyCode key = wait_key(ed);
        if (key == key::esc) break;
        int slot = saved_macro_of(key);  // Ctrl 1 .. Ctrl 0
        const std::uint8_t key_scan = platform::scan_of(key);
        // F1..F10 map to slots 1..10 by scan offset. Special keys are excluded so that a special
        // code whose scan byte happens to fall in that range is not taken for a function key.
        if (!is_special_key(key) && key_scan >= scan::f1 && key_scan <= scan::f10)
            slot = key_scan - scan::f1 + 1;  // F1 .. F10
        if (slot == 0) continue;
        // The box is removed before the macro starts, so the replayed keys act on the window.
        redraw_window(ed);
        run_saved_macro(ed, slot);
        return;
    }
    redraw_window(ed);
}

void save_y_macro(Editor& ed) {
    // A running replay ends first. Recording, if any, is left as it is.
    stop_macro(ed);
    auto& kb = ed.keyboard;
    if (kb.y_length == 0) {
        wait_after_message(ed, nothing_to_save);
        close_menu(ed);
        return;
    }
    ScreenPos origin = draw_macro_menu(ed, save_title);
    std::span<const KeyCode> keys(kb.y_keys.data(), kb.y_length);
    int slot = 1;
    for (;;) {
        show_message(ed, choose_slot);
        slot = choose_slot_field(ed, origin, slot);
        if (slot == 0) {
            close_menu(ed);
            return;
        }
        // Refusing a full slot returns to tabbing at the same slot rather than closing the menu.
        if (saved_macro_fits(ed.defaults, slot, keys.size())) break;
        wait_after_message(ed, no_room);
    }
    install_saved_macro(ed.defaults, slot, keys);
    // The Y buffer is emptied once the keys are installed, and the macro indicator is redrawn to
    // match.
    kb.y_length = 0;
    show_indicator(ed, Indicator::macro);
    show_message(ed, installed);
    std::string name = ed.defaults.macro_mnemonic(slot);
    // Whatever text the field ends with is stored as the mnemonic, whatever the result of the
    // edit.
    edit_field(ed, mnemonic_field(origin, slot, FieldMode::panel), name);
    ed.defaults.set_macro_mnemonic(slot, name);
    close_menu(ed);
}

}  // namespace kalmir
