#pragma once
// Saving the label setup to a setup file (menu key F3) and loading one (menu key F2).
#include <string>
#include <vector>

#include "labels/label_setup.h"
#include "labels/ui.h"
#include "platform/dos_files.h"

namespace marquet {

// A setup file found in a directory: the name shown (without extension) and the file's
// own name, case kept, for opening it.
struct SetupFileEntry {
    std::string name;
    std::string file;
};

inline constexpr std::size_t max_listed_setup_files = 147;

// The files of a directory with an extension (".LBL", ".HDR", in any case) whose names fit
// the 8-character name field, sorted by name regardless of case, at most `limit`.
std::vector<SetupFileEntry> list_named_files(const platform::DosFileSystem& files,
                                             const std::string& dir, std::string_view extension,
                                             std::size_t limit);
// The .LBL files.
std::vector<SetupFileEntry> list_setup_files(const platform::DosFileSystem& files,
                                             const std::string& dir, std::size_t limit);

void save_label_setup(Ui& ui, const platform::DosFileSystem& files, LabelSetup& setup);
// True when a setup file was read into the setup.
bool load_label_setup(Ui& ui, const platform::DosFileSystem& files, LabelSetup& setup);

}  // namespace marquet
