// foliark_gen: writes a FOLIARK database (BASE.HDR, BASE.DTA, BASE.INX) from a CSV file.
//   foliark_gen [--sort N|none] [--closing-byte B] [--no-closing] [--no-end-line]
//               [--index-backslash] input.csv BASE
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tests/tools/foliark_gen.h"

namespace {

// Writes to stderr and returns status 2, which tells a usage mistake apart from a failed run
// (status 1).
int usage() {
    std::cerr << "usage: foliark_gen [--sort N|none] [--closing-byte B] [--no-closing]\n"
                 "                   [--no-end-line] [--index-backslash] input.csv BASE\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    foliark_gen::Options options;
    std::string input;
    std::string base;
    try {
        for (int i = 1; i < argc; ++i) {
            std::string arg = argv[i];
            // Takes the argument after the option and moves i past it, so the loop does not read
            // it again as a file name. Throws when the option is the last argument.
            auto value = [&]() -> std::string {
                if (i + 1 >= argc) throw foliark_gen::Error(arg + " needs a value");
                return argv[++i];
            };
            if (arg == "--sort") {
                std::string v = value();
                // "none" becomes -1. Anything else goes through std::stoi, which throws on text
                // that is not a number, and the catch below turns that into status 1.
                options.sort_field = v == "none" ? -1 : std::stoi(v);
            } else if (arg == "--closing-byte") {
                options.closing_sort_byte = static_cast<std::uint8_t>(std::stoi(value()));
            } else if (arg == "--no-closing") {
                options.closing_entry = false;
            } else if (arg == "--no-end-line") {
                options.end_line = false;
            } else if (arg == "--index-backslash") {
                options.index_backslash_records = true;
            } else if (input.empty()) {
                input = arg;
            } else if (base.empty()) {
                base = arg;
            } else {
                return usage();
            }
        }
        if (input.empty() || base.empty()) return usage();
        // Binary mode keeps the bytes as they are on their way to the parser.
        std::ifstream in(input, std::ios::binary);
        if (!in) throw foliark_gen::Error("cannot read " + input);
        std::stringstream text;
        text << in.rdbuf();
        auto table = foliark_gen::parse_csv(text.str());
        foliark_gen::write_files(base, foliark_gen::build(table, options));
    } catch (const std::exception& e) {
        std::cerr << "foliark_gen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
