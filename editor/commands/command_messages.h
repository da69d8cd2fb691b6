/*
 * Each text is a constant view, so it can be passed straight to show_message, abort_to_loop or
 * wait_after_message. The file-loading instructions pick among these by the load status or the
 * lookup result. The editing loop picks one for keys it refuses.
 */
#pragma once
// The messages and questions of the command line, word for word.
#include <string_view>

namespace kalmir::command_message {

inline constexpr std::string_view not_recognized = "Command not recognized";
inline constexpr std::string_view requires_file_spec = "Command requires file specification ...";
inline constexpr std::string_view string_not_found = "String not found";
inline constexpr std::string_view change_request_ended = "Change request ended.";
inline constexpr std::string_view file_smaller_than_goto =
    "File is smaller than GOTO line requested.";
// Shown when a reformat, justify or centre key is pressed in the field; the field goes on being
// edited.
inline constexpr std::string_view not_on_command_line = "Request not permitted on Command Line";
inline constexpr std::string_view not_in_header_footer =
    "Request not permitted when editing Header or Footer.";
inline constexpr std::string_view cannot_find_file = "Cannot find specified file ...";
// When "edit" gets an empty or missing file, it still creates an empty file under that name before
// aborting with this or cannot_find_file.
inline constexpr std::string_view empty_file = "Empty file.";
// Used both for a name that is not valid and for a DOS error or lack of room while reading.
inline constexpr std::string_view access_denied = "Access denied. Check specification.";
inline constexpr std::string_view start_past_end = "Start line past end of file";
inline constexpr std::string_view reading_file = ".. Reading file ...";
// The message counter is reset to 0 first, so this replaces reading_file.
inline constexpr std::string_view finished_reading = "Finished reading file ...";
// Follows a beep and waits for a key; whatever fitted has already been kept.
inline constexpr std::string_view not_enough_memory_for_request =
    "Not enough memory for entire data request ... Press a key to continue..";
inline constexpr std::string_view help_already_active = "HELP file already active";
inline constexpr std::string_view help_drive_prompt =
    "Enter drive where Help files are located - then press F10   (Esc=exit)";
inline constexpr std::string_view help_directory_title = "KALMIRE Help Directory";
inline constexpr std::string_view help_select_prompt =
    "Select by tabbing to desired file - then press F10 (or press Esc to Exit)";
inline constexpr std::string_view cannot_open_file =
    "Cannot open file as specified.  Press a letter key to continue";
inline constexpr std::string_view dos_interface_problem =
    "Insufficient memory or problem intefacing with DOS...";
inline constexpr std::string_view dos_insufficient_memory = "Insufficient memory for request";
// The "A" is replaced by the drive where the command processor was expected.
inline constexpr std::string_view need_command_com = "Need COMMAND.com on Drive-A";
inline constexpr std::string_view ask_replace = "Replace? (y/n - or x --> Yes and don't ask)";
inline constexpr std::string_view ask_find_next = "Find NEXT? (y/n - or x --> Yes and don't ask)";

}  // namespace kalmir::command_message
