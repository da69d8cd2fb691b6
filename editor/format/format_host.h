#pragma once
// FormatHost: what the reformat and the typing wrap need from the editor around them, so
// that they work on the LineArea alone: the whoops ring, room in memory and the file table.
#include <cstddef>

#include "editor/text/record_index.h"

namespace kalmir {

class FormatHost {
  public:
    virtual ~FormatHost() = default;
    // Keeps a copy of the line in the whoops ring before it changes.
    virtual void save_line(RecordIndex line) = 0;
    // Opens a blank line below `line` in the current file and returns it: room claimed first
    // (may end the command), the file's end, the later files and the marked area kept in
    // step.
    virtual RecordIndex insert_line_below(RecordIndex line) = 0;
    // Makes sure that `records` more records fit; ends the command with the room message
    // when they do not. Called before anything changes.
    virtual void claim_room(std::size_t records) = 0;
    // The current file grew (or shrank) by `delta` records at `at`: its end and the later
    // files move.
    virtual void lines_replaced(RecordIndex at, std::ptrdiff_t delta) = 0;
};

}  // namespace kalmir
