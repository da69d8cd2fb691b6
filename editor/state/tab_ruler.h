#pragma once
// The tab ruler read as settings: interpret_ruler turns the ruler text (a letter at every
// marked column) into the tab stops and the margins, and rewrites the text in the form it is
// shown in; read_ruler does so for the editor's own ruler, kept in the defaults record.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "editor/state/margin_settings.h"

namespace kalmir {

struct Editor;

inline constexpr std::size_t max_tab_stops = 30;
inline constexpr std::string_view ruler_problem_message =
    "Problem interpreting TAB request -- ignoring margins";
inline constexpr std::string_view too_many_tabs_message = "Maximum of 30 TAB settings permitted";

struct RulerReading {
    MarginSettings margins;
    std::vector<TextColumn> stops;  // ascending; every mark is one, the margins included
    bool problem = false;           // a mark out of order: the margins are 1 and C
    bool too_many = false;          // more than 30 marks: the extra ones were erased
};

// Reads columns 1..capacity of the ruler text (one byte per column, up to a NUL) and
// rewrites them: every mark becomes "T", then "I", "R" and "L" go back at the indent and
// the margins; marks that find no place among the stops are blanked.
RulerReading interpret_ruler(std::span<std::uint8_t> ruler, int capacity);

// What the message line says after a reading (empty: nothing to say).
std::string_view ruler_message(const RulerReading& reading);

// Interprets the ruler of the editor's defaults record and makes it the one in force: the
// live margins, their second copy and the tab stops.
RulerReading read_ruler(Editor& ed);

}  // namespace kalmir
