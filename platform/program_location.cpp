#include "platform/program_location.h"

#include <filesystem>
#include <system_error>

namespace platform {

std::string program_directory() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    return exe.parent_path().string();
}

}  // namespace platform
