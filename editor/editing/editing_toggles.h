#pragma once
// The editing toggles and the book marker: insert (Ins, with its cursor shape), word wrap
// (Alt W), the Enter mode (Alt X), and setting (Alt Q) and returning to (Ctrl Q) the one book
// marker of the program.
#include <string_view>

#include "editor/state/commands.h"

namespace kalmir {

inline constexpr std::string_view book_marker_set = "Book Marker is set.";

void register_toggle_commands(CommandTable& table);

}  // namespace kalmir
