#pragma once
// The detailed help files of the "help" instruction: text files with the extension HLP in
// the help directory. The help path of the defaults record ("a:\klm_help" as shipped) goes
// through the drive table like every DOS name, so with drive A not mapped it is the folder
// klm_help of the current directory. When the folder asked for holds no help file and its
// drive letter is not mapped, the help files installed with the program are listed
// instead: the folder klm_help beside the program file (the build puts them there).
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_files.h"

namespace kalmir {

inline constexpr std::string_view help_file_pattern = "*.HLP";
inline constexpr std::string_view installed_help_folder = "klm_help";

struct HelpListing {
    std::string folder;              // the folder listed, as a DOS name
    std::vector<std::string> files;  // the names of its help files, sorted
    // The DOS name that opens one of them.
    std::string path_of(std::string_view file) const;
};

// The help files for the path typed at the prompt; `program_dir` is the program file's
// directory (platform::program_directory). No files: an empty listing of the folder asked
// for.
HelpListing list_help_files(const platform::DosFileSystem& fs, std::string_view help_path,
                            std::string_view program_dir);

}  // namespace kalmir
