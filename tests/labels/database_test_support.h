#pragma once
// Helpers for the database tests: a temporary directory that removes itself, a message
// recorder, and writing generated databases into the directory.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "labels/database_messages.h"
#include "tests/tools/foliark_gen.h"

namespace marquet::testing {

class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "foliark-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The base name of a database in this directory, as the label program builds it.
    std::string base(const std::string& name) const { return (path_ / name).string(); }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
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
        foliark_gen::write_files(path_ / name, files);
        return base(name);
    }

  private:
    std::filesystem::path path_;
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
