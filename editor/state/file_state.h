#pragma once
// FileState: the editing state of one file in memory (its place in the LineArea, window,
// cursor and flags), and FileTable: the files in memory, at most ten, in LineArea order.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/text/columns.h"
#include "editor/text/record_index.h"

namespace kalmir {

// Where a file in memory came from: read from disk, started without a name ("New File"),
// or named but not on disk yet.
enum class FileOrigin : std::uint8_t { disk = 0, no_name = 1, new_file = 2 };

// A file that is not a document but the default header or footer of the defaults record,
// opened for editing from the defaults panel.
enum class DefaultsText : std::uint8_t { none, header, footer };

struct FileState {
    RecordIndex first;           // the file's Start record
    RecordIndex end;             // the file's End record
    RecordIndex window_top;      // the record shown on text row 1
    int cursor_row = 2;          // 1..21 on a text row, 22 on the command line
    ScreenColumn cursor_col{1};  // 1..78 in the text window
    int hscroll = 0;             // text columns scrolled off to the left
    // The line on which Right or typing with word wrap on took the cursor just past the
    // right margin: the cursor may stay there until it moves; anywhere else it is put back
    // between the margins.
    std::optional<RecordIndex> past_right_line;
    // A find put the cursor on the first character of its match, on this line: the margins
    // do not move it there (a replace types over the match), until the cursor leaves the line.
    std::optional<RecordIndex> found_line;
    bool modified = false;
    FileOrigin origin = FileOrigin::disk;
    bool partial = false;          // from/for, or a read stopped by a full buffer
    bool backup_made = false;      // a .BAK exists since the file was loaded
    bool help_file = false;        // opened by the help browser, until it is quit
    std::uint64_t bytes_read = 0;  // bytes the load took from the disk
    std::string name;              // as typed; "New File" when none was given

    // The default header or footer this file holds, if any, and whether its number of
    // lines was changed (then it must be redefined: F4 cannot give it up).
    DefaultsText defaults_text = DefaultsText::none;
    bool size_redefinition = false;

    std::size_t record_count() const { return static_cast<std::size_t>(end - first) + 1; }
    RecordIndex cursor_record() const { return window_top + (cursor_row - 1); }
    // The text column under the cursor, and the cursor moved to a text column (the window
    // scrolls to it when the screen is next refreshed).
    TextColumn text_column() const { return text_column_at(cursor_col, hscroll); }
    void set_text_column(TextColumn c) { cursor_col = screen_column_of(c, hscroll); }

    // Puts the cursor on `line` with the window placed so that the line stands on text row
    // `row` (1..21), or as near it as the window can come without starting above Start.
    void show_line_on_row(RecordIndex line, int row);
    // Puts the cursor on `line`: the window stays when the line is in it (rows 1..21),
    // otherwise the line is shown on `row`. True when the window moved.
    bool go_to_line(RecordIndex line, int row);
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
