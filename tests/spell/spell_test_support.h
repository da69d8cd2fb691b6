#pragma once
// A scratch spelling directory for the checker tests, filled from the test dictionaries,
// and a checker that finds no dictionary of the machine unless told where.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "editor/spell/spell_checker.h"
#include "platform/dos_files.h"

namespace kalmir::spell::testing {

inline std::filesystem::path fixture_dir(std::string_view name) {
    return std::filesystem::path(KALMIR_SOURCE_DIR) / "tests/spell/fixtures" / name;
}

class ScratchDir {
  public:
    ScratchDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "spell-XXXXXX").string();
        path_ = ::mkdtemp(tmpl.data());
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    // A directory of the scratch directory holding a copy of a test dictionary.
    std::string dictionary_copy(std::string_view fixture, std::string_view dir) const {
        auto to = path_ / dir;
        std::filesystem::create_directories(to);
        std::filesystem::copy(fixture_dir(fixture), to,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        return to.string();
    }
    void write(const std::string& name, std::string_view bytes) const {
        auto p = path_ / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

  private:
    std::filesystem::path path_;
};

// No machine dictionaries: only the spelling directory counts.
inline SystemDictionaries no_system_dictionaries() {
    return {{}, "en_US"};
}

}  // namespace kalmir::spell::testing
