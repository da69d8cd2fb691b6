#pragma once
// A scratch spelling directory for the checker tests, filled from the test dictionaries,
// and a checker that finds no dictionary of the machine unless told where.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "editor/spell/spell_checker.h"
#include "platform/dos_files.h"
#include "tests/support/temp_dir.h"

namespace kalmir::spell::testing {

inline std::filesystem::path fixture_dir(std::string_view name) {
    return std::filesystem::path(KALMIR_SOURCE_DIR) / "tests/spell/fixtures" / name;
}

// The test's spelling directory, with copies of the test dictionaries.
class ScratchDir : public test_support::TempDir {
  public:
    ScratchDir() : TempDir(Cwd::keep, "spell") {}

    std::string str() const { return path().string(); }
    // A directory of the scratch directory holding a copy of a test dictionary.
    std::string dictionary_copy(std::string_view fixture, std::string_view dir) const {
        auto to = path() / dir;
        std::filesystem::create_directories(to);
        std::filesystem::copy(fixture_dir(fixture), to,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        return to.string();
    }
};

// No machine dictionaries and no user directory: only the spelling directory counts.
inline SystemDictionaries no_system_dictionaries() {
    return {{}, "en_US", {}};  // and no user directory
}

}  // namespace kalmir::spell::testing
