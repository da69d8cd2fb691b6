#pragma once
// The help screens of F1 and Alt H: a list of topics a..n, and one screen per topic. The
// screens are stored one after another as panels (each ended by its empty entry), the
// whole ended by the byte 0xEA; an index of where each starts is built once, when the edit
// loop starts.
#include <cstdint>
#include <span>
#include <string_view>

namespace kalmir {

struct Editor;

inline constexpr std::uint8_t help_image_end = 0xEA;
inline constexpr std::string_view help_list_title = "PRESS INDICATED LETTER FOR DESCRIPTION";
inline constexpr std::string_view help_list_exit = "PRESS THE Esc KEY TO RETURN TO EDIT SESSION";
inline constexpr std::string_view help_topic_return = "Press F1 to return to the HELP MENU screen";

// The stored screens: the topic list, then topics a..n, then 0xEA.
std::span<const std::uint8_t> help_image();
// Builds the index of the screens (once).
void build_help_index();
// Screen 0 is the list, 1..14 the topics a..n.
std::span<const std::uint8_t> help_screen(int index);
int help_screen_count();

// F1 / Alt H: the list, a topic per letter, F1 back to the list, Esc back to editing.
void show_help_screens(Editor& ed);

}  // namespace kalmir
