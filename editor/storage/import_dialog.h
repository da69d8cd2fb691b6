#pragma once
// "Import FOLIARK" (F8 menu, F1): choose a database in the file picker, fill in match values
// in a form of its fields, confirm a matching record and insert its fields at the cursor,
// one field per line. `choose_import_fields` (the defaults panel's "FOLIARK Databases") runs
// the same dialog up to the form and records only the database and the fields to import.
#include <string_view>

#include "editor/state/commands.h"

namespace kalmir {

struct Editor;

namespace import_text {
inline constexpr std::string_view path_prompt =
    "Enter Path for FOLIARK data and press F10 (Null field=Current Dir) (Esc=exit)";
inline constexpr std::string_view cannot_read_header =
    "Cannot read specified .HDR file.  Press a letter key to continue.";
inline constexpr std::string_view form_prompt =
    "Enter data to match as desired. Press F10 when done. (Null field not imported)";
inline constexpr std::string_view fields_prompt =
    "Blank out the fields not to be imported.  Press F10 when done.";
inline constexpr std::string_view record_question =
    "Is this the record? - Y/N - (or K = yes and keep blank fields) (Esc=quit)";
inline constexpr std::string_view end_of_index =
    "At end of Index file - Press a letter key to continue.";
}  // namespace import_text

void import_database(Editor& ed);
void choose_import_fields(Editor& ed);

// Registers "import_database" and "choose_import_fields".
void register_import_commands(CommandTable& table);

}  // namespace kalmir
