#include "editor/state/file_state.h"

namespace kalmir {

void FileTable::shift_after(int index, std::ptrdiff_t delta) {
    for (std::size_t i = static_cast<std::size_t>(index) + 1; i < files.size(); ++i) {
        files[i].first += delta;
        files[i].end += delta;
        files[i].window_top += delta;
    }
}

}  // namespace kalmir
