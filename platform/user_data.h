#pragma once
// The user's own data directory: where a program keeps files that belong to the user and
// to no document or directory (the spelling checker's add list when no spelling directory
// is there), by the usual rule of the desktop: "$XDG_DATA_HOME/<program>", else
// "$HOME/.local/share/<program>".
#include <string>
#include <string_view>

namespace platform {

// The directory for a program, from the values of XDG_DATA_HOME and HOME: a setting that
// is empty or not an absolute path counts as not set. Empty when neither gives one.
std::string user_data_directory(std::string_view program, std::string_view xdg_data_home,
                                std::string_view home);
// The same from the environment.
std::string user_data_directory(std::string_view program);

// Makes a directory and its missing parents, each made for the user alone (mode 0700);
// directories already there are left as they are. False when one cannot be made.
bool make_private_directories(const std::string& path);

}  // namespace platform
