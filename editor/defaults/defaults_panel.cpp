// The MODIFY DEFAULTS PANEL: its entries at their rows and columns, the highlight, opening
// an entry and leaving with the question whether to save.
#include "editor/defaults/defaults_panel.h"

#include <array>
#include <string>

#include "editor/defaults/defaults_entries.h"
#include "editor/defaults/defaults_messages.h"
#include "editor/defaults/defaults_text_edit.h"
#include "editor/keys/keyboard.h"
#include "editor/keys/questions.h"
#include "editor/print/print_commands.h"
#include "editor/screen/screen.h"
#include "editor/screen/screen_output.h"
#include "editor/state/abort.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

using EntryFunction = EntryOutcome (*)(Editor&);

// One line of the panel. The array lists entries in display order, and an entry's index parity
// picks its column, so two consecutive entries share a row.
struct Entry {
    std::string_view label;
    int row;
    EntryFunction open;  // nothing: not built yet
};

struct PanelHeading {
    int row;
    std::string_view text;
};

// Each label is padded to entry_width (31), so a left entry covers columns 7 to 37 and ends before
// the right one starts at 43.
constexpr int left_col = 7;
constexpr int right_col = 43;
constexpr int entry_width = 31;

// Two entries a row: the first of a row at the left, the second at the right.
// clang-format off
constexpr std::array<Entry, 21> entries{{
    {" Screen Mode (e.g., BIOS)",      4,  screen_mode_entry},
    {" Size of Read Buffer",           4,  read_buffer_entry},
    {" Line Attributes",               5,  line_attributes_entry},
    {" Toggle Settings",               5,  toggles_entry},
    {" Printer Escape Codes",          8,  printer_codes_entry},
    {" Character Translation Table",   8,  nullptr},
    {" Vertical Print Page Format",    11, vertical_format_entry},
    {" Printer Output Options",        11, print_options_entry},
    {" Default Header Definition",     12, header_entry},
    {" Default Footer Definition",     12, footer_entry},
    {" Screen Attributes (Colors)",    13, screen_attributes_entry},
    {" Time and Date Stamp Formats",   13, stamp_formats_entry},
    {" Default Box Definition",        14, nullptr},
    {" Default Fill Character",        14, nullptr},
    {" Default Sum Characters",        15, nullptr},
    {" Default TAB Definition",        15, default_tabs_entry},
    {" Default Files",                 18, nullptr},
    {" KALMIRE .exe File(s)",          18, nullptr},
    {" FOLIARK Databases",             19, foliark_databases_entry},
    {" HELP Files",                    19, help_path_entry},
    {" Spell Warden Files",            20, spelling_path_entry},
}};

constexpr std::array<PanelHeading, 5> headings{{
    {1,  "MODIFY DEFAULTS PANEL"},
    {3,  "OPTIONS ACTIVATED ON NEXT ENTRY"},
    {7,  "PRINTER UNIQUE OPTIONS"},
    {10, "MISCELLANEOUS OPTIONS"},
    {17, "DEFAULT PATHS"},
}};
// clang-format on

constexpr int entry_count = static_cast<int>(entries.size());

// Centres a heading on an 80-column line. For example, "DEFAULT PATHS" (13 characters) starts at
// (80 - 13) / 2 = 33.
int heading_col(std::string_view text) {
    return (80 - static_cast<int>(text.size())) / 2;
}

// Even indices go left and odd ones go right, which matches the two-per-row order of the entries.
// Inserting an entry moves every later one to the other column.
int entry_col(int index) {
    return index % 2 == 0 ? left_col : right_col;
}

// The label is padded with blanks to entry_width, so the reversed highlight is a bar of the same
// width for every entry.
void draw_entry(Editor& ed, int index, bool highlighted) {
    const Entry& e = entries[static_cast<std::size_t>(index)];
    std::string shown(e.label);
    shown.resize(entry_width, ' ');
    const std::uint8_t attr = ed.screen.text_attr;
    put_text(ed, e.row, entry_col(index), shown,
             highlighted ? derive_attribute(attr, AttrCode::reversed) : attr);
}

