// The entries of choices and settings: screen mode, read buffer, toggles, date and time
// formats, the print options on the defaults, the TAB ruler, the help directory and the
// spelling directory.
#include <array>
#include <string>

#include "editor/defaults/choice_panel.h"
#include "editor/defaults/defaults_entries.h"
#include "editor/defaults/defaults_messages.h"
#include "editor/format/tab_mode.h"
#include "editor/keys/field_editor.h"
#include "editor/keys/keyboard.h"
#include "editor/print/print_panel.h"
#include "editor/screen/screen.h"
#include "editor/screen/screen_output.h"
#include "editor/spell/spell_commands.h"
#include "editor/state/abort.h"
#include "editor/state/editor.h"
#include "editor/storage/import_dialog.h"

namespace kalmir {
namespace {

using Texts = std::string_view;

// The ten size labels for the read-buffer default, in the order the choice panel offers them.
constexpr std::array<Texts, 10> buffer_sizes{"1K", "2K", "3K", "4K", "5K",
                                             "6K", "7K", "8K", "9K", "10K"};
constexpr std::array<ChoiceField, 1> buffer_fields{{
    {"Read Buffer Size:", 11, dflt::read_buffer_k, buffer_sizes},
}};
constexpr std::array<PanelText, 3> buffer_notes{{
    {5, 10, "Providing a larger Read Buffer will speed up the process of"},
    {6, 10, "loading a file into KALMIRE.  However, it will use up more"},
    {7, 10, "memory space.  Select the size which best fits your use."},
}};

// off_on lists "off" first and on_off lists "on" first, so a field's first choice differs between
// them; only the Numlock Override field uses on_off.
constexpr std::array<Texts, 2> off_on{"off", "on"};
constexpr std::array<Texts, 2> on_off{"on", "off"};
constexpr std::array<Texts, 2> cursor_places{"Command Line", "Start of Text"};
constexpr std::array<Texts, 2> spaces{"1", "2"};
constexpr std::array<Texts, 3> enter_modes{"NoAdd -> LM", "Add -> LM", "Add->Prev Bgn"};
constexpr std::array<Texts, 3> backups{"No .BAK Files", ".BAK Request", "AUTO .BAK"};
// clang-format off
constexpr std::array<ChoiceField, 9> toggle_fields{{
    {"Cursor placement on file entry:", 4, dflt::cursor_on_entry, cursor_places},
    {"Insert Toggle:", 6, dflt::insert_on, off_on, "(Ins)"},
    {"Word Wrap Toggle:", 8, dflt::word_wrap_on, off_on, "(Alt W)"},
    {"Spaces after \".\" when reformatting:", 10, dflt::sentence_spaces, spaces, "(Alt 1/2)"},
    {"Alt Number Pad Characters Enable:", 12, dflt::alt_numpad_on, off_on, "(Scroll Lock)"},
    {"Enter key function in Text Area Toggle:", 14, dflt::enter_key_mode, enter_modes, "(Alt X)"},
    {"Confirm saving file with same name as existing file:", 16, dflt::confirm_same_name, off_on},
    {"Backup files (.BAK) None - Automatic - Confirm:", 18, dflt::backup_mode, backups},
    {"Numlock Override:", 20, dflt::numlock_override, on_off},
}};
// clang-format on

constexpr std::array<Texts, 4> date_formats{" day mo year", " mo day, year", "mm/dd/yy",
                                            "dd/mm/yy"};
constexpr std::array<Texts, 2> time_formats{"am / pm", "Military"};
// Both stamp fields keep their choice in the defaults under dflt::date_format and
// dflt::time_format, and their choices are the label arrays just above.
constexpr std::array<ChoiceField, 2> stamp_fields{{
    {"DATE Format Options:", 7, dflt::date_format, date_formats},
    {"TIME Format Options:", 10, dflt::time_format, time_formats},
}};

// The three screen modes in the order shown, with the value each stores.
struct ModeLine {
    // The label drawn in the highlight when selected, and the plain note drawn to its right.
    std::string_view name, note;
    // What set_screen_mode stores and what screen_mode() is compared against; it is not the line's
    // position on the panel.
    std::uint16_t value;
};
// The stored values are not in display order: the second line stores 2 and the third stores 1, so
// screen_mode_entry always matches by value, never by index.
constexpr std::array<ModeLine, 3> mode_lines{{
    {" Direct-to-Screen ", "(IBM PC or truly compatible)", 0},
    {" Through-ROM-BIOS ", "(Nearly compatible)", 2},
    {" Through ANSI.SYS ", "(Marginally compatible)", 1},
}};
// Line i is drawn on row 6 + 3*i, so the three lines sit on rows 6, 9 and 12, above the notes on
// rows 17 and 18.
constexpr int mode_first_row = 6;
constexpr int mode_row_step = 3;
constexpr int mode_name_col = 14;
constexpr int mode_note_col = 36;
constexpr std::array<PanelText, 2> saved_back_notes{{
    {17, 12, "This option will not be used until you have saved the"},
    {18, 12, "modified defaults directly back into KALMIRE itself."},
}};

// Shown on the message line while help_path_entry edits the path on the command line.
constexpr std::string_view help_prompt =
    "Enter drive where Help files are located - then press F10   (Esc=exit)";
constexpr int path_width = 42;

// Redraws one mode line; only the name takes the reversed attribute, the note always uses the
// plain text attribute. For example, i = 2 draws on row 12.
void draw_mode_line(Editor& ed, std::size_t i, bool highlighted) {
    const std::uint8_t attr = ed.screen.text_attr;
    const int row = mode_first_row + static_cast<int>(i) * mode_row_step;
    put_text(ed, row, mode_name_col, mode_lines[i].name,
             highlighted ? derive_attribute(attr, AttrCode::reversed) : attr);
    put_text(ed, row, mode_note_col, mode_lines[i].note, attr);
}

}  // namespace

// Shows the three screen modes with the stored one highlighted; Tab and Shift Tab move the
// highlight, F10 stores the highlighted value and Esc leaves without storing.
EntryOutcome screen_mode_entry(Editor& ed) {
    const std::uint8_t attr = ed.screen.text_attr;
    clear_text_window(ed, attr);
    put_text(ed, 2, 34, "SCREEN MODE", derive_attribute(attr, AttrCode::bright));
    for (const PanelText& n : saved_back_notes)
        put_text(ed, n.row, n.col, n.text, attr);
    // A stored mode that matches none of the three values leaves the first line highlighted.
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < mode_lines.size(); ++i)
        if (mode_lines[i].value == ed.defaults.screen_mode()) chosen = i;
    show_message(ed, defaults_message::panel_keys);
    // The cursor is hidden while the highlight marks the choice, and it is shown again before
    // returning.
    hide_cursor(ed);
    for (;;) {
        // All three lines are redrawn on each key, so the line losing the highlight is restored
        // too.
        for (std::size_t i = 0; i < mode_lines.size(); ++i)
            draw_mode_line(ed, i, i == chosen);
        present_screen(ed);
        const KeyCode k = read_key(ed);
        if (k == key::tab) chosen = (chosen + 1) % mode_lines.size();
        // Adding size - 1 before the modulo keeps the unsigned index from wrapping below zero:
        // from 0 it gives (0 + 3 - 1) % 3 = 2, the last line.
        if (k == key::shift_tab) chosen = (chosen + mode_lines.size() - 1) % mode_lines.size();
        // F10 stores the value first and then leaves through the same break as Esc; any other key
        // only redraws.
        if (k == key::f10) ed.defaults.set_screen_mode(mode_lines[chosen].value);
        if (k == key::f10 || k == key::esc) break;
    }
    show_cursor(ed);
    return EntryOutcome::back_to_panel;
}

