/*
 * Checks a file name: it must be non-empty, with no control characters, blanks, DEL or listed
 * forbidden characters.
 */
#include "editor/files/file_names.h"

namespace kalmir {

bool is_valid_file_name(std::string_view name) {
    for (char c : name) {
        auto b = static_cast<unsigned char>(c);
        if (b <= 0x20 || b == 0x7F) return false;
        if (forbidden_name_chars.find(c) != std::string_view::npos) return false;
    }
    return !name.empty();
}

}  // namespace kalmir
