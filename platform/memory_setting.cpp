/*
 * Reads a memory size from an environment variable. parse_memory_size turns leading digits and an
 * optional K, M or G unit (with an optional B after it) into bytes, and refuses overflow.
 * memory_setting applies that over a fallback, and keeps a message instead when the text is not a
 * size.
 */
#include "platform/memory_setting.h"

#include <cctype>
#include <cstdlib>

namespace platform {

std::optional<std::uint64_t> parse_memory_size(std::string_view text) {
    std::uint64_t value = 0;
    std::size_t i = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        // Stops before value * 10 + 9 could pass 64 bits, so a long run of digits gives nullopt
        // rather than wrapping.
        if (value > (UINT64_MAX - 9) / 10) return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(text[i] - '0');
        ++i;
    }
    if (i == 0) return std::nullopt;
    std::uint64_t unit = 1;
    // With nothing after the digits the number counts bytes; a B alone is no unit, so "64B" is
    // refused while "64MB" gives 64 << 20.
    if (i < text.size()) {
        switch (std::toupper(static_cast<unsigned char>(text[i]))) {
            case 'K':
                unit = 1ull << 10;
                break;
            case 'M':
                unit = 1ull << 20;
                break;
            case 'G':
                unit = 1ull << 30;
                break;
            default:
                return std::nullopt;
        }
        ++i;
        if (i < text.size() && std::toupper(static_cast<unsigned char>(text[i])) == 'B') ++i;
        if (i != text.size()) return std::nullopt;
    }
    // The unit may still overflow a value that fitted: "20G" gives 20 << 30.
    if (value > UINT64_MAX / unit) return std::nullopt;
    return value * unit;
}

MemorySetting memory_setting(const char* variable, std::uint64_t fallback) {
    MemorySetting setting;
    setting.bytes = fallback;
    const char* text = std::getenv(variable);
    if (!text) return setting;
    if (auto bytes = parse_memory_size(text)) {
        setting.bytes = *bytes;
    } else {
        setting.error = std::string(variable) + " must be a size such as 640K, 64M or 1G";
    }
    return setting;
}

}  // namespace platform