EntryOutcome read_buffer_entry(Editor& ed) {
    // The shared choice panel draws, edits and stores the single buffer field together with its
    // three notes.
    run_choice_panel(ed, {"READ BUFFER SIZE DEFINITION", buffer_fields, buffer_notes, 20, 20});
    return EntryOutcome::back_to_panel;
}

EntryOutcome toggles_entry(Editor& ed) {
    run_choice_panel(ed, {"DEFAULT TOGGLE SETTINGS", toggle_fields, {}, 4, 52});
    return EntryOutcome::back_to_panel;
}

EntryOutcome stamp_formats_entry(Editor& ed) {
    run_choice_panel(ed, {"DATE and TIME STAMPING OPTIONS", stamp_fields, {}, 15, 24});
    return EntryOutcome::back_to_panel;
}

EntryOutcome print_options_entry(Editor& ed) {
    // The print panel is handed the defaults themselves, so its changes go straight into them.
    print_options_panel(ed, ed.defaults);
    return EntryOutcome::back_to_panel;
}

EntryOutcome help_path_entry(Editor& ed) {
    show_message(ed, help_prompt);
    // The path is edited as a copy; the default changes only when the field is accepted.
    std::string path = ed.defaults.help_path();
    FieldLayout layout;
    layout.row = screen_row::command;
    layout.col = 1;
    layout.width = path_width;
    const FieldOutcome out = edit_field(ed, layout, path);
    // The command line is redrawn from its saved text because the field was edited over it.
    draw_command_line(ed, ed.screen.command_text);
    // Any result other than accepted, such as Esc, leaves the stored help path as it was.
    if (out.result == FieldResult::accepted) ed.defaults.set_text(dflt::help_path, path);
    return EntryOutcome::back_to_panel;
}

EntryOutcome default_tabs_entry(Editor& ed) {
    modify_tabs(ed);  // the ruler in force is the default ruler
    return EntryOutcome::back_to_panel;
}

EntryOutcome foliark_databases_entry(Editor& ed) {
    choose_import_fields(ed);  // only the database's name and the fields to import are kept
    return EntryOutcome::back_to_panel;
}

EntryOutcome spelling_path_entry(Editor& ed) {
    // A refused answer ends the command through abort_to_loop with the spelling module's
    // path_refused message.
    if (spell::ask_spelling_path(ed) == spell::PathAnswer::refused)
        abort_to_loop(spell::path_refused);
    return EntryOutcome::back_to_panel;
}

}  // namespace kalmir
