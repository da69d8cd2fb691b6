/*
 * Fixed message-line texts of the defaults panels and of the header and footer editing, kept as
 * constexpr string_views in static storage. Callers may hold them as views or copy them into a
 * std::string message buffer.
 */
#pragma once
// The messages of the defaults panels and of editing the default header and footer.
#include <string_view>

namespace kalmir::defaults_message {

inline constexpr std::string_view zero_lines =
    "Header or Footer set to zero lines.  Press a letter key to continue";
inline constexpr std::string_view too_many_bytes =
    "Too many bytes in Header/Footer definition to be stored.";
inline constexpr std::string_view save_completed = "Save of header/footer completed.";
inline constexpr std::string_view cannot_quit = "Cannot QUIT HEADER/FOOTER size redefinition.";
inline constexpr std::string_view while_printing =
    "Defaults may not be altered while file is being printed";
inline constexpr std::string_view save_question = "Save Modifications? (Press Y or N)";
// The main panel shows this again after every key, replacing any message an entry left there.
inline constexpr std::string_view panel_keys =
    "Tab to desired field - then press F10 or Esc to Exit";
inline constexpr std::string_view numeric_keys =
    "Tab to field and enter data - Then press F10 (or Esc to Quit)";
inline constexpr std::string_view not_yet_available = "This function is not yet available.";

}  // namespace kalmir::defaults_message
