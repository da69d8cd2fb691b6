// Feeds arbitrary terminal input to the key decoder, cut into reads at arbitrary points
// with arbitrary pauses: it must never crash or hang, and every key it makes must have a
// name that reads back as the same key.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/key_decoder.h"
#include "platform/key_names.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    platform::KeyDecoderOptions options;
    options.linux_console = data[0] & 1;
    options.backspace_sends_ctrl_h = data[0] & 2;
    options.releases_reported = data[0] & 4;
    platform::KeyDecoder decoder(options);
    std::chrono::milliseconds now{0};
    std::size_t i = 1;
    while (i < size) {
        // Each read: one control byte (length and pause), then up to 16 bytes.
        std::uint8_t control = data[i++];
        std::size_t length = std::min<std::size_t>(control & 0x0F, size - i);
        now += std::chrono::milliseconds((control >> 4) * 10);
        if (control & 0x80) decoder.expect_cursor_report();
        decoder.feed(std::string_view(reinterpret_cast<const char*>(data + i), length), now);
        i += length;
        for (const auto& key : decoder.take_keys()) {
            auto back = platform::parse_keys(platform::key_name(key));
            if (back.size() != 1 || back[0] != key) std::abort();
        }
        decoder.take_replies();
    }
    decoder.tick(now + std::chrono::seconds(10));
    if (decoder.deadline() && !decoder.pasting()) std::abort();
    return 0;
}
