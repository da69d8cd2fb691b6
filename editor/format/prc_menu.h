#pragma once
// The printer-code (PrC) menu of F3: placing the twelve markers at the cursor, finding the
// next or previous marker, and deleting markers at the cursor, on the cursor line or in the
// whole file. The box and its keys come from the defaults record.
#include <string_view>

#include "editor/state/commands.h"

namespace kalmir {

inline constexpr std::string_view markers_full_message =
    "Max Printer Attributes already on line ... ";
inline constexpr std::string_view no_marker_found_message =
    "No printer attribute found in direction specified...";
inline constexpr std::string_view no_marker_here_message =
    "No print attribute at current cursor location ....";
inline constexpr std::string_view delete_all_markers_question =
    "Will delete ALL print markers -- Are you sure? (y/n)";

// F3: shows the markers at the cursor, draws the menu where the cursor leaves room and runs
// the entry of the key pressed (Esc leaves).
void printer_code_menu(Editor& ed);

void register_printer_marker_commands(CommandTable& table);

}  // namespace kalmir
