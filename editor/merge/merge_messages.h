/*
 * Holds each message the mail merge shows, as string views over literals, so they are passed and
 * stored without copies.
 */
#pragma once
// The messages of the mail merge: its definition checks, its questions and its ends.
#include <string_view>

namespace kalmir::merge_message {

inline constexpr std::string_view no_block = "No Mail-Merge definition Block!";
inline constexpr std::string_view bad_line = "Bad Mail Merge Definition Line!";
inline constexpr std::string_view bad_type = "Improper Mail Merge File Type - {M,F or K}";
// check_text gives this when an .IF or .INCLUDE file is not found or names a directory.
inline constexpr std::string_view bad_file = "Bad File specification";
inline constexpr std::string_view too_many_fields = "Too many fields defined";
inline constexpr std::string_view fields_needed = "Field names needed.";
inline constexpr std::string_view bad_match = "Error in \"Match field\" line format.";
inline constexpr std::string_view too_many_matches = "Too many \"match fields\" defined.";
inline constexpr std::string_view bad_force = "Error in \"Force field\" line format.";
inline constexpr std::string_view too_many_forces = "Too many \"force fields\" defined.";
inline constexpr std::string_view unknown_match =
    "A \"match field\" header does not compare with defined headers.";
inline constexpr std::string_view cannot_open_source = "Cannot open Mail Merge file.";
// Given for a flag whose period lies left of the left margin.
inline constexpr std::string_view outside_margin =
    "Replacement field outside of margin definition.";
inline constexpr std::string_view no_flags = "No fields referenced in text.";
// check_text uses this both for a flag name resolve_flag does not know and for an .IF field
// missing from the definition.
inline constexpr std::string_view unknown_name = "Referenced field name not recognized.";
inline constexpr std::string_view bad_if = "Bad format for .IF Mail Merge definition.";
inline constexpr std::string_view bad_include = "Bad format for .INCLUDE Mail Merge definition.";
inline constexpr std::string_view no_elabel = "No .ELABEL defined for .LABEL";
// check_text also gives this when .LABEL has no file name after it.
inline constexpr std::string_view cannot_open_label = "Cannot open .LABEL file";
inline constexpr std::string_view cannot_read_header =
    "Cannot read specified .HDR file.  Press a letter key to continue.";
inline constexpr std::string_view no_memory = "Insufficient memory for request";
inline constexpr std::string_view cannot_read_copy =
    "Cannot read temporary file - correct and press a letter key - else press Esc";
inline constexpr std::string_view copy_kept =
    "Your file will have the name ~~SAV.TMP - press a letter key.";
inline constexpr std::string_view original_lost =
    "Cannot get original file.  It should be saved as ~~SAV.TMP on designated disk.";
inline constexpr std::string_view process_record =
    "Process this record? Press Y/N  (or X = yes and don't ask any more)";
// The prompt resolve_flag gives a KEYIN* flag; a flag written as KEYIN followed by a prompt uses
// its own text instead.
inline constexpr std::string_view keyin_prompt = "Enter KEYIN information.";
inline constexpr std::string_view enter_data = "(Press Esc to STOP or RESTART) - Enter data for: ";
inline constexpr std::string_view stop_or_restart =
    "Press Esc to STOP Mail Merge - press a letter key to RESTART";

}  // namespace kalmir::merge_message
