#include "editor/format/tab_mode.h"

#include <algorithm>
#include <string>

#include "editor/keys/field_editor.h"
#include "editor/keys/key_tables.h"
#include "editor/screen/screen.h"
#include "editor/screen/screen_output.h"
#include "editor/state/editor.h"
#include "editor/state/tab_ruler.h"

namespace kalmir {
namespace {

constexpr int status_gap_column = 70;  // between the indicators and the "Row" field

// The ruler columns TAB mode edits: 1..C.
std::size_t ruler_columns(const Editor& ed) {
    return std::min(dflt::tab_ruler.size, static_cast<std::size_t>(ed.geometry.text_capacity));
}

// The ruler text of those columns as the field shows it (a NUL ends it).
std::string ruler_field_text(const Editor& ed) {
    std::string text;
    const auto ruler = ed.defaults.field(dflt::tab_ruler);
    for (std::size_t i = 0; i < ruler_columns(ed) && ruler[i] != 0; ++i)
        text += static_cast<char>(ruler[i]);
    return text;
}

// While TAB mode lasts: the flag the key reader looks at, the bare scale and the prompt;
// afterwards the command line, the status row, the ruler with its stops and the function-key
// line back (whatever way TAB mode ends).
class TabModeScreen {
  public:
    explicit TabModeScreen(Editor& ed) : ed_(ed) {
        ed_.keyboard.tab_mode = true;
        draw_ruler(ed_, false);
        show_message(ed_, tab_mode_prompt);
    }
    ~TabModeScreen() {
        ed_.keyboard.tab_mode = false;
        show_function_key_line(ed_);
        ed_.whoops.rearm();
        draw_command_line(ed_, std::string(ed_.screen.command_text));
        put_chars(ed_, screen_row::command, status_gap_column, ' ', 1, ed_.screen.field_attr);
        show_status(ed_);
        show_row_field(ed_, true);
        draw_ruler(ed_, true);
    }
    TabModeScreen(const TabModeScreen&) = delete;
    TabModeScreen& operator=(const TabModeScreen&) = delete;

  private:
    Editor& ed_;
};

}  // namespace

void modify_tabs(Editor& ed) {
    if (ed.files.empty()) return;
    std::string text;
    bool accepted = false;
    {
        TabModeScreen screen(ed);
        text = ruler_field_text(ed);
        FieldLayout layout;
        layout.row = screen_row::command;
        layout.col = 1;
        layout.width = ed.geometry.text_capacity;
        layout.visible = window_columns;
        layout.mode = FieldMode::ruler;
        layout.command_line = true;
        for (;;) {
            const FieldOutcome out = edit_field(ed, layout, text);
            if (out.result != FieldResult::other_key) {
                accepted = out.result == FieldResult::accepted;
                break;
            }
            // The page keys move the text meanwhile; other keys are ignored.
            if (honoured_in_tab_mode(out.key))
                run_command(ed, find_binding(second_key_table(), out.key));
            layout.start_pos = out.cursor_pos;
        }
    }
    if (!accepted) return;
    auto ruler = ed.defaults.field(dflt::tab_ruler);
    for (std::size_t i = 0; i < ruler_columns(ed); ++i)
        ruler[i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : std::uint8_t{' '};
    const std::string_view message = ruler_message(read_ruler(ed));
    draw_ruler(ed, true);
    if (!message.empty()) show_message(ed, message);
}

void register_ruler_commands(CommandTable& table) {
    table.add("modify_tabs", modify_tabs);
}

}  // namespace kalmir
