#pragma once
// The words the sort, align, add-numbers, case and drawing commands show on the message line
// and in their chart panels, kept in one place so that every caller shows them alike.
#include <string>
#include <string_view>

namespace kalmir::block_message {

// Sort.
inline constexpr std::string_view sort_no_memory = "Inadequate stack space for requested sort ...";
inline constexpr std::string_view sorting = "Sorting Blocked Area ..";
inline constexpr std::string_view repositioning = "Repositioning Lines ...";
// The question for sort key n (1..8).
std::string sort_key_prompt(int n);

// Align.
inline constexpr std::string_view align_prompt =
    "Move to alignment position - type alignment char - and - press enter";

// Add numbers.
inline constexpr std::string_view too_many_characters = "Too many characters in entry.";
inline constexpr std::string_view improper_character = "Improper character in string.";

// Line drawings and the fill character.
inline constexpr std::string_view line_chart_prompt =
    "Move cursor to line character and press F10 or (Esc = Exit)";
inline constexpr std::string_view character_chart_prompt =
    "Move Cursor to desired character and press F10  (Esc to Exit)";
inline constexpr std::string_view drag_on =
    "Drag Toggle turned ON ... (Press ^5 on Number Pad to disable)";
// The instructions of the box definition panel, one line each.
inline constexpr std::string_view box_panel_instructions[] = {
    "Move cursor to desired character,", "and press Alt+key on number pad",
    "which matches desired position.",   "(7) and (3) enough for most boxes.",
    "F10 when finished or Esc to Exit",
};

}  // namespace kalmir::block_message
