#pragma once
// MarkedArea: the marked part of the text (lines, a string or a block), as record positions
// in the LineArea, kept in step by every line insertion and deletion.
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

struct MarkedArea {
    MarkType type = MarkType::none;
    bool complete = false;  // both ends set
    TextPosition start;
    TextPosition end;

    bool active() const { return type != MarkType::none; }
    void clear() { *this = MarkedArea{}; }
    // A record was inserted at `at` (records from `at` on moved one towards the end).
    void record_inserted(RecordIndex at);
    // The record at `at` was deleted (records after it moved one back).
    void record_deleted(RecordIndex at);
};

}  // namespace kalmir
