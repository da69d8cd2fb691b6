// Reads arbitrary text as key notation: bad text must be reported, never crash, and what
// parses must print to text that parses to the same keys.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/key_names.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        auto keys = platform::parse_keys(text);
        if (platform::parse_keys(platform::format_keys(keys)) != keys) std::abort();
    } catch (const platform::KeyNotationError&) {
    }
    return 0;
}
