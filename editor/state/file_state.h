#pragma once
// FileState: the editing state of one file in memory (its place in the LineArea, window,
// cursor and flags), and FileTable: the files in memory, at most ten, in LineArea order.
#include <cstdint>
#include <string>
#include <vector>

#include "editor/text/record_index.h"

namespace kalmir {

struct FileState {
    RecordIndex first;       // the file's Start record
    RecordIndex end;         // the file's End record
    RecordIndex window_top;  // the record shown on text row 1
    int cursor_row = 2;      // 1..21 on a text row, 22 on the command line
    int cursor_col = 1;      // 1..78, the screen column (text column = col + hscroll)
    int hscroll = 0;         // text columns scrolled off to the left
    bool modified = false;
    std::uint8_t new_file = 0;     // 0 read from disk, 1 no name given, 2 the named file is new
    bool partial = false;          // from/for, or a read stopped by a full buffer
    bool backup_made = false;      // a .BAK exists since the file was loaded
    std::uint64_t bytes_read = 0;  // size when read, in 16-byte paragraphs
    std::string name;              // as typed; "New File" when none was given

    std::size_t record_count() const { return static_cast<std::size_t>(end - first) + 1; }
    RecordIndex cursor_record() const { return window_top + (cursor_row - 1); }
    int text_column() const { return cursor_col + hscroll; }
};

struct FileTable {
    static constexpr int max_files = 10;
    std::vector<FileState> files;
    int current = 0;

    FileState& cur() { return files[static_cast<std::size_t>(current)]; }
    const FileState& cur() const { return files[static_cast<std::size_t>(current)]; }
    bool empty() const { return files.empty(); }
    // Corrects the positions of the files after file `index` when it grew (or shrank) by
    // `delta` records.
    void shift_after(int index, std::ptrdiff_t delta);
};

}  // namespace kalmir
