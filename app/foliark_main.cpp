// foliark: makes a FOLIARK database from a CSV address list, and writes one back as CSV.
//   foliark import LIST.csv BASE [--sort FIELD] [--force]
//   foliark export BASE LIST.csv [--lengths] [--force]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "foliark_tool/exporter.h"
#include "foliark_tool/importer.h"

namespace {

namespace fs = std::filesystem;

// Printed to standard output when help is asked for, and to standard error, with exit status 2,
// when the first argument is neither import nor export.
constexpr const char* usage_text =
    "usage: foliark import LIST.csv BASE [--sort FIELD|none] [--force]\n"
    "       foliark export BASE LIST.csv [--lengths] [--force]\n"
    "\n"
    "import  makes the database BASE (BASE.HDR, BASE.DTA, BASE.INX) from a CSV file in\n"
    "        UTF-8 whose first row names the fields (NAME, or NAME:LENGTH to fix a field's\n"
    "        length). The index is sorted by the first field, or by --sort FIELD (a name\n"
    "        or a number from 1); --sort none keeps the file's order.\n"
    "export  writes the records of the database BASE as CSV (LIST.csv \"-\" is the\n"
    "        standard output); --lengths writes NAME:LENGTH header cells.\n"
    "\n"
    "An existing database or CSV file is replaced only with --force.\n";

// Result of parse: words holds the positional names in order (exactly two after a successful
// parse), sort stays empty when --sort was not given, and each flag is set only by its own option.
struct Arguments {
    std::vector<std::string> words;
    std::string sort;
    bool force = false;
    bool lengths = false;
};

// Starts at argv[2] because argv[1] is the command main has already checked, so options may stand
// before, between or after the names. A lone "-" does not begin with "--", so it is kept as a
// name, which export takes as standard output.
Arguments parse(int argc, char** argv) {
    Arguments a;
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--force") {
            a.force = true;
        } else if (arg == "--lengths") {
            a.lengths = true;
        } else if (arg == "--sort") {
            // The word after --sort is taken as the field even when it begins with "--".
            if (i + 1 >= argc) throw foliark::Error("--sort needs a field");
            a.sort = argv[++i];
        } else if (arg.rfind("--", 0) == 0) {
            throw foliark::Error("unknown option " + arg);
        } else {
            a.words.push_back(arg);
        }
    }
    if (a.words.size() != 2) throw foliark::Error("two names are needed");
    return a;
}

std::string read_input(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    if (!in) throw foliark::Error("cannot read " + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int import(const Arguments& a) {
    const std::string& csv = a.words[0];
    const fs::path base = a.words[1];
    // The base name is checked before the CSV is read, so a bad name fails before any import work
    // is done.
    foliark::check_database_name(base.filename().string());
    foliark::Imported imported = foliark::import_csv(read_input(csv), {a.sort});
    foliark::Options options;
    options.sort_field = imported.sort_field;
    foliark::create_database(base, foliark::build(imported.table, options), a.force);
    for (const auto& note : imported.notes)
        std::cerr << "foliark: note: " << note << "\n";
    std::cout << base.string() << ": " << imported.table.records.size() << " records, "
              << imported.table.fields.size() << " fields";
    // Only a non-negative sort_field names a field; otherwise the summary ends after the field
    // count, e.g. "ADDR: 120 records, 5 fields".
    if (imported.sort_field >= 0)
        std::cout << ", sorted by "
                  << imported.table.fields[static_cast<std::size_t>(imported.sort_field)].name;
    std::cout << "\n";
    return 0;
}

int export_database(const Arguments& a) {
    const fs::path base = a.words[0];
    const std::string& csv = a.words[1];
    foliark::Exported exported = foliark::read_database(base);
    std::string text = foliark::export_csv(exported.table, a.lengths);
    if (csv == "-") {
        std::cout << text;
    } else {
        if (fs::exists(csv) && !a.force)
            throw foliark::Error(csv + " exists; add --force to replace it");
        // Binary mode writes the CSV text byte for byte, with no line-end translation.
        std::ofstream out(csv, std::ios::binary | std::ios::trunc);
        out << text;
        // Closing before the check flushes the last buffered text, so a failure at that point also
        // shows in the stream state and is reported as an error.
        out.close();
        if (!out) throw foliark::Error("cannot write " + csv);
        std::cerr << csv << ": " << exported.table.records.size() << " records\n";
    }
    if (exported.deleted > 0)
        std::cerr << "foliark: note: " << exported.deleted << " deleted records left out\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // With no arguments the command is empty, so it falls through to the usage text and status 2.
    std::string command = argc > 1 ? argv[1] : "";
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << usage_text;
        return 0;
    }
    if (command != "import" && command != "export") {
        std::cerr << usage_text;
        return 2;
    }
    // Every error from parsing, reading or writing ends the same way: one "foliark:" line on
    // standard error and status 1, which keeps 2 for a wrong command.
    try {
        Arguments a = parse(argc, argv);
        return command == "import" ? import(a) : export_database(a);
    } catch (const std::exception& e) {
        std::cerr << "foliark: " << e.what() << "\n";
        return 1;
    }
}
