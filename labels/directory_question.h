#pragma once
// Asking for a directory: a 50-character field that is asked again, with the reason,
// until the directory check accepts the entry.
#include <optional>
#include <string>
#include <string_view>

#include "labels/ui.h"
#include "platform/dos_files.h"

namespace marquet {

struct DirectoryQuestion {
    std::string_view prompt;
    int prompt_row = 12;
    int prompt_col = -1;  // -1: centred
    int field_row = 13;
    int field_col = 15;
};

// The accepted directory (trimmed, trailing separators removed), or nullopt for Esc.
std::optional<std::string> ask_directory(Ui& ui, const platform::DosFileSystem& files,
                                         const DirectoryQuestion& question,
                                         std::string_view initial);

}  // namespace marquet
