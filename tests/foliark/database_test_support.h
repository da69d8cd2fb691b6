#pragma once
// Helpers for the database tests: the test directory with writers of databases into it, a
// message recorder, and index entries.
#include <cstdint>
#include <string>
#include <vector>

#include "foliark/database_messages.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/foliark_gen.h"

namespace marquet::testing {

// The test directory, with what the database tests write into it.
class TempDir : public test_support::TempDir {
  public:
    TempDir() : test_support::TempDir(Cwd::keep, "foliark") {}

    // The base name of a database in this directory, as the label program builds it.
    std::string base(const std::string& name) const { return file(name); }
    // Writes RAW.HDR, RAW.INX and RAW.DTA as given (by default a database of one 4-byte
    // field "NAME"); returns the base name.
    std::string write_raw(const std::string& index, const std::string& data,
                          const std::string& header = "NAME\r\n4\r\n") const {
        write("RAW.HDR", header);
        write("RAW.INX", index);
        write("RAW.DTA", data);
        return base("RAW");
    }
    // Writes NAME.HDR, NAME.DTA and NAME.INX; returns the base name.
    std::string write_database(const std::string& name, const foliark_gen::Files& files) const {
        foliark_gen::write_files(path() / name, files);
        return base(name);
    }
};

struct RecordedMessages : DatabaseMessages {
    std::vector<DatabaseMessage> shown;
    std::vector<std::string> texts;
    void show(const DatabaseMessage& message) override {
        shown.push_back(message);
        texts.emplace_back(message.text);
    }
};

// An index entry of the one-field database: two characters and a record number.
inline std::string index_entry(const std::string& chars, std::uint16_t number) {
    return chars.substr(0, 2) + char(number & 0xFF) + char(number >> 8);
}

inline std::string fixture_dir() {
    return std::string(KALMIR_SOURCE_DIR) + "/tests/labels/data";
}

}  // namespace marquet::testing
