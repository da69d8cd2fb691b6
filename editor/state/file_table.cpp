/*
 * Places a line in a file's 21-row window and, after lines are inserted or deleted, moves the
 * record ranges of the files that follow.
 */
#include "editor/state/file_state.h"

namespace kalmir {

namespace {
constexpr int window_rows = 21;
}  // namespace

void FileState::show_line_on_row(RecordIndex line, int row) {
    window_top = line - first < row - 1 ? first : line - (row - 1);
    cursor_row = static_cast<int>(line - window_top) + 1;
}

bool FileState::go_to_line(RecordIndex line, int row) {
    // A line already inside the window only moves the cursor row, and false reports that the
    // window stayed.
    if (line >= window_top && line - window_top < window_rows) {
        cursor_row = static_cast<int>(line - window_top) + 1;
        return false;
    }
    show_line_on_row(line, row);
    return true;
}

void FileTable::shift_after(int index, std::ptrdiff_t delta) {
    for (std::size_t i = static_cast<std::size_t>(index) + 1; i < files.size(); ++i) {
        files[i].first += delta;
        files[i].end += delta;
        files[i].window_top += delta;
    }
}

}  // namespace kalmir
