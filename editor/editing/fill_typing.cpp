// Ctrl G, the drag toggle and the trail the arrow keys leave while drag is on.
#include "editor/editing/fill_typing.h"

#include <array>
#include <string>
#include <utility>

#include "editor/blocks/block_messages.h"
#include "editor/editing/cursor_moves.h"
#include "editor/editing/typing.h"
#include "editor/screen/screen.h"
#include "editor/state/editor.h"
#include "editor/text/line_record.h"

namespace kalmir {
namespace {

// Types the fill character as a key would; the codes no key may type are refused alike.
void put_fill_character(Editor& ed) {
    const std::uint8_t c = ed.defaults.fill_char();
    if (is_reserved_character(c)) {
        show_message(ed, character_not_permitted);
        return;
    }
    type_character(ed, c);
}

// The insert toggle off for one typed character, back on however the typing ends.
class OvertypeForOneKey {
  public:
    explicit OvertypeForOneKey(Editor& ed) : ed_(ed), insert_(ed.toggles.insert) {
        ed.toggles.insert = false;
    }
    ~OvertypeForOneKey() { ed_.toggles.insert = insert_; }
    OvertypeForOneKey(const OvertypeForOneKey&) = delete;
    OvertypeForOneKey& operator=(const OvertypeForOneKey&) = delete;

  private:
    Editor& ed_;
    bool insert_;
};

// Drag's trail: the fill character over the cursor's character, the cursor left where it was
// unless word wrap took it to the next line. Special lines take no trail.
void leave_trail(Editor& ed) {
    FileState& f = ed.cur();
    if (std::as_const(ed.lines)[f.cursor_record()].is_special()) return;
    const RecordIndex line = f.cursor_record();
    const TextColumn column = f.text_column();
    {
        OvertypeForOneKey overtype(ed);
        put_fill_character(ed);
    }
    if (f.cursor_record() == line) cursor_to_column(ed, column);
}

void toggle_drag(Editor& ed) {
    ed.keyboard.drag = !ed.keyboard.drag;
    if (ed.keyboard.drag) {
        ed.sys.console.beep();
        show_message(ed, block_message::drag_on);
    } else {
        show_indicator(ed, Indicator::drag);
    }
}

}  // namespace

void register_fill_typing_commands(CommandTable& table) {
    table.add("put_fill_character", in_text(put_fill_character));
    table.add("drag_toggle", toggle_drag);
    for (const char* name : {"cursor_up", "cursor_down", "cursor_left", "cursor_right"}) {
        const Command* move = table.find(name);
        if (!move) continue;
        table.add(name, [move = *move](Editor& ed) {
            if (ed.keyboard.drag && cursor_in_text(ed)) leave_trail(ed);
            move(ed);
        });
    }
}

}  // namespace kalmir
