#pragma once
// What the label program takes from its command line and from the machine at start.
#include <string>
#include <string_view>

#include "labels/label_setup.h"
#include "labels/screen.h"
#include "platform/dos_files.h"

namespace marquet {

struct DisplayOptions {
    OutputMode mode = OutputMode::direct;
    bool green_screen = false;
};

// Applies an argument that begins with "/": each "/" is followed by a two-letter start
// of an option, in either case ("an" ANSI, "bi" BIOS, "gr" GREEN); the rest of the word up
// to the next "/" is ignored. False when the argument is wrong (the options are then left
// as they were).
bool apply_option_argument(std::string_view arg, DisplayOptions& options);

// A label setup file name: more than four characters, the fourth from the end a ".".
bool is_setup_file_name(std::string_view arg);

// The directory the run starts in, as the 50-character directory fields can hold it: the
// current directory as DOS names it when it fits the field and the path check accepts
// it; otherwise (a long host path, or one with a period) a drive letter and ":", which
// on this platform names the current directory.
std::string default_directory(const platform::DosFileSystem& files);

// Fills the directories, the output file and the temporary drive from the start directory.
void apply_start_defaults(LabelSetup& setup, std::string_view directory,
                          const platform::DosFileSystem& files);

}  // namespace marquet
