#pragma once
// Helpers for the database tests: a temporary directory that removes itself, a message
// recorder, and writing generated databases into the directory.
#include <stdlib.h>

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

inline std::string fixture_dir() {
    return std::string(KALMIR_SOURCE_DIR) + "/tests/labels/data";
}

}  // namespace marquet::testing
