// Fuzzes the header reader: the input is a ".HDR" file of a database with a small fixed
// index and data file; the database is opened and walked.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/foliark_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string index = [] {
        std::string out;
        const char* names[] = {"AD", "BR", "SM", "SM", "sm", "ZZ"};
        for (int n = 0; n < 6; ++n) {
            out += names[n];
            out += std::string(6, 'x');
            out += static_cast<char>(n + 1);
            out += '\0';
        }
        return out + "\\(\x00)" + std::string(6, '\0');
    }();
    static const std::string records(700, 'S');
    std::string_view header(reinterpret_cast<const char*>(data), size);
    foliark_fuzz::open_and_walk(foliark_fuzz::write_database(header, index, records));
    return 0;
}
