#pragma once
// The rule for file names the editor accepts (on the command line, in the file-name panel
// and in the load and save commands).
#include <string_view>

namespace kalmir {

// The characters a file name may not hold, besides control characters and blanks.
inline constexpr std::string_view forbidden_name_chars = "\"[]|<>+=;,*?";

bool is_valid_file_name(std::string_view name);

}  // namespace kalmir
