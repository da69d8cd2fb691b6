#pragma once
// The entries of the MODIFY DEFAULTS PANEL that are built, each a function run when its
// entry is opened.
namespace kalmir {

struct Editor;

// What an entry left behind: the panel goes on, or a header or footer is now edited as a
// file (the panel comes back when that editing ends).
enum class EntryOutcome { back_to_panel, editing_text };

// "PRINT PAGE - VERTICAL FORMAT DEFINITION": lines per sheet, header and footer lines; a
// changed number of header or footer lines starts the editing of that text.
EntryOutcome vertical_format_entry(Editor& ed);
// "HORIZONTAL LINE DEFINITION": line length, horizontal displacement, markers per line.
EntryOutcome line_attributes_entry(Editor& ed);
// "SCREEN MODE": direct, BIOS or ANSI.SYS.
EntryOutcome screen_mode_entry(Editor& ed);
// The choice panels: "READ BUFFER SIZE DEFINITION", "DEFAULT TOGGLE SETTINGS" and "DATE and
// TIME STAMPING OPTIONS".
EntryOutcome read_buffer_entry(Editor& ed);
EntryOutcome toggles_entry(Editor& ed);
EntryOutcome stamp_formats_entry(Editor& ed);
// "PRINT MARKER and CODE DEFINITION": the printer codes, their descriptions and display
// attributes.
EntryOutcome printer_codes_entry(Editor& ed);
// "SCREEN ATTRIBUTE DEFINITION": the four attributes, stored and put in force by F10.
EntryOutcome screen_attributes_entry(Editor& ed);
// The PRINT OPTIONS panel on the stored print options.
EntryOutcome print_options_entry(Editor& ed);
// The TAB ruler editor on the default ruler (the ruler in force).
EntryOutcome default_tabs_entry(Editor& ed);
// The directory of the help files, edited on the command line.
EntryOutcome help_path_entry(Editor& ed);
// "FOLIARK Databases": the database and the fields an import takes.
EntryOutcome foliark_databases_entry(Editor& ed);
// The directory of the spelling files, asked as when the dictionary is not found.
EntryOutcome spelling_path_entry(Editor& ed);
// The default header and footer.
EntryOutcome header_entry(Editor& ed);
EntryOutcome footer_entry(Editor& ed);

// Starts the editing of the next text whose number of lines was changed; back_to_panel
// when none is left.
EntryOutcome edit_pending_text(Editor& ed);

}  // namespace kalmir
