#include "editor/config/defaults_file.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace kalmir {

bool read_defaults_file(const platform::DosFileSystem& files, std::string_view name,
                        DefaultsPart part, DefaultsRecord& record) {
    auto opened = files.open(files.match_case(name), platform::OpenMode::read);
    if (!opened) return false;
    std::size_t want = part == DefaultsPart::full ? dflt::record_size : dflt::printer_part_size;
    std::array<std::uint8_t, dflt::record_size> image{};
    auto got = opened.value.read(std::span<std::uint8_t>(image.data(), want));
    if (!got || got.value < dflt::signature.size) return false;
    if (std::memcmp(image.data(), "DFLTS\0", 6) != 0) return false;
    std::copy_n(image.begin(), got.value, record.bytes().begin());
    return true;
}

}  // namespace kalmir
