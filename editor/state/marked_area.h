#pragma once
// MarkedArea: the marked part of the text (lines, a string or a block), as record positions
// in the LineArea, kept in step by every line insertion and deletion.
#include <string_view>

#include "editor/text/line_area.h"

namespace kalmir {

enum class MarkType : char {
    none = 0,
    lines = 'P',
    string = 'S',
    block = 'B',
    box = '[',
    erase = 'E',
    fill = 'F',
};

// An end column meaning "the end of the line".
inline constexpr TextColumn end_of_line_column{255};

// What the block commands say when the marked area does not suit them.
inline constexpr std::string_view block_not_defined = "Block not defined";
inline constexpr std::string_view blocked_outside_file =
    "An area is blocked outside of current file. Press AltU to unblock.";
inline constexpr std::string_view improper_blocking = "Improper blocking for requested function.";

struct MarkedArea {
    MarkType type = MarkType::none;
    bool complete = false;  // both ends set
    TextPosition start;
    TextPosition end;

    bool active() const { return type != MarkType::none; }
    // Whether the area lies in the file whose Start and End records are given (the area
    // belongs to the file that holds its first end).
    bool in_file(RecordIndex file_start, RecordIndex file_end) const {
        return active() && start.record > file_start && start.record < file_end;
    }
    void clear() { *this = MarkedArea{}; }
    // A line area (P) or a string (S), whose ends follow the text from line to line; the
    // other kinds are rectangles, whose corners keep their columns.
    bool runs_with_text() const { return type == MarkType::lines || type == MarkType::string; }
    // A record was inserted at `at`, below the line before it (records from `at` on moved
    // one towards the end): an area below that line moves down, an area that goes on past it
    // grows; a new line below the area's last line leaves it alone.
    void record_inserted(RecordIndex at);
    // The record at `at` was deleted (records after it moved one back). An area that then
    // ends before it starts is removed.
    void record_deleted(RecordIndex at);
};

}  // namespace kalmir