// Each pass clears the text window and redraws everything, then puts the cursor at the start of
// the highlighted entry.
void draw_main_panel(Editor& ed, int highlighted) {
    const std::uint8_t attr = ed.screen.text_attr;
    clear_text_window(ed, attr);
    for (const PanelHeading& h : headings)
        put_text(ed, h.row, heading_col(h.text), h.text, derive_attribute(attr, AttrCode::bright));
    for (int i = 0; i < entry_count; ++i)
        draw_entry(ed, i, i == highlighted);
    place_cursor(ed, entries[static_cast<std::size_t>(highlighted)].row,
                 ScreenColumn{entry_col(highlighted)});
}

// The save question is asked only when an entry was opened since modify_defaults. The flag is
// cleared before the redraw, and the save command runs last, after the normal screen and cursor
// are back.
void leave_panel(Editor& ed) {
    DefaultsPanelState& state = ed.defaults_panel;
    const bool save = state.changed && ask_yes_no(ed, defaults_message::save_question);
    state.changed = false;
    show_function_key_line(ed);
    redraw_screen(ed);
    cursor_from_insert_toggle(ed);
    if (save) run_command(ed, "save_defaults");
}

// Opens entry `index`: false when it now edits a header or footer as a file.
bool open_entry(Editor& ed, int index, std::string& message) {
    const Entry& e = entries[static_cast<std::size_t>(index)];
    if (!e.open) {
        message = defaults_message::not_yet_available;
        return true;
    }
    // The panel is marked changed before the entry runs, so even an entry left with Esc makes
    // leaving ask the save question.
    ed.defaults_panel.changed = true;
    // Only AbortToLoop is caught here, so the panel survives an entry's abort. Any other exception
    // passes on to the caller.
    try {
        if (e.open(ed) == EntryOutcome::editing_text) return false;
    } catch (const AbortToLoop& abort) {
        message = abort.message;  // the panel stays, the message on its message line
    }
    return true;
}

// state.open stays false while the panel runs and is set true only when an entry hands over to
// text editing; resume_defaults_panel checks that flag. The highlight starts on the entry last
// opened.
void run_main_panel(Editor& ed) {
    DefaultsPanelState& state = ed.defaults_panel;
    state.open = false;
    std::string message(defaults_message::panel_keys);
    int highlighted = state.last_entry;
    for (;;) {
        draw_main_panel(ed, highlighted);
        show_message(ed, message);
        present_screen(ed);
        const KeyCode k = read_key(ed);
        // The message is reset after it has been shown, so a message from an entry or the
        // not-available text appears for one pass only.
        message = defaults_message::panel_keys;
        // With 21 entries, Tab from 20 wraps to 0, and Shift Tab from 0 gives (0 + 20) % 21 = 20.
        if (k == key::tab) highlighted = (highlighted + 1) % entry_count;
        if (k == key::shift_tab) highlighted = (highlighted + entry_count - 1) % entry_count;
        if (k == key::esc) {
            leave_panel(ed);
            return;
        }
        // Any other key just leads to a redraw.
        if (k != key::f10) continue;
        // The index is remembered before opening, so a resume after text editing highlights this
        // entry.
        state.last_entry = highlighted;
        if (!open_entry(ed, highlighted, message)) {
            state.open = true;
            return;
        }
    }
}

}  // namespace

// The command is refused while printing, before any state is touched. Otherwise the changed flag
// and the queue of texts to redefine start empty.
void modify_defaults(Editor& ed) {
    if (background_print_running(ed)) abort_to_loop(defaults_message::while_printing);
    ed.defaults_panel.changed = false;
    ed.defaults_panel.pending.clear();
    run_main_panel(ed);
}

// Does nothing unless the panel handed over to text editing. Then it opens the next queued text,
// or brings the panel back when none is left.
void resume_defaults_panel(Editor& ed) {
    if (!ed.defaults_panel.open) return;
    if (edit_pending_text(ed) == EntryOutcome::editing_text) return;
    run_main_panel(ed);
}

// Order matters: register_defaults_text_commands wraps whatever is already in the table under
// those names.
void register_defaults_commands(CommandTable& table) {
    table.add("modify_defaults", modify_defaults);
    register_defaults_text_commands(table);
}

}  // namespace kalmir
