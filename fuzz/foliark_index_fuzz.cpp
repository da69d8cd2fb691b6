// Fuzzes the index and data readers. The input chooses the fields (first byte: how many,
// then one byte per field for its length) and the split of the rest between the index
// and the data file; the database is opened and walked.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/foliark_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view in(reinterpret_cast<const char*>(data), size);
    if (in.size() < 3) return 0;
    const int fields = 1 + static_cast<std::uint8_t>(in[0]) % 8;
    in.remove_prefix(1);
    std::string header;
    for (int i = 0; i < fields && !in.empty(); ++i) {
        auto b = static_cast<std::uint8_t>(in[0]);
        in.remove_prefix(1);
        int length = b == 0xFF ? 1665 : 1 + b % 24;
        header += "F" + std::to_string(i) + "\r\n" + std::to_string(length) + "\r\n";
    }
    header += "|\r\n";
    if (in.size() < 2) return 0;
    std::size_t split = (static_cast<std::uint8_t>(in[0]) | static_cast<std::uint8_t>(in[1]) << 8);
    in.remove_prefix(2);
    split = std::min(split, in.size());
    foliark_fuzz::open_and_walk(
        foliark_fuzz::write_database(header, in.substr(0, split), in.substr(split)));
    return 0;
}
