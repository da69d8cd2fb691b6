#pragma once
// The amount of memory a program may use for its areas: a setting such as "640K", "64M" or
// "1G" (a plain number counts bytes).
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

std::optional<std::uint64_t> parse_memory_size(std::string_view text);
// The value of the environment variable, or the fallback when it is absent or unreadable.
std::uint64_t memory_setting(const char* variable, std::uint64_t fallback);

}  // namespace platform
