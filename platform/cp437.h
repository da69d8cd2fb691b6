#pragma once
// Code page 437, the character set of the PC screen, to and from Unicode.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

char32_t cp437_to_unicode(std::uint8_t byte);
// The code page 437 byte showing a Unicode character, if it has one.
std::optional<std::uint8_t> unicode_to_cp437(char32_t ch);
void append_utf8(std::string& out, char32_t ch);
std::string cp437_to_utf8(std::string_view bytes);
// Decodes UTF-8 into code page 437 bytes; characters without a byte become '?'.
std::string utf8_to_cp437(std::string_view text);

}  // namespace platform
