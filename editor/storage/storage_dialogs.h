#pragma once
// The Save and Recall dialogs of the defaults record (F8 menu: F3 Save Defaults, F4 Recall
// Defaults; the defaults panel runs the save dialog by its command name "save_defaults").
// A save goes to a defaults file chosen in the file picker or into the program's own record
// (the user's defaults file that every start reads); a recall reads a defaults file.
#include <string_view>

#include "editor/state/commands.h"

namespace kalmir {

struct Editor;

namespace storage_text {
inline constexpr std::string_view part_question_tail =
    " Printer defaults or All defaults? (press P or A)";
inline constexpr std::string_view destination_question =
    "Save to File or to KALMIRE? (press F or P)";
inline constexpr std::string_view path_prompt_head = "Enter ";
inline constexpr std::string_view path_prompt_tail =
    "-Defaults Path - then press F10 (Null field=Current Dir) (Esc=exit)";
inline constexpr std::string_view cannot_open =
    "Cannot open file as specified.  Press a letter key to continue";
inline constexpr std::string_view no_data_location =
    "Cannot find data location. No data transferred.  Press letter key to continue.";
inline constexpr std::string_view cannot_write =
    "Cannot write to specified file.  Press a letter key to continue";
inline constexpr std::string_view cannot_read =
    "Cannot read specified file. Press a letter key to continue";
inline constexpr std::string_view moved =
    "Defaults have been moved.  Press a letter key to continue";
inline constexpr std::string_view make_permanent = "Defaults read in - Make them permanent? (Y/N)";
inline constexpr std::string_view press_letter = "Press a letter key to continue";
}  // namespace storage_text

// The save dialog from its first question.
void save_defaults(Editor& ed);
// The recall dialog.
void recall_defaults(Editor& ed);

// Registers "save_defaults" and "recall_defaults".
void register_storage_commands(CommandTable& table);

}  // namespace kalmir
