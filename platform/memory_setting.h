#pragma once
// The amount of memory a program may use for its areas: a setting such as "640K", "64M" or
// "1G" (a plain number counts bytes). Both programs read theirs from the environment by the
// same rule and refuse a value that is not a size with the same message.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::optional<std::uint64_t> parse_memory_size(std::string_view text);

struct MemorySetting {
    std::uint64_t bytes = 0;
    std::string error;  // what to say when the variable is set but is not a size
    bool ok() const { return error.empty(); }
};

// The value of the environment variable; the fallback when it is not set.
MemorySetting memory_setting(const char* variable, std::uint64_t fallback);

}  // namespace platform
