#pragma once
// Flags in the text (.<NAME> and .[NAME], with an optional format group such as .<NAME>PJ>),
// the values put in their place, and the macro lines (.IF, .INCLUDE, .GROUP, .LABEL) as the
// merge recognises them.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kalmir {

// What is done with the text after a value is put in.
enum class FlagFormat { none, line, line_justified, paragraph, paragraph_justified };

struct Flag {
    std::size_t at = 0;        // index of the period in the line
    std::size_t length = 0;    // from the period to the last closing character
    bool fixed_width = false;  // a [ flag: the value takes exactly `length` columns
    std::string name;
    FlagFormat format = FlagFormat::none;
};

// The first flag of `open` kind ('<' or '[') in `line` from index `from` on.
std::optional<Flag> find_flag(std::string_view line, char open, std::size_t from = 0);

// The soft period, that a reformat does not take for the end of a sentence.
inline constexpr char soft_period = static_cast<char>(0xFA);

// A record's value made ready for a flag: cut at its first zero byte or CR, blanks
// removed at both ends (at the end only for a [ flag), a "last~first" value turned round,
// a period at the end or before a blank made a soft period.
std::string prepare_value(std::string_view raw, bool fixed_width);
// What replaces the flag's text: the prepared value, for a [ flag cut or padded to width.
std::string flag_replacement(const Flag& flag, std::string_view prepared);

// The macros, recognised by a period and two letters anywhere in a line, case ignored.
enum class Macro { include, if_file, group, end_group, label, end_label };
// The index of the first macro of this kind in `line`, if any.
std::optional<std::size_t> find_macro(std::string_view line, Macro macro);

struct IfMacro {
    std::string field;
    std::string text;
    std::string fspec;
};
// .IF Vname,"string",fspec from the macro's period on; nothing when the format is wrong.
std::optional<IfMacro> read_if(std::string_view from_period);
// .INCLUDE fspec from the macro's period on; nothing when the format is wrong.
std::optional<std::string> read_include(std::string_view from_period);
// A value and an .IF string agree on every position where both have characters.
bool if_agrees(std::string_view value, std::string_view text);
// A .match string accepts a value that begins with it (case ignored).
bool match_accepts(std::string_view value, std::string_view text);
// .EGROUP followed directly or after one blank by R: empty lines move to the group's end.
bool group_keeps_lines(std::string_view line);

}  // namespace kalmir
